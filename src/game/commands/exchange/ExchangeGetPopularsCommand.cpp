#include "game/commands/exchange/ExchangeGetPopularsCommand.h"

#include "game/commands/common/RoleHarbour.h"
#include "game/commands/exchange/ExchangeReplyStore.h"
#include "rt/DynObject.h"

namespace game::commands::exchange {

rt::Ref<rt::DynObject> ExchangeGetPopularsCommand::params() { return common::withRoleHarbour(CommandBase::params()); }

void ExchangeGetPopularsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) ExchangeReplyStore::storeExchange(data, true, u"ExchangeGetPopularsCommand", RECORD.actionText());
    if (event().callFun) event().callFun(isSuccessful, data);
}

}  // namespace game::commands::exchange
