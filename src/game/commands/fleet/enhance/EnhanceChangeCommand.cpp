/*
 * Stores the changed ship and then queues the notice, both inside the callback that readReply runs
 * only for an accepted ship record. The notice therefore never reports a change that was not
 * stored.
 */
#include "game/commands/fleet/enhance/EnhanceChangeCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IConfig.h"
#include "game/model/MainModelLocator.h"
#include "game/net/ResultManager.h"
#include "rt/DynObject.h"

namespace game::commands::fleet::enhance {

void EnhanceChangeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // A ship that is no ship record is refused (logged): the ships stay, and nothing is told.
    common::readReply(u"EnhanceChangeCommand", {RECORD.actionText(), data}, u"ship", common::ReplyShape::of(common::SHIP),
                      [](const rt::Value& ship) {
                          model::MainModelLocator::getInstance()->updataShip(ship);
                          const auto& config = game::common::CommonNew::config();
                          // Without a config the notice is still added, with a default string as
                          // its text, so the call does not depend on the language data being
                          // there.
                          net::ResultManager::getInstance()->addSingleData(
                              rt::Value(config ? config->getLanguage(u"420016") : rt::String()), u"");
                      });
}

}  // namespace game::commands::fleet::enhance
