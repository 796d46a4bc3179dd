/*
 * Finishes a guild creation by storing the chat key, closing the panel and requesting the guild
 * list anew.
 */
#include "game/commands/guild/CreatGuildCommand.h"

#include "game/commands/guild/GuildReplySteps.h"
#include "game/common/Constants.h"
#include "game/events/guild/GetGuildListEvent.h"
#include "game/module/guild/CreateGuild.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::commands::guild {

void CreatGuildCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    steps::chatKey(data);
    // The panel may already be gone when the reply arrives, so it is closed only if one exists.
    if (auto panel = module::guild::CreateGuild::existing()) panel->cancelHandler(nullptr);
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MN_GUILD,
                                                    rt::make<events::guild::GetGuildListEvent>(1u, u"", false, u"0"));
}

}  // namespace game::commands::guild
