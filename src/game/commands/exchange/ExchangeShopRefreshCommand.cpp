#include "game/commands/exchange/ExchangeShopRefreshCommand.h"

#include "game/commands/exchange/ExchangeReplyStore.h"
#include "rt/DynObject.h"

namespace game::commands::exchange {

void ExchangeShopRefreshCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) ExchangeReplyStore::storeShopChange(data);
}

}  // namespace game::commands::exchange
