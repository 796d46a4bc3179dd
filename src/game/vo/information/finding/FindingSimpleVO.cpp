/*
 * Builds one miracle in two layers: the reply's row first, then the static miracle table's entry
 * for the same id on top. Both layers work by member name, so the names registered here have to
 * match the row's and the table's.
 */
#include "game/vo/information/finding/FindingSimpleVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::information::finding {

RT_DEFINE_CLASS(FindingSimpleVO, "game.vo.information.finding.FindingSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &FindingSimpleVO::id)
        .var(u"rare", &FindingSimpleVO::rare)
        .var(u"is_reported", &FindingSimpleVO::is_reported)
        .var(u"index", &FindingSimpleVO::index)
        .var(u"name", &FindingSimpleVO::name)
        .var(u"title", &FindingSimpleVO::title)
        .var(u"introduction", &FindingSimpleVO::introduction)
        .var(u"tip", &FindingSimpleVO::tip)
        .getter(u"hashMapKey", &FindingSimpleVO::hashMapKey)
        .constructible();
}

// FindingVO::updataFinding looks a miracle up in a class's map by this value, so it must not
// change while the miracle is filed.
rt::Value FindingSimpleVO::hashMapKey() const {
    return rt::Value(id);
}

rt::Ref<FindingSimpleVO> FindingSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<FindingSimpleVO>();
    VOUtil::copyRow(*vo, object);
    const auto& statics = game::common::StaticData::getInstance();
    // Has to follow copyRow: the lookup uses the id just copied, which would still be 0 before it.
    VOUtil::overlay(*vo, statics->entryOf(statics->miraclesStaticData(), vo->hashMapKey()),
                    {u"name", u"title", u"introduction", u"rare", u"index", u"tip"});
    return vo;
}

}  // namespace game::vo::information::finding
