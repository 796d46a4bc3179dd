/*
 * Builds the bulletin block from a reply in two steps. copyRow takes the plain members, and the
 * loop then turns each entry of the reply's list into a BulletinVO inside the map.
 */
#include "game/vo/main/BulletinSimpleVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/main/BulletinVO.h"
#include "rt/Array.h"

namespace game::vo::main {

RT_DEFINE_CLASS(BulletinSimpleVO, "game.vo.main.BulletinSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"remain_seconds", &BulletinSimpleVO::remain_seconds)
        .var(u"bulletins", &BulletinSimpleVO::bulletins)
        .getter(u"hashMapKey", &BulletinSimpleVO::hashMapKey)
        .constructible();
}

BulletinSimpleVO::BulletinSimpleVO() : bulletins(rt::make<utils::HashMap>()) {}

rt::Ref<BulletinSimpleVO> BulletinSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BulletinSimpleVO>();
    VOUtil::copyRow(*vo, object, {u"bulletins"});
    // When the reply has no array here, the constructor's empty map stays, so bulletins is still a
    // map and not null.
    if (auto list = VOUtil::member(object, u"bulletins").as<rt::Array>())
        for (std::size_t i = 0; i < list->length(); ++i)
            vo->bulletins->add(rt::Value(BulletinVO::getInstanceByObject(list->get(i))));
    return vo;
}

}  // namespace game::vo::main
