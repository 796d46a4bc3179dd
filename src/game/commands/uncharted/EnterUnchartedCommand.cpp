/*
 * Requests the uncharted run without naming an id, stores it through applyEnterReply and then
 * opens the scene.
 */
#include "game/commands/uncharted/EnterUnchartedCommand.h"

#include "game/commands/uncharted/UnchartedReplies.h"
#include "game/module/uncharted/UnchartedOpener.h"
#include "rt/DynObject.h"

namespace game::commands::uncharted {

rt::Ref<rt::DynObject> EnterUnchartedCommand::params() { return rt::make<rt::DynObject>(); }

void EnterUnchartedCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    applyEnterReply(data);
    // Opens whatever applyEnterReply returned; when it returned false, main->uncharted is still
    // the run held before.
    module::uncharted::showUncharted();
}

}  // namespace game::commands::uncharted
