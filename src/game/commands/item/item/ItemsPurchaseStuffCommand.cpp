/*
 * Replaces the shipyard's whole stuff map with the one built from the reply, after telling the
 * open shipyard to keep its placement. A reply without stuffs stops before either step.
 */
#include "game/commands/item/item/ItemsPurchaseStuffCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/module/shipyard/IShipyard.h"
#include "game/utils/HashMap.h"
#include "game/vo/shipyard/ShipsVO.h"

namespace game::commands::item::item {

void ItemsPurchaseStuffCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !data->hasOwn(u"stuffs")) return;
    const auto& ui = game::common::Common::ui();
    // Runs before the stuffs are checked, so it happens even when they are then refused.
    if (auto yard = ui ? ui->iShipYard() : nullptr) yard->dealWithTempStuffArray(1);
    const auto& locator = model::ShipyardModelLocator::getInstance();
    // Without sellShips there is nowhere to put the map, and the stuffs go unchecked.
    if (locator->sellShips)
        common::readReply(u"ItemsPurchaseStuffCommand", {RECORD.actionText(), data}, u"stuffs",
                          common::ReplyShape::rowsOf(common::STUFF).orNone(),
                          [&](const rt::Value& stuffs) { locator->sellShips->shipStuffsHashMap(locator->getStuffHashMap(stuffs)); });
}

}  // namespace game::commands::item::item
