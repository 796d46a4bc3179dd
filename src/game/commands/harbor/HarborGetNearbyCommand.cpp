#include "game/commands/harbor/HarborGetNearbyCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"

namespace game::commands::harbor {

void HarborGetNearbyCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // A list with a row that is no role keeps the roles shown.
    common::readReply(u"HarborGetNearbyCommand", {RECORD.actionText(), data}, u"roles", common::ReplyShape::rowsOf(common::ROLE),
                      [](const rt::Value& roles) { model::MainModelLocator::getInstance()->main->setNearbyHashMap(roles); });
}

}  // namespace game::commands::harbor
