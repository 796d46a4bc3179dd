/*
 * Passes a successful, non-null reply whole to the chest activity's panel; on a failed or null
 * reply it does nothing, so no panel is shown.
 */
#include "game/commands/assistent/AssistentGetGameChestsCommand.h"

#include "game/module/gameUI/worldActivity/chest/ChestActivityPanel.h"
#include "rt/DynObject.h"

namespace game::commands::assistent {

void AssistentGetGameChestsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    module::gameUI::worldActivity::chest::ChestActivityPanel::show(rt::Value(data));
}

}  // namespace game::commands::assistent
