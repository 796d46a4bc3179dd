#include "game/vo/shipyard/ShipSimpleVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::shipyard {

RT_DEFINE_CLASS(ShipSimpleVO, "game.vo.shipyard.ShipSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"ship_id", &ShipSimpleVO::ship_id)
        .var(u"role_ship_id", &ShipSimpleVO::role_ship_id)
        .var(u"name", &ShipSimpleVO::name)
        .var(u"sort_slot", &ShipSimpleVO::sort_slot)
        .var(u"sort_route", &ShipSimpleVO::sort_route)
        .var(u"rare", &ShipSimpleVO::rare)
        .var(u"level", &ShipSimpleVO::level)
        .var(u"introduction", &ShipSimpleVO::introduction)
        .var(u"magic", &ShipSimpleVO::magic)
        .var(u"magic_intro", &ShipSimpleVO::magic_intro)
        .var(u"title", &ShipSimpleVO::title)
        .var(u"max_artilleries", &ShipSimpleVO::max_artilleries)
        .var(u"max_sailor_room", &ShipSimpleVO::max_sailor_room)
        .var(u"max_space", &ShipSimpleVO::max_space)
        .var(u"original", &ShipSimpleVO::original)
        .var(u"role_partner_id", &ShipSimpleVO::role_partner_id)
        .var(u"partner", &ShipSimpleVO::partner)
        .var(u"shipBase", &ShipSimpleVO::shipBase)
        .var(u"spaces", &ShipSimpleVO::spaces)
        .getter(u"loadNum", &ShipSimpleVO::loadNum)
        .getter(u"hashMapKey", &ShipSimpleVO::hashMapKey)
        .constructible();
}

std::uint32_t ShipSimpleVO::loadNum() const {
    if (!spaces) return 0;
    std::uint32_t n = 0;
    for (const rt::Value& v : spaces->arr()->items())
        if (auto space = v.as<ShipSpaceVO>(); space && space->category == ShipSpaceVO::CARGO) ++n;
    return n;
}

rt::Value ShipSimpleVO::hashMapKey() const {
    return role_ship_id.isEmpty() ? rt::Value(ship_id) : rt::Value(role_ship_id);
}

rt::Ref<ShipSimpleVO> ShipSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ShipSimpleVO>();
    VOUtil::copyRow(*vo, object, {u"shipBase", u"spaces", u"partner"});
    rt::Value partner = VOUtil::member(object, u"partner");
    if (partner.is<rt::DynObject>()) vo->partner = partners::PartnerSimpleVO::getInstanceByObject(partner);
    rt::Value base = VOUtil::member(object, u"shipBase");
    if (base.is<rt::DynObject>()) {
        vo->shipBase = rt::make<ShipBaseVO>();
        VOUtil::copyRow(*vo->shipBase, base);
    }
    if (auto list = VOUtil::member(object, u"spaces").as<rt::Array>()) {
        vo->spaces = rt::make<utils::HashMap>();
        for (const rt::Value& row : list->items()) {
            auto space = rt::make<ShipSpaceVO>();
            VOUtil::copyRow(*space, row);
            vo->spaces->add(rt::Value(space));
        }
    }
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->shipsStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::shipyard
