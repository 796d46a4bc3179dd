/*
 * Takes a sold ship out of the main model's list, publishes the list again, moves the selection
 * and then reports the sale to the guide manager.
 */
#include "game/commands/shipyard/ShipSellCommand.h"

#include "game/model/MainModelLocator.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::shipyard {

void ShipSellCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"role_ship_id")) return;
    const rt::String sold = rt::toString(data->get(u"role_ship_id"));
    const auto& main = model::MainModelLocator::getInstance()->main;
    auto ships = main->ships();
    if (!ships) ships = rt::make<utils::HashMap>();
    rt::Ref<vo::shipyard::ShipSimpleVO> next;
    for (int i = 0; i < ships->length(); ++i) {
        auto ship = ships->getValueByIndex(i).as<vo::shipyard::ShipSimpleVO>();
        // Ids are compared as text, and entries that are no ship are skipped.
        if (!ship || ship->role_ship_id != sold) continue;
        ships->removeByIndex(i);
        // After the removal, index i holds the ship that followed: selling B of A, B, C leaves C
        // at 1, while selling C leaves length 2, so next stays null.
        if (i < ships->length()) next = ships->getValueByIndex(i).as<vo::shipyard::ShipSimpleVO>();
        break;
    }
    // The removal edited the map in place, so the setter gets a clone, a different object.
    auto copy = rt::Value(ships->clone()).as<utils::HashMap>();
    main->ships(copy ? copy : ships);
    // A sold ship never stays selected, the only one included.
    main->selectShip(next);

    const auto& guide = utils::GoogleGuideManager::getInstance();
    if (guide->sellShip == u"1") guide->roleOperateSellShipType(utils::GoogleGuideManager::SELL_SHIP_BY_TIP);
    else if (guide->sellShip == u"2") guide->roleOperateSellShipType(utils::GoogleGuideManager::SELL_SHIP_IN_SHIPDETAILTAB);
}

}  // namespace game::commands::shipyard
