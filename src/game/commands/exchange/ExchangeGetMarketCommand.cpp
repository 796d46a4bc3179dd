#include "game/commands/exchange/ExchangeGetMarketCommand.h"

#include "game/commands/exchange/ExchangeReplyStore.h"
#include "rt/DynObject.h"

namespace game::commands::exchange {

void ExchangeGetMarketCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) ExchangeReplyStore::storeMarkets(data, u"ExchangeGetMarketCommand", RECORD.actionText());
    if (event().callFun) event().callFun(isSuccessful, data);
}

}  // namespace game::commands::exchange
