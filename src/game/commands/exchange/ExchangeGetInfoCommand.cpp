#include "game/commands/exchange/ExchangeGetInfoCommand.h"

#include "game/commands/common/RoleHarbour.h"
#include "game/commands/exchange/ExchangeReplyStore.h"
#include "rt/DynObject.h"

namespace game::commands::exchange {

rt::Ref<rt::DynObject> ExchangeGetInfoCommand::params() { return common::withRoleHarbour(CommandBase::params()); }

void ExchangeGetInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) ExchangeReplyStore::storeExchange(data, true, u"ExchangeGetInfoCommand", RECORD.actionText());
    if (event().callFun) event().callFun(isSuccessful, data);
}

}  // namespace game::commands::exchange
