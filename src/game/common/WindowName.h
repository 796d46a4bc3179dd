/*
 * Gives the user interface one shared vocabulary of names and a way from a tab back to its window.
 * The names are compile-time texts that can be used before any instance exists; the lookup needs
 * the instance, whose private map answers it. All names live in one flat space: a tab's text does
 * not have to mention its window, so it must be unique across the whole class and not just inside
 * that window. A new tab therefore touches three places: its constant, the list returned by all()
 * and the map.
 */
#pragma once
// The names of the windows, of the tabs inside tabbed windows and of a number of stand-alone
// panels and views: the panel names the UI manager opens, closes and remembers, the tab button
// names of tabbed windows, the view keys of gated tabs (FeatureData), and link and guide
// targets. Upper and lower case count ("ReplyMailWindow", "BargirlTab" stand as they are).
//
//   auto window = WindowName::getInstance()->getWindowNameByTabName(WindowName::FLEET_FORMATION_TAB);
//   // "fleetWindow"; null for a name that is no tab of a window
//
// The one instance holds the tab-to-window table, filled once when it is made; the constants
// are read without it.
#include <array>
#include <map>

#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::common {

// Only the tab lookup needs an object. It is a const operation over a table filled at
// construction, so asking for a name, known or unknown, leaves the instance as it was.
class WindowName : public rt::Object, public rt::Singleton<WindowName> {
    RT_CLASS(WindowName, rt::Object)
public:
    // These constants are plain char16_t pointers, so == between two of them compares addresses,
    // not letters. Wrap at least one side in rt::String when the text itself has to be compared,
    // for example against a name that arrived at run time.
    static constexpr const char16_t* DISCOVER_TREASUREMAPCERTAIN_PANEL = u"discoverTreasureMapCertainPanel";
    static constexpr const char16_t* SUPPLY_COINS_WINDOW = u"supplyCoinsWindow";
    static constexpr const char16_t* SUPPLY_STAR_PANEL = u"supplyStarPanel";
    static constexpr const char16_t* AUTO_SETTING_WINDOW = u"autoSettingWindow";
    static constexpr const char16_t* DISCOVER_NEWHARBOR_PANEL = u"discoverNewHarborPanel";
    static constexpr const char16_t* SHIP_DETAIL_WINDOW = u"shipDetailWindow";
    static constexpr const char16_t* TREASURE_MAP_WINDOW = u"treasureMapWindow";
    static constexpr const char16_t* ARENA_WINDOW = u"arenaWindow";
    static constexpr const char16_t* ARENA_ARENA_TAB = u"arenaTab";
    static constexpr const char16_t* ARENA_ARENA_RANKINFO_PANEL = u"arenaRankInfoPanel";
    static constexpr const char16_t* FLEET_WINDOW = u"fleetWindow";
    // The constant's prefix names the window but the text drops it: this is just "formationTab".
    // That claims the word for the whole class, which is why the skills window's tab of the same
    // kind has the text "skillFormationTab". Giving both the same text would leave one map key for
    // two windows, and one of them could no longer be found.
    static constexpr const char16_t* FLEET_FORMATION_TAB = u"formationTab";
    static constexpr const char16_t* FLEET_ENHANCE_TAB = u"enhanceTab";
    static constexpr const char16_t* FLEET_EQUIPMENT_TAB = u"equipmentTab";
    static constexpr const char16_t* FLEET_CAPTAIN_TAB = u"captainTab";
    static constexpr const char16_t* FLEET_SPIRIT_TAB = u"spiritTab";
    static constexpr const char16_t* FLEET_DIVINATION_PANEL = u"divinationPanel";
    static constexpr const char16_t* VI_PPANEL_WINDOW = u"vipPanelWindow";
    static constexpr const char16_t* STORED_PANEL = u"storedPanel";
    static constexpr const char16_t* INFORMATION_WINDOW = u"informationWindow";
    static constexpr const char16_t* INFORMATION_REPORT_TAB = u"reportTab";
    static constexpr const char16_t* INFORMATION_FRIEND_TAB = u"friendTab";
    static constexpr const char16_t* INFORMATION_MAIL_TAB = u"mailTab";
    static constexpr const char16_t* INFORMATION_REPLYMAIL_WINDOW = u"ReplyMailWindow";
    static constexpr const char16_t* INFORMATION_REPORTINFO_WINDOW = u"ReportInfoWindow";
    static constexpr const char16_t* INFORMATION_MAILINFO_WINDOW = u"MailInfoWindow";
    static constexpr const char16_t* INN_WINDOW = u"innWindow";
    static constexpr const char16_t* INN_SAILORS_TAB = u"sailorsTab";
    static constexpr const char16_t* INN_PARTNER_TAB = u"partnerTab";
    static constexpr const char16_t* INN_BARGIRL_TAB = u"BargirlTab";
    static constexpr const char16_t* INN_BARGIRL_FAVORITE_INFOR_PANEL = u"FavoriteInforPanel";
    static constexpr const char16_t* ITEM_WINDOW = u"itemWindow";
    static constexpr const char16_t* ITEM_ITEMS_TAB = u"itemsTab";
    static constexpr const char16_t* ITEM_STRENGTHEN_TAB = u"strengthenTab";
    static constexpr const char16_t* ITEM_SYNTHETIC_TAB = u"syntheticTab";
    // The text says "equipInheritTab" where the constant says only INHERIT. The shipyard has an
    // inherit tab too, "shipInheritTab", and the qualifying word keeps the two keys apart.
    static constexpr const char16_t* ITEM_INHERIT_TAB = u"equipInheritTab";
    static constexpr const char16_t* PARTNERS_WINDOW = u"partnersWindow";
    static constexpr const char16_t* PARTNERS_POST_TAB = u"postTab";
    static constexpr const char16_t* PARTNERS_TRAINING_TAB = u"trainingTab";
    static constexpr const char16_t* APP_CHANGE_IDPANEL = u"appChangeIdPanel";
    static constexpr const char16_t* APP_GOTOWEBGAMEPANEL = u"appGotoWebgamePanel";
    static constexpr const char16_t* RANK_ROLEINFO = u"rankRoleInfo";
    static constexpr const char16_t* RANK_ROLE_TAB = u"roleRankTab";
    static constexpr const char16_t* SHIPYARD_WINDOW = u"shipyardWindow";
    static constexpr const char16_t* SHIPYARD_SHIP_BUILDING_TAB = u"shipBuildingTab";
    static constexpr const char16_t* SHIPYARD_SHIP_REFORM_TAB = u"shipReformTab";
    static constexpr const char16_t* SHIPYARD_SHIP_INHERIT_TAB = u"shipInheritTab";
    static constexpr const char16_t* SHIPYARD_SHIP_CREATE_TAB = u"shipCreateTab";
    // Differs from SHIP_DETAIL_WINDOW ("shipDetailWindow") only in the ending. The two are
    // separate names, so passing one where the other is expected fails to match rather than
    // falling back.
    static constexpr const char16_t* SHIPYARD_SHIP_DETAIL_TAB = u"shipDetailTab";
    static constexpr const char16_t* SHIPYARD_SHIP_REFORM_SPACESWINDOW = u"SpacesWindow";
    static constexpr const char16_t* SKILLS_WINDOW = u"skillsWindow";
    static constexpr const char16_t* SKILLS_NAVIGATION_TAB = u"navigationTab";
    static constexpr const char16_t* SKILLS_TRADE_TAB = u"tradeTab";
    static constexpr const char16_t* SKILLS_BATTLE_TAB = u"battleTab";
    static constexpr const char16_t* SKILLS_COMMANDER_TAB = u"commanderTab";
    static constexpr const char16_t* SKILLS_FORMATION_TAB = u"skillFormationTab";
    static constexpr const char16_t* STORY_WINDOW = u"storyWindow";
    static constexpr const char16_t* STORY_TAB = u"storyTab";
    static constexpr const char16_t* STORY_SUB_TAB = u"storySubTab";
    static constexpr const char16_t* STORY_RAIDERINFOR_PANEL = u"storyRaiderInforPanel";
    static constexpr const char16_t* TASK_WINDOW = u"taskWindow";
    static constexpr const char16_t* TASK_LIST_PANEL = u"taskListPanel";
    static constexpr const char16_t* TASK_MAIN_TAB = u"mainTaskTab";
    static constexpr const char16_t* TASK_DAILY_TAB = u"dailyTaskTab";
    static constexpr const char16_t* TASK_PROFESSION_TAB = u"professionTaskTab";
    static constexpr const char16_t* PEERAGES_UPDATE_PANEL = u"peeragesUpdatePanel";
    static constexpr const char16_t* GUILD_WINDOW = u"guildWindow";
    static constexpr const char16_t* GUILD_LIST_TAB = u"guildListTab";
    static constexpr const char16_t* GUILD_INFO_TAB = u"guildInfoTab";
    static constexpr const char16_t* GUILD_SKILL_TAB = u"guildSkillTab";
    static constexpr const char16_t* GUILD_MEMBER_LIST_TAB = u"guildMemberListTab";
    static constexpr const char16_t* GUILD_REQUEST_MEMBER_LIST_TAB = u"guildRequestMemberListTab";
    static constexpr const char16_t* GUILD_EXCHANGE_TAB = u"guildExchangeTab";
    static constexpr const char16_t* ACHIEVEMENT_WINDOW = u"achievementWindow";
    static constexpr const char16_t* ACHIEVEMENT_FINDING_TAB = u"findingTab";
    // Carries "Achievement" in its text because the fleet window already uses "equipmentTab" for
    // FLEET_EQUIPMENT_TAB. The ship, title and other tabs below follow the same pattern.
    static constexpr const char16_t* ACHIEVEMENT_EQUIPMENT_TAB = u"equipAchievementTab";
    static constexpr const char16_t* ACHIEVEMENT_SHIP_TAB = u"shipAchievementTab";
    static constexpr const char16_t* ACHIEVEMENT_TITLE_TAB = u"titleAchievementTab";
    static constexpr const char16_t* ACHIEVEMENT_OTHER_TAB = u"otherAchievementTab";
    static constexpr const char16_t* UNCHARTED_WINDOW = u"unchartedWindow";
    static constexpr const char16_t* UNCHARTED_TAB = u"unchartedTab";
    static constexpr const char16_t* UNCHARTED_SUB_TAB = u"unchartedSubTab";
    static constexpr const char16_t* UNCHARTED_HARVEST = u"unchartedHarvest";
    // The texts of this constant and the next two do not end in "Window", although the constants
    // do. Code must not decide whether a name is a window, tab or panel by looking at its ending;
    // compare with the constant instead.
    static constexpr const char16_t* GUILD_CREATEGUILD_WINDOW = u"guildCreateDuild";
    static constexpr const char16_t* GUILD_APPLYGUILD_WINDOW = u"guildApplyGuild";
    static constexpr const char16_t* GUILD_MEMBERINFO_WINDOW = u"guildMemberInfo";
    static constexpr const char16_t* CHURCH_WINDOW = u"churchWindow";
    static constexpr const char16_t* CHURCH_RELIEF_TAB = u"reliefTab";
    static constexpr const char16_t* CHURCH_BLESS_TAB = u"blessTab";
    static constexpr const char16_t* CHURCH_ADDTION_TAB = u"addtionTab";
    static constexpr const char16_t* CHURCH_FRAGMENT_EXCHANGE_TAB = u"fragmentTab";
    static constexpr const char16_t* EXCHANGE_WINDOW = u"exchangeWindow";
    static constexpr const char16_t* EXCHANGE_TAB = u"exchangeTab";
    static constexpr const char16_t* EXCHANGE_POPULARS_TAB = u"popularsTab";
    static constexpr const char16_t* EXCHANGE_INFORMATION_TAB = u"exchangeInformationTab";
    static constexpr const char16_t* EXCHANGE_MARKET_TAB = u"exchangeMarketTab";
    static constexpr const char16_t* EXCHANGE_SHOP_PANEL = u"exchangeShopPanel";
    static constexpr const char16_t* AUTO_TRADE_WINDOW = u"autoTradeWindow";
    static constexpr const char16_t* AUTO_TRADE_TAB = u"autoTradeTab";
    static constexpr const char16_t* TO_NAVIGATE_PANEL = u"toNavigatePanel";
    static constexpr const char16_t* DOCK_SUPPLY_PANEL = u"dockSupplyPanel";
    static constexpr const char16_t* QUICK_ATTACK_PANEL = u"quickAttackPanel";
    static constexpr const char16_t* SHARE_FEED_PANEL = u"shareFeedPanel";
    static constexpr const char16_t* UNCHARTED_ACTIVITY_PANEL = u"unchartedActivityPanel";
    static constexpr const char16_t* GOVERNOR_WINDOW = u"governorWindow";
    static constexpr const char16_t* GOVERNOR_PREOGATIVEPANEL = u"PrerogativePanel";
    static constexpr const char16_t* GOVERNOR_INVEST_TAB = u"investTab";
    // Kept distinct from "arenaTab" of the arena window by its first word. Since the lookup takes
    // the whole text, the shared ending does not make the two names match.
    static constexpr const char16_t* GOVERNOR_HARBOR_ARENA_TAB = u"harborArenaTab";
    static constexpr const char16_t* GOVERNOR_PEERAGES_TAB = u"peeragesTab";
    static constexpr const char16_t* GOVERNOR_HARBOR_WAR_TAB = u"harborWarTab";
    static constexpr const char16_t* GOVERNOR_CERTAIN_WINDOW = u"certainWindow";
    static constexpr const char16_t* GOVERNOR_PROMOTION_TAB = u"promotionPeerageTab";
    static constexpr const char16_t* CHAT_ANNOUNCEMENT_WINDOW = u"chatAnnouncementWindow";
    // Written entirely in lower case, unlike the tab texts after it. Matching is exact, so a
    // literal typed as "kuafuShopWindow" would be a different name; use the constant.
    static constexpr const char16_t* KUAFUSHOP_WINDOW = u"kuafushopwindow";
    static constexpr const char16_t* KUAFU_CHAMPIONSHOP_TAB = u"kuafuChampionShopTab";
    static constexpr const char16_t* KUAFU_CHAMPIONLIST_TAB = u"kuafuChampionListTab";
    static constexpr const char16_t* KUAFU_GUESSLIST_TAB = u"kuafuGuessListTab";
    static constexpr const char16_t* KUAFU_PLAYOFF_VIEW = u"kuafuPlayoffsView";
    static constexpr const char16_t* KUAFU_PLAYERINFO_VIEW = u"kuafuPlayerInfoView";
    static constexpr const char16_t* ASSISTENT_WINDOW = u"assistentWindow";
    static constexpr const char16_t* ASSISTENT_GIFT_TAB = u"giftTab";
    static constexpr const char16_t* ASSISTENT_ASSISTENT_TAB = u"assistentTab";
    static constexpr const char16_t* ASSISTENT_GIFTCARD_TAB = u"giftCardTab";
    // "activityTab" and "activityWeekTab" begin alike but are two tabs. A comparison by prefix,
    // such as "activity", would confuse them, so names have to be compared whole.
    static constexpr const char16_t* ASSISTENT_ACTIVITY_TAB = u"activityTab";
    static constexpr const char16_t* ASSISTENT_ACTIVITY_WEEK_TAB = u"activityWeekTab";
    static constexpr const char16_t* FIGHT_FINISH_VIEW = u"fightFinishView";
    static constexpr const char16_t* MONITOR_WINDOW = u"monitorWindow";
    // This constant and the three after it have no window prefix, so the name alone does not tell
    // which window it belongs to. Check the whole class for a clash before adding another general
    // name of this sort.
    static constexpr const char16_t* NET_TAB = u"netTab";
    static constexpr const char16_t* ERROR_TAB = u"errorTab";
    static constexpr const char16_t* SOCKET_ERROR_TAB = u"socketErrorTab";
    // Last of the 131 names, so it belongs at index 130 of all(), with
    // DISCOVER_TREASUREMAPCERTAIN_PANEL at index 0. Adding a constant means raising the array's
    // size to 132 and adding the entry at the matching place. If the size grows without the entry,
    // the array still compiles and its last element is a null pointer; an entry too many is a
    // compile error.
    static constexpr const char16_t* SOCKET_RECEIVE_TAB = u"socketReceiveTab";

    // Every name above, in declaration order.
    static const std::array<const char16_t*, 131>& all();

    // The table is complete once construction ends, so a caller can look up a tab straight after
    // getInstance() with no preparing call in between.
    explicit WindowName(Token);

    // The window holding the tab (a single window without tabs gives its own name); null for
    // any other name, null and "" included.
    rt::String getWindowNameByTabName(const rt::String& tabName) const;

private:
    // Private, so outside code cannot fill the table a second time or change a tab's window while
    // the client runs.
    void init();

    // Key is the tab's text, value the window's: "formationTab" leads to "fleetWindow". Several
    // keys may share one window, but each key has exactly one, so a tab cannot belong to two
    // windows. A window without tabs is entered under its own name. The lookup is const and so
    // cannot use operator[], which would insert an empty entry for an unknown name; a miss must be
    // told apart from a hit and answered with null.
    std::map<rt::String, rt::String> _windowTabDict;
};

}  // namespace game::common
