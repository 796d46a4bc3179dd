/*
 * Stores a successful reply's maps and scopes through the step shared with DiscoverSailCommand,
 * then runs the callback, which therefore sees the models already updated.
 */
#include "game/commands/discover/DiscoverGetDcopeCommand.h"

#include "game/commands/discover/DiscoverSailCommand.h"
#include "rt/DynObject.h"

namespace game::commands::discover {

void DiscoverGetDcopeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    const auto callFun = event().callFun;
    if (isSuccessful && data) DiscoverSailCommand::storeMapsAndScopes(u"DiscoverGetDcopeCommand", RECORD.actionText(), data);
    if (callFun) callFun(isSuccessful, data);
}

}  // namespace game::commands::discover
