#include "game/commands/war/WarDeclareCommands.h"

#include "game/commands/common/ReplyRecords.h"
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
    const auto& ui = game::common::Common::ui();
    if (const auto governor = ui ? ui->iGovernor() : nullptr) governor->initPageDataHandler();
}

}  // namespace

void WarGetDataCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto locator = model::WarModelLocator::getInstance();
    using common::ReplyShape;
    const common::ReplyOf reply{RECORD.actionText(), data};
    common::readReply(u"WarGetDataCommand", reply, u"harbors", ReplyShape::rowsOf(common::CHART_HARBOUR),
                      [&](const rt::Value& harbors) { locator->initHarborDataHandler(harbors); });
    if (data->hasOwn(u"games")) locator->initGameListHashMap(data->get(u"games"));
    const auto mainModel = model::MainModelLocator::getInstance();
    if (const auto& main = mainModel->main)
        common::readReply(u"WarGetDataCommand", reply, u"available_games", ReplyShape::rowsOf(common::WORLD_GAME),
                          [&](const rt::Value& games) {
                              main->worldGameHashMap(mainModel->getWorldGamesHashMap(games));
                              utils::WorldGameActivityManager::getInstance()->initWorldGameHandler(true);
                          });
    declareInfoAndLog(*data);
    redrawTab();
}

void WarDeclareWarCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    declareInfoAndLog(*data);
    redrawTab();
}

}  // namespace game::commands::war
