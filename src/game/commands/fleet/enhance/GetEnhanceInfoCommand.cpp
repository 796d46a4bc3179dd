/*
 * Puts the ship of a successful reply into the main model and selects it. The reply's ship is
 * first read as a ship record, and refreshShip then swaps it for the held entry and hands the
 * model a fresh copy of the list.
 */
#include "game/commands/fleet/enhance/GetEnhanceInfoCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/DynObject.h"

namespace game::commands::fleet::enhance {

void GetEnhanceInfoCommand::refreshShip(const rt::Value& shipObj) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    auto ship = vo::shipyard::ShipSimpleVO::getInstanceByObject(shipObj);
    // Has to run before the swap below, while the list still holds the old entry whose spirit
    // state may be carried over.
    main->keepSpiritState(*ship, shipObj);
    rt::Ref<utils::HashMap> copy;
    if (const auto ships = main->ships()) {
        // Both the list entry and the key index name the new ship.
        if (ships->getIndexByHashData(rt::Value(ship)) >= 0) ships->removeByKey(ship->hashMapKey(), rt::Value(ship));
        if (ships->length() > 0) copy = rt::as<utils::HashMap>(ships->clone());
    }
    // The copy is still null here when there was no list or it is empty.
    main->ships(copy);
    main->selectShip(ship);
}

void GetEnhanceInfoCommand::refreshShipOf(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data) {
    common::readReply(owner, {action, data}, u"ship", common::ReplyShape::of(common::SHIP), refreshShip);
}

void GetEnhanceInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful && data) refreshShipOf(u"GetEnhanceInfoCommand", RECORD.actionText(), data);
}

}  // namespace game::commands::fleet::enhance
