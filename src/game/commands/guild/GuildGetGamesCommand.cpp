/*
 * Spreads a guild battle reply over the guild and main models. Membership and bidding figures go
 * through the shared steps, while the schedule, champion and world activities are read here and
 * need the main model's data. Each key is read on its own, so a refused one does not stop those
 * after it.
 */
#include "game/commands/guild/GuildGetGamesCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/commands/guild/GuildReplySteps.h"
#include "game/model/AssistentModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/main/MainVO.h"

namespace game::commands::guild {

void GuildGetGamesCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    // The last argument keeps the held membership when "role_guild" is null; without it a null
    // would clear the membership.
    steps::memberRole(u"GuildGetGamesCommand", RECORD.actionText(), data, true);
    const auto mainModel = model::MainModelLocator::getInstance();
    const auto& main = mainModel->main;
    using common::ReplyShape;
    const common::ReplyOf reply{RECORD.actionText(), data};
    if (main) {
        common::readReply(u"GuildGetGamesCommand", reply, u"games", ReplyShape::rowsOf(common::CALENDAR_ENTRY).orNone(), [&](const rt::Value& games) {
            main->guildGameHashMap(model::AssistentModelLocator::getInstance()->getAssistentGameListHashMap(games));
        });
        // A null champion is none: the held one stays.
        common::replyStep(u"GuildGetGamesCommand", reply, u"champion", ReplyShape::of(common::GUILD),
                          steps::has(data, u"champion") && !data->get(u"champion").isNull(),
                          [&](const rt::Value& champion) { main->champion(vo::guild::GuildInfoVO::getInstanceByObject(champion)); });
    }
    // Stands outside the checks on main because the figures belong to the guild model and are
    // stored even while main is null.
    steps::bidInfo(u"GuildGetGamesCommand", RECORD.actionText(), data);
    if (main)
        common::readReply(u"GuildGetGamesCommand", reply, u"available_games", ReplyShape::rowsOf(common::WORLD_GAME),
                          [&](const rt::Value& games) {
                              // The new map has to be in place before initWorldGameHandler runs,
                              // or the activities would be evaluated on the old one.
                              main->worldGameHashMap(mainModel->getWorldGamesHashMap(games));
                              utils::WorldGameActivityManager::getInstance()->initWorldGameHandler(true);
                          });
}

}  // namespace game::commands::guild
