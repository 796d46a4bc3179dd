#pragma once
// The names of the features' classes (namespace game::module) that headers mention
// without needing the definition (a reference, a pointer, an rt::Ref). A header includes this
// instead of declaring such names itself; a name a header needs is added here, in its namespace.

namespace game::module {
class IModule;
class IWindow;
class SinglePanel1;
class TipBg;
}  // namespace game::module
namespace game::module::achievement {
class IAchievement;
}  // namespace game::module::achievement
namespace game::module::arena {
class IArena;
}  // namespace game::module::arena
namespace game::module::assistent {
class IAssistent;
}  // namespace game::module::assistent
namespace game::module::autotrade {
class IAutoTrade;
class IAutoTradeWindow;
}  // namespace game::module::autotrade
namespace game::module::church {
class AddtionTab;
class BlessTab;
class FragmentComposeTab;
class IChurch;
}  // namespace game::module::church
namespace game::module::corps {
class ICorps;
}  // namespace game::module::corps
namespace game::module::corsair {
class ICorsair;
}  // namespace game::module::corsair
namespace game::module::createRole {
class ICreateRole;
}  // namespace game::module::createRole
namespace game::module::discover {
class IDiscover;
}  // namespace game::module::discover
namespace game::module::exchange {
class IExchange;
}  // namespace game::module::exchange
namespace game::module::exchange::exchange {
class GoodsBox;
class ShipGoodsBox;
}  // namespace game::module::exchange::exchange
namespace game::module::feature {
class FeatureBasic;
}  // namespace game::module::feature
namespace game::module::fight {
class IFight;
}  // namespace game::module::fight
namespace game::module::fight::ship {
class Ship;
}  // namespace game::module::fight::ship
namespace game::module::fleet {
class IFleet;
}  // namespace game::module::fleet
namespace game::module::fleet::captain {
class CaptainItem;
}  // namespace game::module::fleet::captain
namespace game::module::fleet::equipment {
class EquipmentPlace;
}  // namespace game::module::fleet::equipment
namespace game::module::gameUI {
class FCMToolTip;
class IGameUI;
class MagicTipPanel;
class PeeragesUpdatePanel;
class ShipSpaceItem;
class StartNumberScript;
}  // namespace game::module::gameUI
namespace game::module::gameUI::bg {
class TitleBg;
}  // namespace game::module::gameUI::bg
namespace game::module::gameUI::cdList {
class CDList;
class CdlistItem;
}  // namespace game::module::gameUI::cdList
namespace game::module::gameUI::chatnew {
class ChatNew;
class ChatUserOptionTipPanel;
class IChat;
}  // namespace game::module::gameUI::chatnew
namespace game::module::gameUI::chatnew::notify {
class ISystemNotify;
class SystemNotify;
}  // namespace game::module::gameUI::chatnew::notify
namespace game::module::gameUI::chatnew::textGo {
class ITextGo;
class TextGo;
}  // namespace game::module::gameUI::chatnew::textGo
namespace game::module::gameUI::worldActivity::activity {
class ActivityList;
}  // namespace game::module::gameUI::worldActivity::activity
namespace game::module::gameUI::worldActivity::boss {
class BossActivity;
class BossBattleArena;
class BossInfo;
class IBossBattleArena;
class IBossInfo;
}  // namespace game::module::gameUI::worldActivity::boss
namespace game::module::gameUI::worldActivity::guildBattle {
class GuildBattle;
class GuildBattleBid;
}  // namespace game::module::gameUI::worldActivity::guildBattle
namespace game::module::gameUI::worldActivity::popular {
class IPopular;
}  // namespace game::module::gameUI::worldActivity::popular
namespace game::module::gameUI::worldActivity::qq {
class QQDailyGift;
class QQInvite;
class QQNewGift;
}  // namespace game::module::gameUI::worldActivity::qq
namespace game::module::governor {
class IGovernor;
}  // namespace game::module::governor
namespace game::module::guide {
class IGuide;
class IGuideArrow;
}  // namespace game::module::guide
namespace game::module::guild {
class IGuild;
}  // namespace game::module::guild
namespace game::module::information {
class IInformation;
}  // namespace game::module::information
namespace game::module::information::friends {
class FriendTab;
}  // namespace game::module::information::friends
namespace game::module::information::mail {
class MailTab;
}  // namespace game::module::information::mail
namespace game::module::information::report {
class ReportTab;
}  // namespace game::module::information::report
namespace game::module::inn {
class IInn;
class RewardSprite;
}  // namespace game::module::inn
namespace game::module::item {
class EquipmentItem;
class IItem;
class ItemList;
}  // namespace game::module::item
namespace game::module::kuafushop {
class IKuafuShop;
}  // namespace game::module::kuafushop
namespace game::module::mainCity {
class IMainCity;
}  // namespace game::module::mainCity
namespace game::module::mainHarbor {
class IMainHarbor;
class NavigateShipSprite;
class ShipSprite;
}  // namespace game::module::mainHarbor
namespace game::module::monitor {
class IMonitorWindow;
}  // namespace game::module::monitor
namespace game::module::navigate {
class HarborPointMC;
class INavigate;
}  // namespace game::module::navigate
namespace game::module::partners {
class IPartners;
}  // namespace game::module::partners
namespace game::module::rank {
class RoleRankTab;
}  // namespace game::module::rank
namespace game::module::shipyard {
class IShipyard;
struct ShipDetailDisplay;
class ShipItem;
}  // namespace game::module::shipyard
namespace game::module::skills {
class ISkills;
}  // namespace game::module::skills
namespace game::module::story {
class IStory;
class StoryTab;
}  // namespace game::module::story
namespace game::module::storyWindow {
class IStoryWindow;
}  // namespace game::module::storyWindow
namespace game::module::task {
class DailyTaskTab;
class ITask;
class MainTaskTab;
class ProfessionTaskTab;
}  // namespace game::module::task
namespace game::module::uncharted {
class IUncharted;
}  // namespace game::module::uncharted
namespace game::module::war {
class IWar;
}  // namespace game::module::war
namespace game::module::world {
class WorldManager;
}  // namespace game::module::world
