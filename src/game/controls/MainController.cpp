/*
 * Builds the routing table of the channel "main": the constructor takes that channel's dispatcher
 * and then pairs event ids with command classes, one addCommand call per request. An event raised
 * on this channel with a listed id is handled by the command paired with it. The pairs hold no
 * state of their own, and each event class appears in the list once. Several features are split
 * between this table and a controller with its own channel, among them partners, shipyard, story
 * and tasks, so the channel a sender uses has to match the controller that lists the event.
 */
#include "game/controls/MainController.h"

#include "game/commands/assistent/AssistentGetGameByIdCommand.h"
#include "game/commands/assistent/AssistentGetGameChestsCommand.h"
#include "game/commands/assistent/AssistentGetGiftCardCommand.h"
#include "game/commands/assistent/AssistentTakeGameChestsCommand.h"
#include "game/commands/boss/HarborAttackBossCommand.h"
#include "game/commands/boss/HarborBossKillerRankCommand.h"
#include "game/commands/boss/HarborBossStageRewardCommand.h"
#include "game/commands/boss/HarborBossUpgradeBuffCommand.h"
#include "game/commands/common/UpdateCommand.h"
#include "game/commands/corps/CorpsAttackBossCommand.h"
#include "game/commands/corps/CorpsAttackRoleCommand.h"
#include "game/commands/corps/CorpsEnterCommand.h"
#include "game/commands/corps/CorpsPurchasePropsCommand.h"
#include "game/commands/corps/CorpsQuitCommand.h"
#include "game/commands/corps/CorpsUsePropsCommand.h"
#include "game/commands/discover/DiscoverGetHarborsCommand.h"
#include "game/commands/uncharted/EnterUnchartedCommand.h"
#include "game/commands/war/WarSceneCommands.h"
#include "game/commands/war/WarWatchCommand.h"
#include "game/commands/uncharted/GetGameUnchartedCommand.h"
#include "game/commands/uncharted/GetUnchartedEnterCommand.h"
#include "game/commands/discover/NavigateGetHarborsCommand.h"
#include "game/commands/exchange/ExchangeGetMarketCommand.h"
#include "game/commands/exchange/ExchangeGetShopCommand.h"
#include "game/commands/exchange/ExchangeShopPurchaseCommand.h"
#include "game/commands/exchange/ExchangeShopRefreshCommand.h"
#include "game/commands/fight/GetFightReportCommand.h"
#include "game/commands/guild/GuildBidCommand.h"
#include "game/commands/kuafu/KuafuCommands.h"
#include "game/commands/guild/GuildGetBidInfoCommand.h"
#include "game/commands/guild/GuildGetGamesCommand.h"
#include "game/commands/harbor/HarborGetCelebrateCommand.h"
#include "game/commands/harbor/HarborGetInfoCommand.h"
#include "game/commands/harbor/HarborGetNearbyCommand.h"
#include "game/commands/item/gift/ItemsGetDaysPacksCommand.h"
#include "game/commands/item/gift/ItemsTakeDaysPacksCommand.h"
#include "game/commands/item/gift/TakeGiftCommand.h"
#include "game/commands/item/item/GetEquipItemInfoCommand.h"
#include "game/commands/item/item/GetItemListCommand.h"
#include "game/commands/login/LoginFCMCommand.h"
#include "game/commands/login/LoginGetLoginInfoCommand.h"
#include "game/commands/login/LoginSigninCommand.h"
#include "game/commands/partners/GetOtherRolePartnersCommand.h"
#include "game/commands/partners/GetPartnerInfoCommand.h"
#include "game/commands/partners/PartnerDismissCommand.h"
#include "game/commands/role/ClearCDCommand.h"
#include "game/commands/role/CoinsPurchaseCommand.h"
#include "game/commands/role/CoinsStarCommand.h"
#include "game/commands/role/GetCDListCommand.h"
#include "game/commands/role/GetCoinsInfoCommand.h"
#include "game/commands/role/GetOtherRoleInfoCommand.h"
#include "game/commands/role/GetTokenInfoCommand.h"
#include "game/commands/role/PurchaseCDQueueCommand.h"
#include "game/commands/role/PurchaseTokenCommand.h"
#include "game/commands/role/RoleChangeNameEventCommand.h"
#include "game/commands/role/RoleGetFormationEventCommand.h"
#include "game/commands/fleet/FleetGetGoldenBoatCommand.h"
#include "game/commands/fleet/FleetGetShipInfoCommand.h"
#include "game/commands/fleet/FleetTakeGoldenBoatCommand.h"
#include "game/commands/fleet/FleetTakeGoldenEquipCommand.h"
#include "game/commands/fleet/SellEquipActivityCommand.h"
#include "game/commands/fleet/enhance/EnhanceExpCommand.h"
#include "game/commands/fleet/equipment/GetShipCommand.h"
#include "game/commands/role/RoleGetInfoCommand.h"
#include "game/commands/role/RolePurchaseVipCommand.h"
#include "game/commands/role/RolePurchaseVipDialogCommand.h"
#include "game/commands/shipyard/ShipSellCommand.h"
#include "game/commands/story/GetStoryCommand.h"
#include "game/commands/story/TakeBuyChestCommand.h"
#include "game/commands/story/TakeStoryChestCommand.h"
#include "game/common/Constants.h"
#include "game/events/assistent/AssistentGetGameByIdEvent.h"
#include "game/events/assistent/AssistentGetGameChestsEvent.h"
#include "game/events/assistent/AssistentTakeGameChestsEvent.h"
#include "game/events/boss/HarborAttackBossEvent.h"
#include "game/events/boss/HarborBossKillerRankEvent.h"
#include "game/events/boss/HarborBossStageRewardEvent.h"
#include "game/events/boss/HarborBossUpgradeBuffEvent.h"
#include "game/events/common/UpdateEvent.h"
#include "game/events/fight/GetFightReportEvent.h"
#include "game/commands/fleet/spirit/SpiritConversionCommand.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/commands/information/friend/InviteFriendCommand.h"
#include "game/commands/information/mail/GetMailInfoCommand.h"
#include "game/commands/information/report/GetReportInfoCommand.h"
#include "game/commands/task/GiveUpFeedRewardCommand.h"
#include "game/commands/task/ShareTaskFeedCommand.h"
#include "game/commands/task/daily/GetDailyTaskListCommand.h"

