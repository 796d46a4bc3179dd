/*
 * Uses the reply to an office change only as a signal: "guild_member" must be present but is not
 * read, and the members page is requested anew through an event on the guild channel.
 */
#include "game/commands/guild/SetOfficeCommand.h"

#include "game/commands/guild/GuildReplySteps.h"
#include "game/common/Constants.h"
#include "game/events/guild/GetGuildMembersEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/guild/GuildMumberListVO.h"

namespace game::commands::guild {

void SetOfficeCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !steps::has(data, u"guild_member")) return;
    const auto& page = model::GuildModelLocator::getInstance()->guildMumberListVO;
    // The model's own page is corrected before it is read for the event below, so a page of 0 asks
    // for page 1, while page 3 stays 3.
    if (page->currentPage() == 0) page->currentPage(1);
    if (page->pageNum() == 0) page->pageNum(1);
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_GUILD,
        rt::make<events::guild::GetGuildMembersEvent>(static_cast<std::uint32_t>(page->currentPage()), u""));
}

}  // namespace game::commands::guild
