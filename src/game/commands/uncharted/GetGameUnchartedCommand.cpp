/*
 * Asks for the uncharted game's state and passes one nested member of the reply straight to the
 * activity panel, storing nothing in a model on the way.
 */
#include "game/commands/uncharted/GetGameUnchartedCommand.h"

#include "game/module/gameUI/worldActivity/chest/UnchartedActivityPanel.h"
#include "game/vo/VOUtil.h"
#include "rt/DynObject.h"

namespace game::commands::uncharted {

rt::Ref<rt::DynObject> GetGameUnchartedCommand::params() { return rt::make<rt::DynObject>(); }

void GetGameUnchartedCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    // Only the presence of "cd" is tested; looking inside its value is left to VOUtil::member.
    if (!isSuccessful || !data || !data->hasOwn(u"cd")) return;
    module::gameUI::worldActivity::chest::UnchartedActivityPanel::showPanel(
        vo::VOUtil::member(data->get(u"cd"), u"uncharted_game"));
}

}  // namespace game::commands::uncharted
