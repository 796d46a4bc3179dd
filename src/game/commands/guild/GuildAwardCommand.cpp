#include "game/commands/guild/GuildAwardCommand.h"

#include "game/model/GuildModelLocator.h"
#include "game/module/guild/GuildAwardPanel.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildVO.h"

namespace game::commands::guild {

void GuildAwardCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& guild = model::GuildModelLocator::getInstance()->guildVO;
    // Without a guild shown there is no score to take the award from; the panel still closes.
    if (auto shown = guild->selectGuildInfo())
        shown->score = rt::toUint32(static_cast<double>(shown->score) - static_cast<double>(event().score));
    if (auto panel = module::guild::GuildAwardPanel::existing()) panel->close(guild->selectGuildInfo());
}

}  // namespace game::commands::guild
