#include "game/commands/achievement/SetAchievementTitleCommand.h"

#include "game/utils/Log.h"
#include "rt/DynObject.h"

namespace game::commands::achievement {

void SetAchievementTitleCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // The role is the common update's: assigning it again would redraw every view bound to it.
    utils::Log::print(this, u"title set", event().role_task_id, data->hasOwn(u"role"));
}

}  // namespace game::commands::achievement
