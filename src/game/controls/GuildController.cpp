/*
 * Routes the guild's requests to their commands. The constructor takes the dispatcher of MN_GUILD
 * and binds 24 event ids, one command class for each, and after that the controller has nothing
 * more to do itself. Whoever dispatches an event picks the command by the event's id; what the
 * request carries and how the reply is handled are matters for the event and the command. A new
 * guild request needs its command's header above and a pair in the constructor.
 */
#include "game/controls/GuildController.h"

#include "game/commands/guild/AcceptGuildRequesCommand.h"
#include "game/commands/guild/CancelJoinGuildCommand.h"
#include "game/commands/guild/ChairmanDonateGuildCommand.h"
#include "game/commands/guild/CreatGuildCommand.h"
#include "game/commands/guild/DenialGuildRequestCommand.h"
#include "game/commands/guild/DonateGuildCommand.h"
#include "game/commands/guild/ExitGuildCommand.h"
#include "game/commands/guild/GetGuildApplicantsCommand.h"
#include "game/commands/guild/GetGuildInfoCommand.h"
#include "game/commands/guild/GetGuildListCommand.h"
#include "game/commands/guild/GetGuildMembersCommand.h"
#include "game/commands/guild/GetGuildSkillsCommand.h"
#include "game/commands/guild/GuildAwardCommand.h"
#include "game/commands/guild/GuildAwardLogCommand.h"
#include "game/commands/guild/GuildExchangeCommand.h"
#include "game/commands/guild/GuildGetRewardCommand.h"
#include "game/commands/guild/GuildSetTitleCommand.h"
#include "game/commands/guild/GuildWorshipCommand.h"
#include "game/commands/guild/GuildWorshipInfoCommand.h"
#include "game/commands/guild/JoinGuildCommand.h"
#include "game/commands/guild/KickMemberCommand.h"
#include "game/commands/guild/SetGuildDeclarationCommand.h"
#include "game/commands/guild/SetGuildNoticeCommand.h"
#include "game/commands/guild/SetOfficeCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(GuildController, "game.controls.GuildController") {}

GuildController::GuildController() {
    // The dispatcher is looked up by channel, so these ids are bound for MN_GUILD. The guild mail
    // is a guild command as well, but InformationController registers it on MN_INFORMATION, which
    // is why it is absent from this list.
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_GUILD);
    // The command's name and the event's name are spelt differently here, so a search for one does
    // not turn up the other; rename either with care.
    addCommand<commands::guild::AcceptGuildRequesCommand>(events::guild::AcceptGuildRequestEvent::EVENT_ID);
    addCommand<commands::guild::CreatGuildCommand>(events::guild::CreatGuildEvent::EVENT_ID);
    addCommand<commands::guild::DenialGuildRequestCommand>(events::guild::DenialGuildRequestEvent::EVENT_ID);
    addCommand<commands::guild::ExitGuildCommand>(events::guild::ExitGuildEvent::EVENT_ID);
    addCommand<commands::guild::GetGuildApplicantsCommand>(events::guild::GetGuildApplicantsEvent::EVENT_ID);
    addCommand<commands::guild::GetGuildInfoCommand>(events::guild::GetGuildInfoEvent::EVENT_ID);
    addCommand<commands::guild::GetGuildListCommand>(events::guild::GetGuildListEvent::EVENT_ID);
    addCommand<commands::guild::GetGuildMembersCommand>(events::guild::GetGuildMembersEvent::EVENT_ID);
    addCommand<commands::guild::JoinGuildCommand>(events::guild::JoinGuildEvent::EVENT_ID);
    addCommand<commands::guild::SetGuildDeclarationCommand>(events::guild::SetGuildDeclarationEvent::EVENT_ID);
    addCommand<commands::guild::SetGuildNoticeCommand>(events::guild::SetGuildNoticeEvent::EVENT_ID);
    addCommand<commands::guild::GuildGetRewardCommand>(events::guild::GuildGetRewardEvent::EVENT_ID);
    addCommand<commands::guild::KickMemberCommand>(events::guild::KickMemberEvent::EVENT_ID);
    // Joining and cancelling a join have separate ids, and the controller doesn't track whether a
    // join is pending. A cancel sent with none pending would still be passed on.
    addCommand<commands::guild::CancelJoinGuildCommand>(events::guild::CancelJoinGuildEvent::EVENT_ID);
    addCommand<commands::guild::SetOfficeCommand>(events::guild::SetOfficeEvent::EVENT_ID);
    addCommand<commands::guild::DonateGuildCommand>(events::guild::DonateGuildEvent::EVENT_ID);
    addCommand<commands::guild::GetGuildSkillsCommand>(events::guild::GetGuildSkillsEvent::EVENT_ID);
    // The title and the office set just above are two requests with their own commands, so a
    // change to one leaves the other as it is.
    addCommand<commands::guild::GuildSetTitleCommand>(events::guild::GuildSetTitleEvent::EVENT_ID);
    addCommand<commands::guild::GuildExchangeCommand>(events::guild::GuildExchangeEvent::EVENT_ID);
    addCommand<commands::guild::GuildAwardCommand>(events::guild::GuildAwardEvent::EVENT_ID);
    addCommand<commands::guild::GuildAwardLogCommand>(events::guild::GuildAwardLogEvent::EVENT_ID);
    addCommand<commands::guild::GuildWorshipCommand>(events::guild::GuildWorshipEvent::EVENT_ID);
    addCommand<commands::guild::GuildWorshipInfoCommand>(events::guild::GuildWorshipInfoEvent::EVENT_ID);
    // The sender chooses between this donation and the ordinary one by the event it dispatches. No
    // check of the member's rank is made at this point, so the two must not be swapped.
    addCommand<commands::guild::ChairmanDonateGuildCommand>(events::guild::ChairmanDonateGuildEvent::EVENT_ID);
}

}  // namespace game::controls
