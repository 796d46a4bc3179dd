#include "game/vo/shipyard/ShipSimpleVO.h"

#include <algorithm>
#include <climits>

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/fleet/EnhanceVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/partners/PartnerSimpleVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/item/ItemStuffVO.h"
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
        .var(u"slot", &ShipSimpleVO::slot)
        .var(u"route_id", &ShipSimpleVO::route_id)
        .var(u"rare", &ShipSimpleVO::rare)
        .var(u"level", &ShipSimpleVO::level)
        .var(u"introduction", &ShipSimpleVO::introduction)
        .var(u"magic", &ShipSimpleVO::magic)
        .var(u"magic_intro", &ShipSimpleVO::magic_intro)
        .var(u"title", &ShipSimpleVO::title)
        .var(u"source", &ShipSimpleVO::source)
        .var(u"star", &ShipSimpleVO::star)
        .var(u"max_artilleries", &ShipSimpleVO::max_artilleries)
        .var(u"max_sailor_room", &ShipSimpleVO::max_sailor_room)
        .var(u"max_space", &ShipSimpleVO::max_space)
        .var(u"original", &ShipSimpleVO::original)
        .var(u"role_partner_id", &ShipSimpleVO::role_partner_id)
        .var(u"partner", &ShipSimpleVO::partner)
        .var(u"shipBase", &ShipSimpleVO::shipBase)
        .var(u"shipAttribute", &ShipSimpleVO::shipAttribute)
        .var(u"blessings", &ShipSimpleVO::blessings)
        .var(u"stuffs", &ShipSimpleVO::stuffs)
        .var(u"spaces", &ShipSimpleVO::spaces)
        .var(u"shipEnhance", &ShipSimpleVO::shipEnhance)
        .var(u"equipments", &ShipSimpleVO::equipments)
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

std::int32_t ShipSimpleVO::getNumByCategory(const rt::String& category) const {
    if (!spaces) return 0;
    if (category != ShipSpaceVO::SAILOR && category != ShipSpaceVO::ARTILLERY && category != ShipSpaceVO::SUPPLY &&
        category != ShipSpaceVO::CARGO)
        return 0;
    std::int32_t n = 0;
    for (const rt::Value& v : spaces->arr()->items())
        if (auto space = v.as<ShipSpaceVO>(); space && space->category == category) ++n;
    return n;
}

std::int32_t ShipSimpleVO::getValueByStuffCategory(const rt::String& category) const {
    using item::ItemStuffVO;
    std::uint32_t ItemStuffVO::*value = nullptr;
    if (category == ItemStuffVO::SAILS) value = &ItemStuffVO::speed;
    else if (category == ItemStuffVO::DECK) value = &ItemStuffVO::defence;
    else if (category == ItemStuffVO::CANNON) value = &ItemStuffVO::attack;
    else if (category == ItemStuffVO::SPACE) value = &ItemStuffVO::space;
    else if (category == ItemStuffVO::SAILORS) value = &ItemStuffVO::sailors;
    else if (category == ItemStuffVO::SUPPLIES) value = &ItemStuffVO::supplies;
    if (!value || !stuffs) return 0;
    std::int64_t sum = 0;
    for (const rt::Value& entry : stuffs->items()) {
        auto stuff = entry.as<ItemStuffVO>();
        if (!stuff) {
            const rt::Value id = VOUtil::member(entry, u"item_id");
            if (id.isUndefined() || id.isNull()) continue;
            stuff = game::common::StaticData::getInstance()
                        ->stuffsStaticData()
                        ->getValueByKey(rt::Value(rt::toUint32(rt::toNumber(id))))
                        .as<ItemStuffVO>();
        }
        if (stuff) sum += (*stuff).*value;
    }
    return static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX));
}

rt::String ShipSimpleVO::getValueByCategory(const rt::String& category, const rt::String& color) const {
    const std::int32_t n = getValueByStuffCategory(category);
    if (n < 1) return rt::String::empty();
    return rt::String(u" <font color='#") + color + u"'>+ " + rt::numberToString(n) + u"</font>";
}

rt::Value ShipSimpleVO::hashMapKey() const {
    return role_ship_id.isEmpty() ? rt::Value(ship_id) : rt::Value(role_ship_id);
}

rt::Ref<ShipSimpleVO> ShipSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ShipSimpleVO>();
    VOUtil::copyRow(*vo, object,
                    {u"shipBase", u"shipAttribute", u"spaces", u"blessings", u"partner", u"shipEnhance", u"equipments"});
    rt::Value enhance = VOUtil::member(object, u"enhance");
    if (enhance.is<rt::DynObject>()) vo->shipEnhance = fleet::EnhanceVO::getInstanceByObject(enhance);
    rt::Value partner = VOUtil::member(object, u"partner");
    if (partner.is<rt::DynObject>()) vo->partner = partners::PartnerSimpleVO::getInstanceByObject(partner);
    rt::Value base = VOUtil::member(object, u"shipBase");
    if (base.is<rt::DynObject>()) {
        vo->shipBase = rt::make<ShipBaseVO>();
        VOUtil::copyRow(*vo->shipBase, base);
    }
    rt::Value attribute = VOUtil::member(object, u"shipAttribute");
    if (attribute.is<rt::DynObject>()) {
        vo->shipAttribute = rt::make<ShipBaseVO>();
        VOUtil::copyRow(*vo->shipAttribute, attribute);
    }
    if (auto list = VOUtil::member(object, u"spaces").as<rt::Array>()) {
        vo->spaces = rt::make<utils::HashMap>();
        for (const rt::Value& row : list->items()) {
            auto space = rt::make<ShipSpaceVO>();
            VOUtil::copyRow(*space, row);
            vo->spaces->add(rt::Value(space));
        }
    }
    if (VOUtil::member(object, u"equipments").is<rt::Array>())
        vo->equipments = utils::HashMap::getHashMapWithArray<fleet::EquipmentRoleSimpleVO>(VOUtil::member(object, u"equipments"));
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->shipsStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::shipyard
