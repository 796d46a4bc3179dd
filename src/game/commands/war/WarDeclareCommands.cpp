#include "game/commands/war/WarDeclareCommands.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/model/WarModelLocator.h"
#include "game/module/governor/IGovernor.h"
#include "game/utils/HashMap.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/war/WarDeclareInfoSimpleVO.h"
#include "game/vo/war/WarVO.h"
#include "rt/DynObject.h"

namespace game::commands::war {

namespace {

void declareInfoAndLog(const rt::DynObject& data) {
    const auto locator = model::WarModelLocator::getInstance();
    if (data.hasOwn(u"declare_info"))
        locator->warVO->warDeclareInfoSimpleVO =
            vo::war::WarDeclareInfoSimpleVO::getInstanceByObject(data.get(u"declare_info"));
    if (data.hasOwn(u"game_logs")) locator->initGameLogListHashMap(data.get(u"game_logs"));
}

void redrawTab() {
    const auto& ui = common::Common::ui();
    if (const auto governor = ui ? ui->iGovernor() : nullptr) governor->initPageDataHandler();
}

}  // namespace

void WarGetDataCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto locator = model::WarModelLocator::getInstance();
    if (data->hasOwn(u"harbors")) locator->initHarborDataHandler(data->get(u"harbors"));
    if (data->hasOwn(u"games")) locator->initGameListHashMap(data->get(u"games"));
    if (data->hasOwn(u"available_games")) {
        const auto mainModel = model::MainModelLocator::getInstance();
        if (const auto& main = mainModel->main) {
            main->worldGameHashMap(mainModel->getWorldGamesHashMap(data->get(u"available_games")));
            utils::WorldGameActivityManager::getInstance()->initWorldGameHandler(true);
        }
    }
    declareInfoAndLog(*data);
    redrawTab();
}

void WarDeclareWarCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    declareInfoAndLog(*data);
    redrawTab();
}

}  // namespace game::commands::war
