/*
 * Sends the uid alone, in a fresh object instead of the base's parameters, and passes flag and
 * reply unchanged to callFun when one is set.
 */
#include "game/commands/role/RoleGetInfoCommand.h"

#include "game/common/Common.h"
#include "rt/DynObject.h"

namespace game::commands::role {

rt::Ref<rt::DynObject> RoleGetInfoCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"uid", game::common::Common::uid());
    return p;
}

void RoleGetInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (event().callFun) event().callFun(isSuccessful, data);
}

}  // namespace game::commands::role
