/*
 * Applies a worship reply in an order that matters: the shared worship step reads the reply, the
 * member's score then grows by the event's amount, and the guild window, if there is one, is last
 * given the updated role.
 */
#include "game/commands/guild/GuildWorshipCommand.h"

#include "game/commands/guild/GuildReplySteps.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/GuildModelLocator.h"
#include "game/module/guild/IGuild.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"

namespace game::commands::guild {

void GuildWorshipCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    steps::worship(u"GuildWorshipCommand", RECORD.actionText(), data);
    const auto& guild = model::GuildModelLocator::getInstance()->guildVO;
    // The amount comes from the request's event, not from the reply: a score of 120 with a
    // worship_score of 30 becomes 150.
    if (auto role = guild->role_guild())
        role->score = rt::toUint32(static_cast<double>(role->score) + static_cast<double>(event().worship_score));
    if (const auto& ui = common::Common::ui())
        if (auto window = ui->getGuild()) window->onRoleGuildChangeBind(guild->role_guild());
}

}  // namespace game::commands::guild
