#include "game/commands/exchange/ExchangeAutoTradeCommand.h"

#include "game/commands/exchange/ExchangeReplyStore.h"
#include "rt/DynObject.h"

namespace game::commands::exchange {

rt::Ref<rt::DynObject> ExchangeAutoTradeCommand::params() {
    auto p = CommandBase::params();
    p->set(u"harbor_id", event().harborId);
    return p;
}

void ExchangeAutoTradeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) ExchangeReplyStore::storeExchange(data, false, u"ExchangeAutoTradeCommand", RECORD.actionText());
}

}  // namespace game::commands::exchange
