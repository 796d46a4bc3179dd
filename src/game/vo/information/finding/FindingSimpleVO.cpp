#include "game/vo/information/finding/FindingSimpleVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::information::finding {

RT_DEFINE_CLASS(FindingSimpleVO, "game.vo.information.finding.FindingSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &FindingSimpleVO::id)
        .var(u"title", &FindingSimpleVO::title)
        .getter(u"hashMapKey", &FindingSimpleVO::hashMapKey)
        .constructible();
}

rt::Value FindingSimpleVO::hashMapKey() const {
    return rt::Value(id);
}

rt::Ref<FindingSimpleVO> FindingSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<FindingSimpleVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->miraclesStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::information::finding
