/*
 * Puts the requested title on the shown guild once the server accepts it, then stores a copy as
 * the new shown guild. With no guild shown there is nothing to rename.
 */
#include "game/commands/guild/GuildSetTitleCommand.h"

#include "game/model/GuildModelLocator.h"
#include "game/utils/SuperCopyObject.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildVO.h"

namespace game::commands::guild {

void GuildSetTitleCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& guild = model::GuildModelLocator::getInstance()->guildVO;
    auto shown = guild->selectGuildInfo();
    if (!shown) return;
    // The name that was asked for, not a value of the reply.
    shown->title = event().title;
    // The title is set before copying so that the old object and the copy both have it.
    auto copy = rt::make<vo::guild::GuildInfoVO>();
    utils::SuperCopyObject::getInstance()->copyToNewObject(shown, copy);
    guild->selectGuildInfo(copy);
}

}  // namespace game::commands::guild
