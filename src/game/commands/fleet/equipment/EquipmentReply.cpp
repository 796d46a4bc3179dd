/*
 * Lookups and updates on the main model's spare items and ships, shared by the equipment results.
 * A result finds entries by their text ids, edits the held spare list in place and then publishes
 * a clone, so edits must come before publishing.
 */
#include "game/commands/fleet/equipment/EquipmentReply.h"

#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"

namespace game::commands::fleet::equipment {

rt::String EquipmentReply::idOf(const rt::Value& v) {
    if (v.isNullish()) return rt::String::empty();
    return rt::toString(v);
}

// Numbers are tested first because idOf turns 0 into the non-empty text "0"; a reply holding the
// text "0" does name an item.
bool EquipmentReply::namesItem(const rt::Value& v) {
    if (v.isNumber()) return v.asNumber() != 0;
    return !idOf(v).isEmpty();
}

rt::Ref<vo::shipyard::ShipSimpleVO> EquipmentReply::shipOf(const rt::String& id) {
    const auto ships = model::MainModelLocator::getInstance()->main->ships();
    if (!ships) return nullptr;
    for (const rt::Value& v : ships->arr()->items())
        if (auto ship = v.as<vo::shipyard::ShipSimpleVO>(); ship && ship->role_ship_id == id) return ship;
    return nullptr;
}

int EquipmentReply::indexOfItem(const rt::Ref<utils::HashMap>& list, const rt::String& id) {
    if (!list) return -1;
    // The position holds only until the list changes, so use it before adding or removing.
    for (int i = 0; i < list->length(); ++i)
        if (auto item = list->getValueByIndex(i).as<vo::fleet::EquipmentRoleSimpleVO>(); item && item->role_item_id == id)
            return i;
    return -1;
}

rt::Ref<utils::HashMap> EquipmentReply::spares() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (!main->equipments()) main->equipments(rt::make<utils::HashMap>());
    return main->equipments();
}

void EquipmentReply::publishSpares() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Going through spares() means a missing list is published as an empty one, while publishShips
    // leaves a missing list alone.
    main->equipments(rt::as<utils::HashMap>(spares()->clone()));
}

void EquipmentReply::publishShips() {
    const auto& main = model::MainModelLocator::getInstance()->main;
    if (const auto ships = main->ships()) main->ships(rt::as<utils::HashMap>(ships->clone()));
}

void EquipmentReply::storeShip(const rt::Value& ship) {
    // Updating first lets the published copy be taken from the ships as updated.
    model::MainModelLocator::getInstance()->updataShip(ship);
    publishShips();
}

}  // namespace game::commands::fleet::equipment
