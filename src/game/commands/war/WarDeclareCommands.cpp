/*
 * Spreads the war replies over the war model and the main model, then has the governor window
 * redraw from them. Each key is read by its own readReply call whose result is not consulted, so a
 * refused key does not hold back the ones after it. Both commands share declareInfoAndLog for the
 * two keys they have in common, and redrawTab comes last so that it works from the updated models.
 */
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

// The war lists (the log, the harbours, the calendar) take a value that is no list for none: the
// list held stays.
void declareInfoAndLog(const char16_t* owner, const common::ReplyOf& reply) {
    const auto locator = model::WarModelLocator::getInstance();
    using common::ReplyShape;
    common::readReply(owner, reply, u"declare_info", ReplyShape::of(common::WAR_DECLARATION), [&](const rt::Value& info) {
        locator->warVO->warDeclareInfoSimpleVO = vo::war::WarDeclareInfoSimpleVO::getInstanceByObject(info);
    });
    common::readReply(owner, reply, u"game_logs", ReplyShape::rowsOf(common::WAR_LOG_LINE).orAnyNone(),
                      [&](const rt::Value& logs) { locator->initGameLogListHashMap(logs); });
}

void redrawTab() {
    const auto& ui = game::common::Common::ui();
    // The governor window may not exist when a reply arrives; the models are then updated without
    // a redraw.
    if (const auto governor = ui ? ui->iGovernor() : nullptr) governor->initPageDataHandler();
}

}  // namespace

void WarGetDataCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    // A success without a data object ends here, before the redraw; an empty object passes and
    // does redraw.
    if (!isSuccessful || !data) return;
    const auto locator = model::WarModelLocator::getInstance();
    using common::ReplyShape;
    const common::ReplyOf reply{RECORD.actionText(), data};
    common::readReply(u"WarGetDataCommand", reply, u"harbors", ReplyShape::rowsOf(common::CHART_HARBOUR).orAnyNone(),
                      [&](const rt::Value& harbors) { locator->initHarborDataHandler(harbors); });
    common::readReply(u"WarGetDataCommand", reply, u"games", ReplyShape::rowsOf(common::CALENDAR_ENTRY).orAnyNone(),
                      [&](const rt::Value& games) { locator->initGameListHashMap(games); });
    const auto mainModel = model::MainModelLocator::getInstance();
    // The world activities belong to the main model's main record; while there is none, this key
    // is skipped and the rest of the reply still applies. This list is read without orAnyNone, so
    // a value that is no list is refused here instead of being taken for an empty one.
    if (const auto& main = mainModel->main)
        common::readReply(u"WarGetDataCommand", reply, u"available_games", ReplyShape::rowsOf(common::WORLD_GAME),
                          [&](const rt::Value& games) {
                              // The new map has to be in place before the manager runs, since the
                              // manager is handed no list of its own.
                              main->worldGameHashMap(mainModel->getWorldGamesHashMap(games));
                              utils::WorldGameActivityManager::getInstance()->initWorldGameHandler(true);
                          });
    declareInfoAndLog(u"WarGetDataCommand", reply);
    redrawTab();
}

void WarDeclareWarCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    declareInfoAndLog(u"WarDeclareWarCommand", {RECORD.actionText(), data});
    redrawTab();
}

}  // namespace game::commands::war