namespace game::controls {

// Counterpart of the RT_CLASS line in the header. The string is the class's namespace and name
// written with dots, so a rename or a move to another namespace has to change it as well.
RT_DEFINE_CLASS(MainController, "game.controls.MainController") {}

// All the work happens at construction. A new request needs the include of its command and one
// addCommand line below; the event id and the command class are matched by hand, and nothing on
// the line itself shows that a pair belongs together, so check both names when copying a line.
MainController::MainController() {
    // The channel is chosen before the first addCommand, the order every controller here with
    // commands follows. Keep it at the top of the constructor, so that the registrations come
    // after the dispatcher is set.
    eventDispatcher = mvc::control::MvcEventDispatcher::getInstance(common::Constants::MAIN);
    // The one registration in this controller that passes a second argument. All the others leave
    // it out, so keep the explicit false when moving or copying this line.
    addCommand<commands::common::UpdateCommand>(events::common::UpdateEvent::EVENT_ID, false);

    // The sign-in, the login information and the real-name registration.
    addCommand<commands::login::LoginSigninCommand>(events::login::LoginSigninEvent::EVENT_ID);
    // The login event types have no include of their own in this file and arrive through the
    // headers of their commands. The same holds for many events below, so removing an event
    // include from a command header can break this file.
    addCommand<commands::login::LoginGetLoginInfoCommand>(events::login::LoginGetLoginInfoEvent::EVENT_ID);
    addCommand<commands::login::LoginFCMCommand>(events::login::LoginFCMEvent::EVENT_ID);

    // The role requests.
    addCommand<commands::role::RoleGetInfoCommand>(events::role::RoleGetInfoEvent::EVENT_ID);
    // The six corps requests, from entering to quitting, sit inside the role group but have their
    // own namespaces. They are listed on this channel together, so the whole sequence of entering,
    // fighting, buying or using props and leaving is raised on "main".
    addCommand<commands::corps::CorpsEnterCommand>(events::corps::CorpsEnterEvent::EVENT_ID);
    addCommand<commands::corps::CorpsAttackBossCommand>(events::corps::CorpsAttackBossEvent::EVENT_ID);
    addCommand<commands::corps::CorpsAttackRoleCommand>(events::corps::CorpsAttackRoleEvent::EVENT_ID);
    addCommand<commands::corps::CorpsUsePropsCommand>(events::corps::CorpsUsePropsEvent::EVENT_ID);
    addCommand<commands::corps::CorpsPurchasePropsCommand>(events::corps::CorpsPurchasePropsEvent::EVENT_ID);
    addCommand<commands::corps::CorpsQuitCommand>(events::corps::CorpsQuitEvent::EVENT_ID);
    // Asks about another player, unlike RoleGetInfoEvent above. The matching request for that
    // player's partners, GetOtherRolePartnersEvent, is registered further down with the partners.
    addCommand<commands::role::GetOtherRoleInfoCommand>(events::role::GetOtherRoleInfoEvent::EVENT_ID);
    // The CD requests are not adjacent: clearing is here, while the queue purchase and the list
    // follow after the token and coin lines. A change to how they are routed has to cover all
    // three.
    addCommand<commands::role::ClearCDCommand>(events::role::ClearCDEvent::EVENT_ID);
    addCommand<commands::role::PurchaseTokenCommand>(events::role::PurchaseTokenEvent::EVENT_ID);
    // Coins have three separate events, for the information, the purchase and the star request.
    // The last one follows the CD lines.
    addCommand<commands::role::GetCoinsInfoCommand>(events::role::GetCoinsInfoEvent::EVENT_ID);
    addCommand<commands::role::CoinsPurchaseCommand>(events::role::CoinsPurchaseEvent::EVENT_ID);
    addCommand<commands::role::PurchaseCDQueueCommand>(events::role::PurchaseCDQueueEvent::EVENT_ID);
    addCommand<commands::role::GetCDListCommand>(events::role::GetCDListEvent::EVENT_ID);
    addCommand<commands::role::CoinsStarCommand>(events::role::CoinsStarEvent::EVENT_ID);
    // This command and RoleGetFormationEventCommand below carry "Event" inside the command's name.
    // The template argument is still the command class and the id still comes from the class
    // without the "Command" ending.
    addCommand<commands::role::RoleChangeNameEventCommand>(events::role::RoleChangeNameEvent::EVENT_ID);
    addCommand<commands::role::GetTokenInfoCommand>(events::role::GetTokenInfoEvent::EVENT_ID);
    addCommand<commands::role::RoleGetFormationEventCommand>(events::role::RoleGetFormationEvent::EVENT_ID);
    // Two events with nearly the same name: this one is the VIP purchase, the next one belongs to
    // its dialog. Each has its own command, so a sender that picks the wrong event reaches the
    // other command.
    addCommand<commands::role::RolePurchaseVipCommand>(events::role::RolePurchaseVipEvent::EVENT_ID);
    addCommand<commands::role::RolePurchaseVipDialogCommand>(events::role::RolePurchaseVipDialogEvent::EVENT_ID);
    // Gift and day pack requests live in the namespace item::gift, the two after them in
    // item::item. The doubled "item" is the real namespace, not a slip, and it appears on both the
    // command and the event side.
    addCommand<commands::item::gift::TakeGiftCommand>(events::item::gift::TakeGiftEvent::EVENT_ID);
    addCommand<commands::item::gift::ItemsGetDaysPacksCommand>(events::item::gift::ItemsGetDaysPacksEvent::EVENT_ID);
    addCommand<commands::item::gift::ItemsTakeDaysPacksCommand>(events::item::gift::ItemsTakeDaysPacksEvent::EVENT_ID);
    addCommand<commands::item::item::GetItemListCommand>(events::item::item::GetItemListEvent::EVENT_ID);
    addCommand<commands::item::item::GetEquipItemInfoCommand>(events::item::item::GetEquipItemInfoEvent::EVENT_ID);

    // The harbour requests.
    addCommand<commands::harbor::HarborGetInfoCommand>(events::harbor::HarborGetInfoEvent::EVENT_ID);
    addCommand<commands::harbor::HarborGetNearbyCommand>(events::harbor::HarborGetNearbyEvent::EVENT_ID);
    // The names differ here: the command has "Get" in it, the event is plain HarborCelebrateEvent.
    // A search for the event by the command's name finds nothing.
    addCommand<commands::harbor::HarborGetCelebrateCommand>(events::harbor::HarborCelebrateEvent::EVENT_ID);
    // The discovered harbours of the fleet's region.
    addCommand<commands::discover::DiscoverGetHarborsCommand>(events::discover::DiscoverGetHarborsEvent::EVENT_ID);
    // GetUnchartedEnterEvent and EnterUnchartedEvent are different requests with the same words in
    // another order. Each goes to the command whose name has the same order.
    addCommand<commands::uncharted::GetUnchartedEnterCommand>(events::uncharted::GetUnchartedEnterEvent::EVENT_ID);
    addCommand<commands::uncharted::EnterUnchartedCommand>(events::uncharted::EnterUnchartedEvent::EVENT_ID);
    addCommand<commands::uncharted::GetGameUnchartedCommand>(events::uncharted::GetGameUnchartedEvent::EVENT_ID);
    // Despite its name this request belongs to the discover namespace and to "main", not to
    // NavigateController. It therefore does not depend on the navigation screen having been built,
    // as the voyages do.
    addCommand<commands::discover::NavigateGetHarborsCommand>(events::discover::NavigateGetHarborsEvent::EVENT_ID);
    // The attack on the harbour boss stands apart from the other three boss requests, the killer
    // rank, the buff upgrade and the stage reward, which come after the gift card line.
    addCommand<commands::boss::HarborAttackBossCommand>(events::boss::HarborAttackBossEvent::EVENT_ID);
    // The world games refreshed and the chest activity's offer.
    addCommand<commands::assistent::AssistentGetGameByIdCommand>(events::assistent::AssistentGetGameByIdEvent::EVENT_ID);
    // Reading the chest offer and taking from it are two events, as with the golden boat below:
    // the Get event fetches and the Take event claims.
    addCommand<commands::assistent::AssistentGetGameChestsCommand>(
        events::assistent::AssistentGetGameChestsEvent::EVENT_ID);
    addCommand<commands::assistent::AssistentTakeGameChestsCommand>(
        events::assistent::AssistentTakeGameChestsEvent::EVENT_ID);
    // The golden boat offer and the golden equipment sale (the column's icons ask before any panel exists).
    addCommand<commands::fleet::FleetGetGoldenBoatCommand>(events::fleet::FleetGetGoldenBoatEvent::EVENT_ID);
    addCommand<commands::fleet::FleetTakeGoldenBoatCommand>(events::fleet::FleetTakeGoldenBoatEvent::EVENT_ID);
    // The fetch of the golden equipment sale is handled by SellEquipActivityCommand, whose name
    // does not follow its event FleetGetGoldenEquipEvent. The claim on the next line uses matching
    // names again.
    addCommand<commands::fleet::SellEquipActivityCommand>(events::fleet::FleetGetGoldenEquipEvent::EVENT_ID);
    addCommand<commands::fleet::FleetTakeGoldenEquipCommand>(events::fleet::FleetTakeGoldenEquipEvent::EVENT_ID);
    // The gift card request shares the assistent namespace with the games and chests above, though
    // it is listed after the golden offers.
    addCommand<commands::assistent::AssistentGetGiftCardCommand>(events::assistent::AssistentGetGiftCardEvent::EVENT_ID);
    addCommand<commands::boss::HarborBossKillerRankCommand>(events::boss::HarborBossKillerRankEvent::EVENT_ID);
    addCommand<commands::boss::HarborBossUpgradeBuffCommand>(events::boss::HarborBossUpgradeBuffEvent::EVENT_ID);
    addCommand<commands::boss::HarborBossStageRewardCommand>(events::boss::HarborBossStageRewardEvent::EVENT_ID);
    // Fetches a fight report by its own event. GetReportInfoEvent, near the mail requests, and
    // KuafuGetReportEvent, near the end, are separate requests with separate commands.
    addCommand<commands::fight::GetFightReportCommand>(events::fight::GetFightReportEvent::EVENT_ID);
    addCommand<commands::fleet::FleetGetShipInfoCommand>(events::fleet::FleetGetShipInfoEvent::EVENT_ID);
    addCommand<commands::fleet::enhance::EnhanceExpCommand>(events::fleet::enhance::EnhanceExpEvent::EVENT_ID);
    addCommand<commands::fleet::equipment::GetShipCommand>(events::fleet::equipment::GetShipEvent::EVENT_ID);
    // These three partner requests are kept on "main", so they are served even when the partners
    // window, which creates PartnersController, has not been opened yet.
    addCommand<commands::partners::GetPartnerInfoCommand>(events::partners::GetPartnerInfoEvent::EVENT_ID);
    addCommand<commands::partners::PartnerDismissCommand>(events::partners::PartnerDismissEvent::EVENT_ID);
    addCommand<commands::partners::GetOtherRolePartnersCommand>(events::partners::GetOtherRolePartnersEvent::EVENT_ID);

    // The market trends and the shop (which works without the exchange window).
    addCommand<commands::exchange::ExchangeGetMarketCommand>(events::exchange::ExchangeGetMarketEvent::EVENT_ID);
    // Loading, refreshing and buying are three events of the same shop. The market trends above
    // have their own event, so refreshing the shop through its event does not raise the market
    // request.
    addCommand<commands::exchange::ExchangeGetShopCommand>(events::exchange::ExchangeGetShopEvent::EVENT_ID);
    addCommand<commands::exchange::ExchangeShopRefreshCommand>(events::exchange::ExchangeShopRefreshEvent::EVENT_ID);
    addCommand<commands::exchange::ExchangeShopPurchaseCommand>(events::exchange::ExchangeShopPurchaseEvent::EVENT_ID);
    // The sale's event is in the namespace shipbuilding, next to the buying event that
    // ShipyardController registers on its own channel. Selling is raised on "main" and buying on
    // MN_SHIPYARD, although the two event classes are neighbours.
    addCommand<commands::shipyard::ShipSellCommand>(events::shipyard::shipbuilding::ShipSellEvent::EVENT_ID);

    // The story's forts and its two chests.
    addCommand<commands::story::GetStoryCommand>(events::story::GetStoryEvent::EVENT_ID);
    // Only the fort data and the chests are on this channel. The story battles go to
    // StoryController and the list states to StoryWindowController, each with a channel of its
    // own.
    addCommand<commands::story::TakeBuyChestCommand>(events::story::TakeBuyChestEvent::EVENT_ID);
    addCommand<commands::story::TakeStoryChestCommand>(events::story::TakeStoryChestEvent::EVENT_ID);
    // The guild battle's schedule, bidding figures and bids (sent from the HUD's activity column).
    addCommand<commands::guild::GuildGetGamesCommand>(events::guild::GuildGetGamesEvent::EVENT_ID);
    // The bidding figures and the bid itself are separate events, so sending a bid does not raise
    // the request for the figures.
    addCommand<commands::guild::GuildGetBidInfoCommand>(events::guild::GuildGetBidInfoEvent::EVENT_ID);
    addCommand<commands::guild::GuildBidCommand>(events::guild::GuildBidEvent::EVENT_ID);
    addCommand<commands::fleet::spirit::SpiritConversionCommand>(events::fleet::spirit::SpiritConversionEvent::EVENT_ID);
    // The mailbox's reading of one mail or report and the friend invitation, which the chat, the
    // guild rows, the ranking profile and the chest opening send too.
    addCommand<commands::information::mail::GetMailInfoCommand>(events::information::mail::GetMailInfoEvent::EVENT_ID);
    // The command's header lies in a folder named "friend", but the namespace is "friends" for
    // both the command and the event.
    addCommand<commands::information::friends::InviteFriendCommand>(
        events::information::friends::InviteFriendEvent::EVENT_ID);
    addCommand<commands::information::report::GetReportInfoCommand>(
        events::information::report::GetReportInfoEvent::EVENT_ID);
    // The task feed reward (the web page bridge and the feed panel) and the daily list fetch,
    // which the daily tab and the game-wide refresh send.
    addCommand<commands::task::ShareTaskFeedCommand>(events::task::ShareTaskFeedEvent::EVENT_ID);
    // Giving up the feed reward has its own event and command beside the sharing one. Both belong
    // to commands::task directly, while the daily list below is one namespace deeper.
    addCommand<commands::task::GiveUpFeedRewardCommand>(events::task::GiveUpFeedRewardEvent::EVENT_ID);
    // Only the fetch of the daily list is here. Accepting, cancelling and refreshing daily tasks
    // are registered by TaskController on MN_TASK, so a sender dealing with daily tasks has to
    // pick the channel by the request.
    addCommand<commands::task::daily::GetDailyTaskListCommand>(events::task::daily::GetDailyTaskListEvent::EVENT_ID);
    // Watching a finished harbour war, from the war log, the HUD's war icon and the war scene.
    addCommand<commands::war::WarWatchCommand>(events::war::WarWatchEvent::EVENT_ID);
    // The participation icon's request, which opens the war scene.
    addCommand<commands::war::WarParticipateDataCommand>(events::war::WarParticipateDataEvent::EVENT_ID);
    // The cross-server contest: sign-up, line-up, bracket, results, guesses, reports and a past
    // bracket (the champion window's requests are on its own channel, KuafuShopController).
    addCommand<commands::kuafu::KuafuSignUpInfoCommand>(events::kuafu::KuafuSignUpInfoEvent::EVENT_ID);
    // The sign-up is sent with KuafuSignUpSendEvent, while KuafuSignUpInfoEvent above only asks
    // for the information. The command's name lacks the "Send".
    addCommand<commands::kuafu::KuafuSignUpCommand>(events::kuafu::KuafuSignUpSendEvent::EVENT_ID);
    addCommand<commands::kuafu::KuafuResignCommand>(events::kuafu::KuafuResignEvent::EVENT_ID);
    addCommand<commands::kuafu::KuafuBillboardCommand>(events::kuafu::KuafuBillboardEvent::EVENT_ID);
    addCommand<commands::kuafu::KuafuResultCommand>(events::kuafu::KuafuResultEvent::EVENT_ID);
    // A guess is registered under the name "Vote"; the bracket two lines above goes by
    // "Billboard".
    addCommand<commands::kuafu::KuafuVoteCommand>(events::kuafu::KuafuVoteEvent::EVENT_ID);
    addCommand<commands::kuafu::KuafuGetReportCommand>(events::kuafu::KuafuGetReportEvent::EVENT_ID);
    addCommand<commands::kuafu::KuafuGetHistoryCommand>(events::kuafu::KuafuGetHistoryEvent::EVENT_ID);
}

}  // namespace game::controls
