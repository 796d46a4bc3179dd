#include "game/commands/harbor/HarborGetInfoCommand.h"

#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"

namespace game::commands::harbor {

rt::Ref<rt::DynObject> HarborGetInfoCommand::params() {
    auto p = CommandBase::params();
    const auto& role = model::MainModelLocator::getInstance()->main->role();
    p->set(u"harbor_id", role ? role->harbor_id : 0u);
    return p;
}

void HarborGetInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (const auto callFun = event().callFun) callFun(isSuccessful, data);
}

}  // namespace game::commands::harbor
