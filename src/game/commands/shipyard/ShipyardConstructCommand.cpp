/*
 * Finishes a construction: a successful reply first clears the placed stuffs in the shipyard
 * window, if there is one, then refreshes the catalogue through ShipyardGetDesignInfoCommand.
 */
#include "game/commands/shipyard/ShipyardConstructCommand.h"

#include "game/commands/shipyard/ShipyardGetDesignInfoCommand.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/module/shipyard/IShipyard.h"

namespace game::commands::shipyard {

void ShipyardConstructCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    // Clearing depends only on success, not on what the reply contains.
    if (const auto& ui = common::Common::ui())
        if (auto window = ui->iShipYard()) window->dealWithTempStuffArray(2);
    ShipyardGetDesignInfoCommand::storeCatalogue(u"ShipyardConstructCommand", RECORD.actionText(), data);
}

}  // namespace game::commands::shipyard
