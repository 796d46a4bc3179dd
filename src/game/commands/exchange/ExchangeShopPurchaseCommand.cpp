#include "game/commands/exchange/ExchangeShopPurchaseCommand.h"

#include "game/commands/exchange/ExchangeReplyStore.h"
#include "rt/DynObject.h"

namespace game::commands::exchange {

rt::Ref<rt::DynObject> ExchangeShopPurchaseCommand::params() {
    auto p = CommandBase::params();
    p->set(u"id", event().id);
    p->set(u"auto_cd", event().auto_cd);
    p->set(u"auto_token", event().auto_token);
    return p;
}

void ExchangeShopPurchaseCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) ExchangeReplyStore::storeShopChange(data);
}

}  // namespace game::commands::exchange
