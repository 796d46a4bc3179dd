/*
 * Builds a role's equipment item by merging two sources: the reply row and the static definition
 * of its kind. The row is copied first because its item_id finds the definition, whose fields then
 * replace the row's. The effect lists come last, since the base effects may fall back on the
 * item's own. The remaining methods give the map key and the sort values for lists.
 */
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"

#include "game/common/StaticData.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/fleet/EquipmentEffectVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(EquipmentRoleSimpleVO, "game.vo.fleet.EquipmentRoleSimpleVO") {
    c.var(u"level", &EquipmentRoleSimpleVO::level)
        .var(u"max_level", &EquipmentRoleSimpleVO::max_level)
        .var(u"upgrade_coins", &EquipmentRoleSimpleVO::upgrade_coins)
        .var(u"certain_price", &EquipmentRoleSimpleVO::certain_price)
        .var(u"role_ship_id", &EquipmentRoleSimpleVO::role_ship_id)
        .var(u"sell_price", &EquipmentRoleSimpleVO::sell_price)
        .var(u"spirit", &EquipmentRoleSimpleVO::spirit)
        .getter(u"role_ship_id_sort", &EquipmentRoleSimpleVO::role_ship_id_sort)
        .getter(u"can_equip_sort", &EquipmentRoleSimpleVO::can_equip_sort)
        .constructible();
}

// An item held by a role is keyed by its own id, so two items of one kind stay apart in a map.
rt::Value EquipmentRoleSimpleVO::hashMapKey() const {
    return role_item_id.isEmpty() ? rt::Value(item_id) : rt::Value(role_item_id);
}

std::uint32_t EquipmentRoleSimpleVO::role_ship_id_sort() const { return role_ship_id == u"0" ? 0 : 1; }

// Reads the ship selected at the time of the call, so the result can change when the selection
// does. A ship of level 30 gives 1 for an item that requires 30 and 0 for one that requires 31.
std::uint32_t EquipmentRoleSimpleVO::can_equip_sort() const {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    const auto ship = main ? main->selectShip() : nullptr;
    return ship && ship->level >= require_ship_level ? 1 : 0;
}

rt::Ref<EquipmentRoleSimpleVO> EquipmentRoleSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<EquipmentRoleSimpleVO>();
    VOUtil::copyRow(*vo, object, {u"effects", u"baseEffects"});
    const auto& statics = game::common::StaticData::getInstance();
    // With no definition for this id, the row's own texts and numbers stay.
    if (auto def =
            statics->entryOf(statics->equipmentsStaticData(), rt::Value(vo->item_id)).as<EquipmentRoleSimpleVO>()) {
        vo->introduction = def->introduction;
        vo->name = def->name;
        vo->place = def->place;
        vo->place_title = def->place_title;
        vo->rare = def->rare;
        vo->title = def->title;
        vo->item_id = def->item_id;
        vo->require_ship_level = def->require_ship_level;
        vo->source = def->source;
        vo->exchange_require_score = def->exchange_require_score;
        // Taken from the definition's effects, not its baseEffects, and built as a separate list
        // for this item.
        vo->baseEffects = VOUtil::listOf<EquipmentEffectVO>(rt::Value(def->effects));
        vo->spirit = def->spirit;
    }
    if (auto own = VOUtil::listMember(object, u"effects", u"EquipmentRoleSimpleVO")) {
        // Text order, descending: the order the lists and tips have always shown.
        auto rows = rt::make<rt::Array>();
        // The rows go into a new array, so the sort below leaves the reply's own list in its
        // order. Entries that are not objects are dropped.
        for (const rt::Value& row : own->items())
            if (row.as<rt::DynObject>()) rows->push(row);
        // As text, descending, 120, 9 and 85 become 9, 85, 120.
        rows->sortOn(rt::Value(u"add"), rt::Value(static_cast<double>(rt::Array::DESCENDING)));
        vo->effects = VOUtil::listOf<EquipmentEffectVO>(rt::Value(rows));
    }
    // Must come before the fallback below, which reads effects.
    if (!vo->effects) vo->effects = rt::make<rt::Array>();
    // Builds a second list instead of sharing effects, so sorting one does not reorder the other.
    if (!vo->baseEffects || vo->baseEffects->length() == 0)
        vo->baseEffects = VOUtil::listOf<EquipmentEffectVO>(rt::Value(vo->effects));
    return vo;
}

}  // namespace game::vo::fleet
