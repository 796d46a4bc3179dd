#include "game/commands/guild/GuildAwardLogCommand.h"

#include "game/commands/guild/GuildReplySteps.h"
#include "game/model/GuildModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/guild/GuildVO.h"

namespace game::commands::guild {

void GuildAwardLogCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !steps::has(data, u"award_logs")) return;
    const auto model = model::GuildModelLocator::getInstance();
    model->guildVO->guildAwardLogHashmap(model->getGuildAwardHashMap(data->get(u"award_logs")));
}

}  // namespace game::commands::guild
