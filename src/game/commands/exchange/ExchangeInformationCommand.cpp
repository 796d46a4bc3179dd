#include "game/commands/exchange/ExchangeInformationCommand.h"

#include "game/commands/exchange/ExchangeReplyStore.h"
#include "rt/DynObject.h"

namespace game::commands::exchange {

void ExchangeInformationCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) ExchangeReplyStore::storeInformation(data);
}

}  // namespace game::commands::exchange
