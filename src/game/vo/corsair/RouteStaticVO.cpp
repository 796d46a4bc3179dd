/*
 * Resolves route geometry against the static table: getInstanceByObject turns a row into an entry,
 * preferring the one the table holds, and of looks an entry up by id alone.
 */
#include "game/vo/corsair/RouteStaticVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::corsair {

RT_DEFINE_CLASS(RouteStaticVO, "game.vo.corsair.RouteStaticVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &RouteStaticVO::id)
        .var(u"start_x", &RouteStaticVO::start_x)
        .var(u"start_y", &RouteStaticVO::start_y)
        .var(u"end_x", &RouteStaticVO::end_x)
        .var(u"end_y", &RouteStaticVO::end_y)
        .getter(u"hashMapKey", &RouteStaticVO::hashMapKey)
        .constructible();
}

rt::Value RouteStaticVO::hashMapKey() const {
    return rt::Value(id);
}

rt::Ref<RouteStaticVO> RouteStaticVO::getInstanceByObject(const rt::Value& object) {
    // Converted to the type hashMapKey uses, so the lookup key has the same form as the entries'
    // own keys.
    const rt::Value id(rt::toUint32(VOUtil::member(object, u"id")));
    const auto& statics = game::common::StaticData::getInstance();
    // This object is shared with the table, so a change made to it shows to every reader of the
    // table.
    if (auto known = statics->entryOf(statics->corsairRouteStaticData(), id).as<RouteStaticVO>()) return known;
    auto vo = rt::make<RouteStaticVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

rt::Ref<RouteStaticVO> RouteStaticVO::of(std::uint32_t id) {
    const auto table = game::common::StaticData::getInstance()->corsairRouteStaticData();
    // A missing table and an unknown id both give null, so one test of the result covers both.
    return table ? table->getValueByKey(rt::Value(id)).as<RouteStaticVO>() : nullptr;
}

}  // namespace game::vo::corsair
