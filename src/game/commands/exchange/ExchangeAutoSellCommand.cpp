#include "game/commands/exchange/ExchangeAutoSellCommand.h"

#include "game/commands/exchange/ExchangeReplyStore.h"
#include "rt/DynObject.h"

namespace game::commands::exchange {

rt::Ref<rt::DynObject> ExchangeAutoSellCommand::params() {
    auto p = CommandBase::params();
    p->set(u"harbor_id", event().harborId);
    p->set(u"auto_cd", event().auto_cd);
    p->set(u"auto_token", event().auto_token);
    return p;
}

void ExchangeAutoSellCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) ExchangeReplyStore::storeExchange(data, true, u"ExchangeAutoSellCommand", RECORD.actionText());
}

}  // namespace game::commands::exchange
