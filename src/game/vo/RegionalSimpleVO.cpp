/*
 * Turns one decoded region object into a record whose servers sit in a keyed map. The plain fields
 * are read by name and converted one at a time, while each element of the nested server array goes
 * through ServerSimpleVO. For the Japanese language the finished servers are then filtered by
 * type.
 */
#include "game/vo/RegionalSimpleVO.h"

#include "game/common/CommonNew.h"
#include "game/utils/HashMap.h"
#include "game/vo/ServerSimpleVO.h"
#include "game/vo/VOUtil.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo {

RT_DEFINE_CLASS(RegionalSimpleVO, "game.vo.RegionalSimpleVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"regionalID", &RegionalSimpleVO::regionalID)
        .var(u"regionalName", &RegionalSimpleVO::regionalName)
        .var(u"language", &RegionalSimpleVO::language)
        .var(u"isTest", &RegionalSimpleVO::isTest)
        .var(u"homeURL", &RegionalSimpleVO::homeURL)
        .var(u"homeTitle", &RegionalSimpleVO::homeTitle)
        .var(u"serviceList", &RegionalSimpleVO::serviceList)
        .getter(u"hashMapKey", &RegionalSimpleVO::hashMapKey)
        .constructible();
}

rt::Ref<RegionalSimpleVO> RegionalSimpleVO::getInstanceByObject(const rt::Value& object) {
    // Fields picked by hand bypass copyRow and its listener, so this call is what lets an
    // onRowRead listener see the row.
    VOUtil::readByHand<RegionalSimpleVO>(object);
    auto vo = rt::make<RegionalSimpleVO>();
    auto o = object.as<rt::DynObject>();
    // A value that is no object reads as undefined for every key, so the conversions below still
    // run.
    auto get = [&](const char16_t* key) { return o ? o->get(key) : rt::Value(); };
    vo->regionalID = rt::toUint32(get(u"regionalID"));
    vo->isTest = rt::toInt32(get(u"isTest"));
    vo->regionalName = rt::toStringOrNull(get(u"regionalName"));
    vo->language = rt::toStringOrNull(get(u"language"));
    vo->homeURL = rt::toStringOrNull(get(u"homeURL"));
    vo->homeTitle = rt::toStringOrNull(get(u"homeTitle"));
    vo->serviceList = rt::make<game::utils::HashMap>();
    // Null both for a missing key and for a value that is not an array; either way the region is
    // returned with the empty map made above.
    auto servers = o && o->hasOwn(u"serviceList") ? o->get(u"serviceList").as<rt::Array>() : nullptr;
    if (!servers) return vo;
    const bool japanese = common::CommonNew::language() == rt::String(common::CommonNew::JP);
    const std::uint32_t jpType = ServerSimpleVO::IS_JP_SENDBOX() ? 2 : 1;
    for (const rt::Value& element : servers->items()) {
        auto server = ServerSimpleVO::getInstanceByObject(element);
        // A server sent without a type keeps 0, so the Japanese list drops it whichever way the
        // flag stands; other languages keep every type.
        if (japanese && server->type != jpType) continue;
        vo->serviceList->add(rt::Value(server));
    }
    return vo;
}

}  // namespace game::vo
