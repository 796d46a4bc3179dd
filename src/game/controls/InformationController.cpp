/*
 * Routes the mailbox module's requests to their commands. On construction it takes the dispatcher
 * of MN_INFORMATION and registers 21 pairs: five each for mail and reports, four for friends,
 * three each for the blacklist and the findings, and one for the guild mail. Each event id leads
 * to one command class, and the controller holds no mailbox data itself. The pairs are not sorted
 * by subject, so look through the whole list before adding one.
 */
#include "game/controls/InformationController.h"

#include "game/commands/guild/GuildSendMailsCommand.h"
#include "game/commands/information/finding/GetFindingDataCommand.h"
#include "game/commands/information/finding/GetFindingRewardCommand.h"
#include "game/commands/information/finding/ReportFindingCommand.h"
#include "game/commands/information/black/AddBlackCommand.h"
#include "game/commands/information/black/DeleteBlackCommand.h"
#include "game/commands/information/black/GetBlackListCommand.h"
#include "game/commands/information/friend/AcceptFriendCommand.h"
#include "game/commands/information/friend/DeleteFriendCommand.h"
#include "game/commands/information/friend/FriendRejectCommand.h"
#include "game/commands/information/friend/GetFriendsCommand.h"
#include "game/commands/information/mail/ArchiveMailCommand.h"
#include "game/commands/information/mail/DeleteMailCommand.h"
#include "game/commands/information/mail/GetMailListCommand.h"
#include "game/commands/information/mail/MailReadCurrentPageCommand.h"
#include "game/commands/information/mail/SendMailCommand.h"
#include "game/commands/information/report/ArchiveReportCommand.h"
#include "game/commands/information/report/DeleteReportCommand.h"
#include "game/commands/information/report/GetReportsCommand.h"
#include "game/commands/information/report/ReportReadCurrentPageCommand.h"
#include "game/commands/information/report/RewardReportCommand.h"
#include "game/common/Constants.h"
#include "game/mvc/control/MvcEventDispatcher.h"

namespace game::controls {

RT_DEFINE_CLASS(InformationController, "game.controls.InformationController") {}

InformationController::InformationController() {
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MN_INFORMATION);
    namespace cmd = commands::information;
    namespace ev = events::information;
    // The two aliases above shorten the paths while keeping the subject visible in each pair, as
    // in cmd::mail beside ev::mail. The namespace is friends although the directory is friend,
    // because friend is a reserved word in C++ and can't name a namespace.
    addCommand<cmd::friends::AcceptFriendCommand>(ev::friends::AcceptFriendEvent::EVENT_ID);
    addCommand<cmd::friends::GetFriendsCommand>(ev::friends::GetFriendsEvent::EVENT_ID);
    addCommand<cmd::mail::ArchiveMailCommand>(ev::mail::ArchiveMailEvent::EVENT_ID);
    addCommand<cmd::mail::DeleteMailCommand>(ev::mail::DeleteMailEvent::EVENT_ID);
    addCommand<cmd::report::GetReportsCommand>(ev::report::GetReportsEvent::EVENT_ID);
    addCommand<cmd::mail::GetMailListCommand>(ev::mail::GetMailListEvent::EVENT_ID);
    addCommand<cmd::mail::SendMailCommand>(ev::mail::SendMailEvent::EVENT_ID);
    addCommand<cmd::report::DeleteReportCommand>(ev::report::DeleteReportEvent::EVENT_ID);
    addCommand<cmd::report::ArchiveReportCommand>(ev::report::ArchiveReportEvent::EVENT_ID);
    addCommand<cmd::report::RewardReportCommand>(ev::report::RewardReportEvent::EVENT_ID);
    // The finding data, the finding report and the finding reward, which comes near the end of the
    // list, are independent requests. Fetching the data does not claim the reward.
    addCommand<cmd::finding::GetFindingDataCommand>(ev::finding::GetFindingDataEvent::EVENT_ID);
    addCommand<cmd::finding::ReportFindingCommand>(ev::finding::ReportFindingEvent::EVENT_ID);
    addCommand<cmd::friends::DeleteFriendCommand>(ev::friends::DeleteFriendEvent::EVENT_ID);
    addCommand<cmd::black::AddBlackCommand>(ev::black::AddBlackEvent::EVENT_ID);
    addCommand<cmd::black::DeleteBlackCommand>(ev::black::DeleteBlackEvent::EVENT_ID);
    addCommand<cmd::black::GetBlackListCommand>(ev::black::GetBlackListEvent::EVENT_ID);
    // The guild mail, which the mail writing panel sends to the whole guild.
    addCommand<commands::guild::GuildSendMailsCommand>(events::guild::GuildSendMailsEvent::EVENT_ID);
    // This pair and the next act on the current page of reports and of mails, and they are
    // answered on this channel. Callers must not send them on "main" expecting these registrations
    // to serve them.
    addCommand<cmd::report::ReportReadCurrentPageCommand>(ev::report::ReportReadCurrentPageEvent::EVENT_ID);
    addCommand<cmd::mail::MailReadCurrentPageCommand>(ev::mail::MailReadCurrentPageEvent::EVENT_ID);
    addCommand<cmd::finding::GetFindingRewardCommand>(ev::finding::GetFindingRewardEvent::EVENT_ID);
    // Rejecting a friend request has an id of its own, apart from accepting one and from deleting
    // an existing friend.
    addCommand<cmd::friends::FriendRejectCommand>(ev::friends::FriendRejectEvent::EVENT_ID);
}

}  // namespace game::controls
