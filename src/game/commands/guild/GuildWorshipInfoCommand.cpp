/*
 * Passes a successful, non-null worship reply to the same shared step that GuildWorshipCommand
 * runs first, and adds nothing to it.
 */
#include "game/commands/guild/GuildWorshipInfoCommand.h"

#include "game/commands/guild/GuildReplySteps.h"

namespace game::commands::guild {

void GuildWorshipInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    steps::worship(u"GuildWorshipInfoCommand", RECORD.actionText(), data);
}

}  // namespace game::commands::guild
