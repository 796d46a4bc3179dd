/*
 * Adds the event's ordinal to the base parameters and takes nothing from the reply itself.
 */
#include "game/commands/role/ClearCDCommand.h"

#include "rt/DynObject.h"

namespace game::commands::role {

rt::Ref<rt::DynObject> ClearCDCommand::params() {
    auto p = CommandBase::params();
    p->set(u"ordinal", event()._ordinal);
    return p;
}

void ClearCDCommand::result(bool, const rt::Ref<rt::DynObject>&) {}

}  // namespace game::commands::role
