#include "game/commands/shipyard/inherit/ShipyardInheritCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::commands::shipyard::inherit {

void ShipyardInheritCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // A list that is none, or holds a row that is no ship, is refused (logged): the list shown stays.
    common::readReply(u"ShipyardInheritCommand", {RECORD.actionText(), data}, u"ships", common::ReplyShape::rowsOf(common::SHIP),
                      [](const rt::Value& ships) {
                          const auto& locator = model::ShipyardModelLocator::getInstance();
                          locator->sellShips->shipInheritHashMap(locator->getInheritHashMap(ships));
                      });
}

}  // namespace game::commands::shipyard::inherit
