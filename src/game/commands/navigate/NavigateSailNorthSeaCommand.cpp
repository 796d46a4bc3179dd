/*
 * Handles a voyage that is not drawn on the chart: the reply's keys are stored through
 * NavigateSailCommand and the home harbour's scene then takes over. The model is filled first and
 * the scene called after it, with the caller's callFun last.
 */
#include "game/commands/navigate/NavigateSailNorthSeaCommand.h"

#include "game/commands/navigate/NavigateSailCommand.h"
#include "game/model/MainModelLocator.h"
#include "game/module/discover/DiscoverInfoPanel.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"

namespace game::commands::navigate {

void NavigateSailNorthSeaCommand::execute(mvc::control::MvcEvent& event) {
    const auto& main = model::MainModelLocator::getInstance()->main;
    const auto& role = main ? main->role() : nullptr;
    _fromHarborId = role ? role->harbor_id : 0u;
    // Kept for the reply, where readVoyageKeys looks up the target's specialties by it.
    _targetID = static_cast<events::navigate::NavigateSailNorthSeaEvent&>(event).harborId;
    RequestCommand::execute(event);
}

void NavigateSailNorthSeaCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    const auto callFun = event().callFun;
    if (isSuccessful) {
        NavigateSailCommand::readVoyageKeys(data, _targetID, u"NavigateSailNorthSeaCommand", RECORD.actionText());
        // Set before onDisCover, so the event is already in place when the departure scene takes
        // over.
        model::MainModelLocator::getInstance()->discoverEvent = module::discover::DiscoverInfoPanel::EVENT_OTHER_SEA;
        module::mainHarbor::MainHarborManager::getInstance()->onDisCover();
    }
    if (callFun) callFun(isSuccessful, data);
}

}  // namespace game::commands::navigate
