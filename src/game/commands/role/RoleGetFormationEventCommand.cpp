/*
 * Replaces the main model's formation with a map built from the reply's ship rows. The shape check
 * covers the whole list before the lambda runs, so one bad row stops the change and no partial
 * formation is shown.
 */
#include "game/commands/role/RoleGetFormationEventCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/DynObject.h"

namespace game::commands::role {

void RoleGetFormationEventCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // A list with a row that is no ship keeps the formation shown.
    common::readReply(u"RoleGetFormationEventCommand", {RECORD.actionText(), data}, u"formation",
                      common::ReplyShape::rowsOf(common::SHIP), [](const rt::Value& ships) {
                          // The map is complete before the setter is called.
                          model::MainModelLocator::getInstance()->main->formation(
                              utils::HashMap::getHashMapWithArray<vo::shipyard::ShipSimpleVO>(ships));
                      });
}

}  // namespace game::commands::role
