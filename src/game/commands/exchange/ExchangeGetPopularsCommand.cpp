#include "game/commands/exchange/ExchangeGetPopularsCommand.h"

#include "game/commands/exchange/ExchangeReplyStore.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"

namespace game::commands::exchange {

rt::Ref<rt::DynObject> ExchangeGetPopularsCommand::params() {
    auto p = CommandBase::params();
    const auto& role = model::MainModelLocator::getInstance()->main->role();
    p->set(u"harbor_id", role ? role->harbor_id : 0u);
    return p;
}

void ExchangeGetPopularsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (isSuccessful) ExchangeReplyStore::storeExchange(data, true);
    if (event().callFun) event().callFun(isSuccessful, data);
}

}  // namespace game::commands::exchange
