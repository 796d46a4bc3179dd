#include "game/commands/guild/GuildGetGamesCommand.h"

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
    steps::memberRole(data, true);
    const auto mainModel = model::MainModelLocator::getInstance();
    const auto& main = mainModel->main;
    if (steps::has(data, u"games") && main)
        main->guildGameHashMap(model::AssistentModelLocator::getInstance()->getAssistentGameListHashMap(data->get(u"games")));
    if (steps::has(data, u"champion") && main && data->get(u"champion").as<rt::DynObject>())
        main->champion(vo::guild::GuildInfoVO::getInstanceByObject(data->get(u"champion")));
    steps::bidInfo(data);
    if (steps::has(data, u"available_games") && main) {
        main->worldGameHashMap(mainModel->getWorldGamesHashMap(data->get(u"available_games")));
        utils::WorldGameActivityManager::getInstance()->initWorldGameHandler(true);
    }
}

}  // namespace game::commands::guild
