#include "game/commands/exchange/ExchangeAutoPurchaseCommand.h"

#include "game/commands/exchange/ExchangeReplyStore.h"
#include "game/utils/SystemManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "rt/DynObject.h"

namespace game::commands::exchange {

rt::Ref<rt::DynObject> ExchangeAutoPurchaseCommand::params() {
    auto p = CommandBase::params();
    p->set(u"harbor_id", event().harborId);
    p->set(u"auto_cd", event().auto_cd);
    p->set(u"auto_token", event().auto_token);
    p->set(u"is_purchase_populay", event().isPurchasePopulay);
    return p;
}

void ExchangeAutoPurchaseCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) ExchangeReplyStore::storeExchange(data, false, u"ExchangeAutoPurchaseCommand", RECORD.actionText());
    if (!isSuccessful && ExchangeReplyStore::errorType(data) == u"ERROR_POPULAR_FINISH")
        utils::SystemManager::getInstance()->closeWorldGameByCategory(utils::WorldGameActivityManager::GAME_CATEGORY_POPULARL);
}

}  // namespace game::commands::exchange
