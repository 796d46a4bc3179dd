#include "game/commands/exchange/ExchangeGetShopCommand.h"

#include "game/commands/exchange/ExchangeReplyStore.h"
#include "rt/DynObject.h"

namespace game::commands::exchange {

void ExchangeGetShopCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) ExchangeReplyStore::storeShop(data);
    if (event().callFun) event().callFun(isSuccessful, data);
}

}  // namespace game::commands::exchange
