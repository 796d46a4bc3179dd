/*
 * Gives the ship of a successful reply to the main model first and to the chat second. Both steps
 * sit in the one callback that readReply runs for an accepted ship record, so they happen together
 * or not at all.
 */
#include "game/commands/fleet/FleetGetShipInfoCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/DynObject.h"

namespace game::commands::fleet {

void FleetGetShipInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // A ship that is no ship record is refused (logged): the selected ship stays.
    common::readReply(u"FleetGetShipInfoCommand", {RECORD.actionText(), data}, u"ship", common::ReplyShape::of(common::SHIP),
                      [](const rt::Value& ship) {
                          model::MainModelLocator::getInstance()->main->selectShip(vo::shipyard::ShipSimpleVO::getInstanceByObject(ship));
                          // The record is converted a second time here, so the chat line gets its
                          // own conversion instead of the one handed to selectShip.
                          module::gameUI::chatnew::ChatNew::getInstance()->setChatItemData(
                              rt::Value(vo::shipyard::ShipSimpleVO::getInstanceByObject(ship)));
                      });
}

}  // namespace game::commands::fleet
