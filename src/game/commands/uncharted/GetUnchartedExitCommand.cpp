/*
 * Ends an uncharted run on the client: it stores the report, clears the scene and then chooses the
 * way home, so the report is in the model before the next scene is asked for.
 */
#include "game/commands/uncharted/GetUnchartedExitCommand.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/module/mainCity/MainCityOpener.h"
#include "game/module/mainHarbor/MainHarborManager.h"
#include "game/module/uncharted/IUncharted.h"
#include "rt/DynObject.h"

namespace game::commands::uncharted {

void GetUnchartedExitCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful) return;
    // Without a "report" key the earlier discoverReportData stays in the model.
    if (data && data->hasOwn(u"report")) model::MainModelLocator::getInstance()->discoverReportData = data->get(u"report");
    const auto& ui = common::Common::ui();
    // With no UI manager or no uncharted scene only the clearing is skipped; the player is still
    // taken home.
    if (const auto scene = ui ? ui->getUncharted() : nullptr) scene->ClearUncharted();
    using module::mainHarbor::MainHarborManager;
    if (MainHarborManager::IS_DOING()) MainHarborManager::getInstance()->returnDiscover(true, false);
    else module::mainCity::showMainCity();
}

}  // namespace game::commands::uncharted
