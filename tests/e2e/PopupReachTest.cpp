// Every control of every pop-up within a player's reach, in the application build and in the web
// build: on the bundled content, each pop-up class of src (a panel on one of the panel bases, a
// window outside the UI manager's opener table, an alert, a view that puts itself on a pop-up
// layer) has a row that opens it the way a player does (a window's button, a row of a list, a
// reply), or by its opener with bundled data where no bundled road leads to it (the row says
// why). Every visible, mouse-enabled control under it is then checked at its centre with the
// input driver's reach rule (reach::check: "pop-up | state | name path | why"), what it shows with
// the look check (look::check), and the pop-up is closed as a player closes it (its close button,
// an alert's cancel button) or ends as it ends by itself. Tables beside the bundled day's take the
// start's first minutes, the sea and its harbours, a day of world games, a promotion, the story
// map, the partner platform and a new role's first entry.
//
// The class-list check beside it finds every pop-up class of src (the classes on the pop-up bases,
// each class whose instance src puts on the view-3 or top layer, by itself or by another class or
// through the application build's tip scaling, a shared base src makes one of its own, every
// panel row of the opener table) and fails once per class without a row in one of the reach
// tests' tables (reach::coveredPopupClasses()).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "e2e/Look.h"
#include "e2e/Reach.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/components/Alert2.h"
#include "game/components/Button.h"
#include "game/components/MyComboBox.h"
#include "game/components/RadioButton.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/FightModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/EventInfoPanel.h"
#include "game/module/PanelBase.h"
#include "game/module/PayPanel.h"
#include "game/module/SingleWindow.h"
#include "game/module/arena/Arena.h"
#include "game/module/arena/ArenaOpener.h"
#include "game/module/arena/ArenaTab.h"
#include "game/module/arena/RankRewardInfoPanel.h"
#include "game/module/corsair/CorsairIntroPanel.h"
#include "game/module/discover/Discover.h"
#include "game/module/discover/DiscoverInfoPanel.h"
#include "game/module/discover/DiscoverNewHarborPanel.h"
#include "game/module/discover/TreasureMapWindow.h"
#include "game/module/dock/DockSupplyPanel.h"
#include "game/module/exchange/NewSeaExchangeRolePanel.h"
#include "game/module/exchange/ShopPanel.h"
#include "game/module/fleet/Fleet.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/fleet/enhance/AdvanceEnhance.h"
#include "game/module/fleet/enhance/EffectsWindow.h"
#include "game/module/fleet/enhance/EnhanceExpBuyPanel.h"
#include "game/module/fleet/enhance/EnhanceTab.h"
#include "game/module/fleet/equipment/EquipmentTab.h"
#include "game/module/fleet/spirit/ChangeCardSprite.h"
#include "game/module/fleet/spirit/DivinationPanel.h"
#include "game/module/fleet/spirit/DivinationRulePanel.h"
#include "game/module/fleet/spirit/SpiritDecomposePanel.h"
#include "game/module/fleet/spirit/SpiritTab.h"
#include "game/module/gameUI/AppChangeIdPanel.h"
#include "game/module/gameUI/AppGoToWebGamePanel.h"
#include "game/module/gameUI/AutoSettingPanel.h"
#include "game/module/gameUI/QQDailyGiftPanel.h"
#include "game/module/gameUI/QQNewGiftPanel.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/BuyCoinStarPanel.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/TaskTarget.h"
#include "game/module/gameUI/cdList/EnhanceCD.h"
#include "game/module/gameUI/chatnew/announcement/AnnouncementWindow.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/ChangeNamePanel.h"
#include "game/module/gameUI/FCMView.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/SupplementCoinsPanel.h"
#include "game/net/ResultManager.h"
#include "game/module/gameUI/result/FlyResultItemPanel.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/module/guide/Guide.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "game/module/guide/GuideArrow2.h"
#include "rt/Rectangle.h"
#include "game/module/feature/FeatureMovieManager.h"
#include "game/module/gameUI/TreasureMapCertainPanel.h"
#include "game/module/gameUI/worldActivity/chest/UnchartedActivityPanel.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleApplyPanel.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleInfoPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuaFuSignUpPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuBillboardPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuPlayoffsPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuViewMatchPanel.h"
#include "game/module/governor/Governor.h"
#include "game/module/governor/GovernorOpener.h"
#include "game/module/governor/HarborWarEventItem.h"
#include "game/module/governor/HarborWarTab.h"
#include "game/module/governor/InvestTab.h"
#include "game/module/governor/PrerogativePanel.h"
#include "game/module/governor/PromotionPeerageTab.h"
#include "game/module/gameUI/PeeragesUpdatePanel.h"
#include "game/module/guild/ApplyGuild.h"
#include "game/module/guild/GuildAwardLogListTab.h"
#include "game/module/guild/GuildAwardPanel.h"
#include "game/module/guild/CreateGuild.h"
#include "game/module/guild/Guild.h"
#include "game/module/guild/GuildChangeNamePanel.h"
#include "game/module/guild/GuildDonatePanel.h"
#include "game/module/guild/GuildExchangeTab.h"
#include "game/module/guild/GuildInfoTab.h"
#include "game/module/guild/GuildListTab.h"
#include "game/module/guild/GuildMemberListTab.h"
#include "game/module/guild/GuildOpener.h"
#include "game/module/guild/GuildRequestMemberListTab.h"
#include "game/module/guild/GuildSkillListTab.h"
#include "game/module/guild/GuildWorShipPanel.h"
#include "game/module/guild/MemberInfoPanel.h"
#include "game/module/information/Information.h"
#include "game/module/information/InformationOpener.h"
#include "game/module/information/mail/MailInfo.h"
#include "game/module/information/mail/MailRenderer.h"
#include "game/module/information/mail/MailTab.h"
#include "game/module/information/mail/ReplyMail.h"
#include "game/module/information/report/ReportInfo.h"
#include "game/module/information/report/ReportItemList.h"
#include "game/module/information/report/ReportTab.h"
#include "game/module/inn/FavoriteRewardInfoPanel.h"
#include "game/module/inn/GoldRefreshPartnerPanel.h"
#include "game/module/inn/Inn.h"
#include "game/module/inn/InnOpener.h"
#include "game/module/inn/PartnerTab.h"
#include "game/module/mainHarbor/MainHarborOpener.h"
#include "game/module/partners/AddPartnersNumber.h"
#include "game/module/partners/PartnerUserWindow.h"
#include "game/module/partners/Partners.h"
#include "game/module/partners/PartnersOpener.h"
#include "game/module/partners/PostTab.h"
#include "game/module/partners/TrainBookSprite.h"
#include "game/module/partners/TrainPotentialPanel.h"
#include "game/module/partners/TrainStudyPanel.h"
#include "game/module/partners/TrainingTab.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/module/shipyard/ShipItem.h"
#include "game/module/shipyard/ShowNewShipNotifyPanel.h"
#include "game/module/shipyard/shipbuilding/ShipBuildingTab.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "game/module/story/StoryTab.h"
#include "game/vo/story/StoryVO.h"
#include "game/module/SinglePanel1.h"
#include "game/common/GameUpdateManager.h"
#include "game/components/TextTime.h"
#include "game/module/mainHarbor/MainHarbor.h"
#include "game/module/story/Story.h"
#include "game/module/story/StoryMovieManager.h"
#include "game/module/story/StoryMovieDialogView.h"
#include "game/module/story/TargetItem.h"
#include "game/module/story/StoryItem.h"
#include "game/module/storyWindow/StoryWindow.h"
#include "game/model/ShipyardModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/shipyard/Shipyard.h"
#include "game/module/shipyard/ShipyardOpener.h"
#include "game/module/shipyard/reform/ShipReformTab.h"
#include "game/module/shipyard/reform/AutoReformSpacesWindow.h"
#include "game/module/shipyard/reform/SpacesWindow.h"
#include "game/module/task/ActivityItem.h"
#include "game/module/task/ProfessionTaskTab.h"
#include "game/module/task/ProfessionTaskWindow.h"
#include "game/module/task/ShareFeedPanel.h"
#include "game/module/task/Task.h"
#include "game/module/task/TaskListPanel.h"
#include "game/module/task/TaskOpener.h"
#include "game/module/vip/StoredPanel.h"
#include "game/module/vip/VipPanel.h"
#include "game/module/war/WarResultPanel.h"
#include "e2e/WorldGames.h"
#include "game/common/Constants.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IResource.h"
#include "game/events/kuafu/KuafuSignUpInfoEvent.h"
#include "game/module/corsair/CorsairIntroPanel.h"
#include "game/module/discover/DiscoverInfoPanel.h"
#include "game/module/discover/TreasureMapWindow.h"
#include "game/module/fight/AttackNumberText.h"
#include "game/module/fight/FinishView.h"
#include "game/module/gameUI/TreasureMapCertainPanel.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/activity/GiftPanel.h"
#include "game/module/gameUI/worldActivity/chest/ChestActivityPanel.h"
#include "game/module/gameUI/worldActivity/chest/UnchartedActivityPanel.h"
#include "game/module/gameUI/worldActivity/goldenBoat/GoldenBoatPanel.h"
#include "game/module/gameUI/worldActivity/goldenBoat/SellEquipPanel.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleApplyPanel.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleInfoPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuaFuSignUpPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuBillboardPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuMyTeamPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuPlayoffsPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuTeamItem.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuUserInfoPanel.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuViewMatchPanel.h"
#include "game/module/governor/InvestItem.h"
#include "game/module/kuafushop/ChampionListTab.h"
#include "game/module/kuafushop/KuafuShop.h"
#include "game/module/kuafushop/KuafuShopOpener.h"
#include "game/module/monitor/MonitorOpener.h"
#include "game/module/monitor/MonitorWindow.h"
#include "game/module/navigate/ToNavigatePanel.h"
#include "game/module/navigate/Navigate.h"
#include "game/module/navigate/NavigateOperationRecordsInfo.h"
#include "game/module/world/WorldManager.h"
#include "game/module/corsair/CorsairInfoSprite.h"
#include "game/module/inn/ChangeGambleSprite.h"
#include "game/module/inn/GambleSprite.h"
#include "game/module/inn/GambleTab.h"
#include "game/module/gameUI/worldActivity/boss/BossActivity.h"
#include "game/module/gameUI/worldActivity/boss/BossArenaListSprite.h"
#include "rt/MouseEvent.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/module/story/QuickAttackPanel.h"
#include "game/module/story/StoryRaiderInfoPanel.h"
#include "game/module/uncharted/UnchartedHarvestPanel.h"
#include "game/module/uncharted/UnchartedInfoPanel.h"
#include "game/module/uncharted/Uncharted.h"
#include "game/module/uncharted/UnchartedItem.h"
#include "game/module/uncharted/UnchartedBtnScene.h"
#include "game/vo/uncharted/UnchartedStepVO.h"
#include "game/module/corps/CorpsRankInfo.h"
#include "game/module/war/WarInfoPanel.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/battle/BattleResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/item/ItemMapVO.h"
#include "game/vo/story/TargetVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/Sprite.h"
#include "support/ContentCopy.h"
#include "main/Settings.h"
#include "support/TempDir.h"
#include "game/ui/main/RequestModalMovie.h"
#include "game/utils/HashMap.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/information/mail/MailSimpleVO.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/war/WarDeclareInfoEventSimpleVO.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/common/Common.h"
#include "rt/DisplayObject.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/Http.h"
#include "rt/MovieClip.h"
#include "rt/Reflection.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"

namespace popup_reach {

using game::module::PanelBase;
using reach::pathOf;
using testsupport::LocalServer;
using DisplayRef = rt::Ref<rt::DisplayObject>;

using testsupport::Build;

class PopupReachTest : public BundledClientFixture, public ::testing::WithParamInterface<Build> {
public:
    struct Row {
        const char* popup;  // the class, the findings' name of the pop-up
        // How it opens: a player's road, or "opener: <why no bundled road leads to it>".
        const char* road;
        // The taps (or the opener) that open it; false when a step cannot be made (recorded).
        std::function<bool(PopupReachTest&)> open;
        // The pop-up once it shows; null before.
        std::function<DisplayRef()> shown;
        // Closes it as a player closes it; the default taps a panel's close button, an alert's
        // cancel (else OK) button.
        std::function<bool(PopupReachTest&, rt::DisplayObject&)> close = {};
        bool appOnly = false;  // a pop-up of the application build's HUD only
        // Goes on in the window the row before left open (the bundled guild list answers a second
        // asking as it does after a founding).
        bool sameWindow = false;
        bool webOnly = false;  // a pop-up the web build alone shows
        // Shows by itself as the client starts: checked as the start left the stage, nothing put
        // away first (it is over once the client is at rest).
        bool asStarted = false;
        // Shows for a moment only (a result strip in its fade-in): checked as soon as it shows,
        // the client not brought to rest first.
        bool passing = false;
    };
    static const std::vector<Row>& rows();
    // The world activities' pop-ups, on a day that runs their world games (worldGamesServer()).
    static const std::vector<Row>& worldGameRows();
    // The partner platform's gift panels, for a member who logs in there (qqServer()).
    static const std::vector<Row>& qqRows();
    // The pop-ups a promotion opens, on a day on which the server allows the player's promotion
    // (promotionServer()).
    static const std::vector<Row>& promotionRows();
    // The story map's pop-ups, from the story window's first story: its reward chest's movie,
    // then an attack's story movie (its dialog), which ends in the fight.
    static const std::vector<Row>& storyRows();
    // The pop-ups of the bundled day's first minutes in the city: the unlock movie the start
    // plays, the guide's arrow of the guided task, the rewards of a coin purchase (its chest
    // panel; another's first result strip as it fades in).
    static const std::vector<Row>& startRows();
    // The pop-ups of the sea and its harbours on the bundled day: the application build's scene
    // panels popped up from their touch targets (the sea chart's records, the corsair map's
    // wanted list, the boss harbour's ranking), a voyage's skip link, and the gambling hall's
    // throw panel in the harbour the voyage reaches.
    static const std::vector<Row>& seaRows();
    // The bundled content with Tunis a long voyage from Lisbon on the zoomed-in map (its voyage
    // lasts 12 s): the web build offers the voyage's skip link after 8 s, which no bundled voyage
    // (8.4 s at most) leaves time to tap.
    static const testsupport::ContentCopy& seaContent();
    // The pop-ups of a new role's first entry into the city: the opening cinematic.
    static const std::vector<Row>& newRoleRows();

protected:

    // The pop-up of a panel class T, once it is on the stage.
    template <class T>
    static std::function<DisplayRef()> panel() {
        return [] { return T::exists() && T::existing()->stage() && T::existing()->visible() ? DisplayRef(T::existing()) : nullptr; };
    }
    // The first shown object of class T under the stage.
    template <class T>
    static std::function<DisplayRef()> onStage() {
        return [] {
            const auto found = testsupport::findIn<T>(rt::Stage::getInstance());
            return found && found->stage() && found->visible() ? DisplayRef(found) : nullptr;
        };
    }

    // Taps the object as a player does; false (the failure recorded) when the tap cannot be made.
    bool tap(const DisplayRef& d, const std::string& what) {
        return tapOrFail(d, what);
    }
    // The client at rest: every request answered, no veil, the tweens of the last tap done.
    void quiet() {
        for (int i = 0; i < 3; ++i) {
            settle([] { return testsupport::playerMayTap() && rt::Http::activeTransfers() == 0; });
            advance(500);
        }
        settle([] { return testsupport::playerMayTap() && rt::Http::activeTransfers() == 0; });
    }
    // Windows and alerts left over the game by the row before (or by the start) are put away.
    void clearStage(bool keepWindows = false) {
        quiet();
        for (int i = 0; i < 5; ++i) {
            const auto alert = testsupport::findIn<game::components::Alert>(rt::Stage::getInstance());
            if (!alert || !alert->stage()) break;
            alert->parent()->removeChild(alert);
        }
        // A panel a failed row's road left open (its own, or one on the way) is put away.
        const auto ui = game::common::UIManager::getInstance();
        for (const char16_t* layer : {u"view3Layer", u"topLayer"})
            if (const auto c = rt::as<rt::DisplayObjectContainer>(ui->getChildByName(layer)))
                for (std::int32_t i = c->numChildren() - 1; i >= 0; --i)
                    if (const auto p = rt::as<PanelBase>(c->getChildAt(i)); p && p->visible()) p->hide();
        if (!keepWindows) ui->closeAllWindow();
        quiet();
    }

    // The default close: a panel's close button, an alert's cancel (else OK) button.
    bool closeAsPlayer(const Row& row, rt::DisplayObject& popup) {
        const std::string what = std::string(row.popup) + ": ";
        if (row.close) return row.close(*this, popup);
        if (const auto p = dynamic_cast<PanelBase*>(&popup)) return tap(p->closeBtn(), what + "its close button");
        if (const auto w = dynamic_cast<game::module::SingleWindow*>(&popup)) return tap(w->closeBtn(), what + "its close button");
        if (const auto a = dynamic_cast<game::components::Alert*>(&popup)) {
            auto button = testsupport::alertButton(*a, game::components::Alert::CANCEL());
            if (!button) button = testsupport::alertButton(*a, game::components::Alert::OK());
            return tap(button, what + "its button");
        }
        if (const auto a = dynamic_cast<game::components::Alert2*>(&popup)) return tap(a->closeBtn(), what + "its close button");
        ADD_FAILURE() << what << "no way for a player to close it";
        return false;
    }

    void checkRow(const Row& row) {
        SCOPED_TRACE(row.popup);
        if (row.appOnly && !game::common::AppConfig::isApp()) return;
        if (row.webOnly && game::common::AppConfig::isApp()) return;
        if (!row.asStarted) clearStage(row.sameWindow);
        DisplayRef popup;
        if (!row.open(*this) || !settle([&] { return (popup = row.shown()) != nullptr; })) {
            ADD_FAILURE() << row.popup << " (" << row.road << "): does not show";
            return;
        }
        if (!row.asStarted && !row.passing) quiet();
        checked_ += reach::check(*popup, row.popup, "opened");
        // (A pop-up that goes by itself may be gone by now: nothing left to look at.)
        if (popup->stage()) look::check(*popup, row.popup, "opened", look::stageFrame());
        // Gone from where it showed: off the stage, hidden, or no longer the row's pop-up (the
        // guide's arrow moved on).
        if (!closeAsPlayer(row, *popup) || !settle([&] { return !popup->stage() || !popup->visible() || row.shown() != popup; })) {
            ADD_FAILURE() << row.popup << ": still shows after a player's close";
            if (const auto p = dynamic_cast<PanelBase*>(popup.get())) p->hide();
            else if (popup->parent()) popup->parent()->removeChild(popup);
        }
        quiet();
    }

    // ---- the roads ---------------------------------------------------------------------------

    // The partners window on its training tab with the player's books, a partner chosen.
    bool openTraining() {
        using namespace game::module::partners;
        showPartners(u"trainingTab");
        rt::Ref<TrainingTab> tab;
        if (!settle([&] {
                tab = Partners::exists() ? Partners::existing()->trainingTab() : nullptr;
                return tab && tab->stage() && tab->booksData() && tab->list()->numChildren() > 0 &&
                       rt::Http::activeTransfers() == 0;
            })) {
            ADD_FAILURE() << "the training tab does not show the player's partners";
            return false;
        }
        quiet();
        return tap(rt::as<rt::DisplayObject>(tab->list()->getChildAt(0)), "the training tab's first partner");
    }
    // A control of the role panel, unfolded from its head as a player unfolds it.
    template <class T>
    bool tapRolePanel(rt::Ref<T> game::module::gameUI::RoleInfo::*part, const std::string& what) {
        const auto hud = hudView();
        const auto role = hud ? hud->getRoleInfo() : nullptr;
        if (!role) return tap(nullptr, "the role panel");
        testsupport::unfoldRolePanel(player(), *role);
        advance(1000);
        const DisplayRef d = (*role).*part;
        if (d) settle([&] { return d->stage() && d->visible(); });
        return tap(d, "the role panel's " + what);
    }
    // A control of a window's tab, once the window (opened as its opener opens it; the window
    // reach test takes its button) shows it with its data in.
    bool tapInWindow(const std::function<void()>& opener, const std::function<DisplayRef()>& control,
                     const std::string& what) {
        DisplayRef d = control();
        if (!d || !d->stage()) opener();
        if (!settle([&] {
                d = control();
                return d && d->stage() && d->visible() && rt::Http::activeTransfers() == 0;
            })) {
            ADD_FAILURE() << what << " does not show";
            return false;
        }
        quiet();
        return tap(d, what);
    }
    // The application build's HUD shows the right-hand menu (with the setting, account and music
    // buttons) in place of the bottom bar once its toggle is tapped.
    void showHudMenu() {
        const auto hud = hudView();
        if (!game::common::AppConfig::isApp() || !hud || !hud->getBottomBar() || !hud->getBottomBar()->visible()) return;
        tap(hud->appChangeBottomBtn(), "the HUD's toggle");
        advance(500);
    }
    // And the bottom bar back in its place.
    void showBottomBar() {
        const auto hud = hudView();
        if (!game::common::AppConfig::isApp() || !hud || !hud->getBottomBar() || hud->getBottomBar()->visible()) return;
        tap(hud->appChangeBottomBtn(), "the HUD's toggle");
        advance(500);
    }
    // A tab of the guild window the row before left open, tapped as a player taps it, then a
    // control of it.
    bool tapGuildTab(const char16_t* tab, const std::function<DisplayRef()>& control) {
        using game::module::guild::Guild;
        if (!Guild::exists() || !Guild::existing()->stage()) return tap(nullptr, "the guild window");
        const auto button = testsupport::findIn<game::components::TabButton>(Guild::existing()->tabBtnBar(), tab);
        if (button) settle([&] { return button->stage() && button->visible(); });
        if (!tap(button, "the guild's " + rt::String(tab).toUtf8())) return false;
        DisplayRef d;
        settle([&] { return (d = control()) && d->stage() && d->visible() && rt::Http::activeTransfers() == 0; });
        quiet();
        return tap(d, "a control of the guild's " + rt::String(tab).toUtf8());
    }
    // A button of the HUD by name, where it shows.
    bool tapHud(const rt::String& name) {
        showHudMenu();
        const auto hud = hudView();
        const auto d = hud ? testsupport::findIn<rt::DisplayObject>(hud, name) : nullptr;
        if (d) settle([&] { return d->stage() && d->visible(); });
        return tap(d, "the HUD's " + name.toUtf8());
    }
    // The discovery scene, from the home harbour's map button as a player opens it.
    bool openDiscover() {
        const auto hud = hudView();
        const auto bar = hud ? hud->getBottomBar() : nullptr;
        if (!bar) return false;
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        showBottomBar();
        const auto harbour = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
        // In the harbour already (an earlier row's road ends there) the harbour button stays hidden.
        settle([&] {
            return main->nowScene() == harbour ||
                   (bar->inSideBtn() && bar->inSideBtn()->stage() && bar->inSideBtn()->visible());
        });
        // A harbour button out of reach is recorded; the harbour then opens as the button opens it.
        if (main->nowScene() != harbour && !tap(bar->inSideBtn(), "the bottom bar's harbour button"))
            game::module::mainHarbor::showMainHarbor();
        if (!settle([&] { return main->nowScene() == harbour && bar->mapBtn && bar->mapBtn->stage() && bar->mapBtn->visible(); }))
            return tap(nullptr, "the home harbour's map button");
        quiet();
        if (!tap(bar->mapBtn, "the bottom bar's map button")) return false;
        const auto scene = static_cast<std::int32_t>(game::common::SceneName::DISCOVER);
        if (!settle([&] { return main->nowScene() == scene && game::module::discover::Discover::exists(); }))
            return tap(nullptr, "the discovery scene");
        quiet();
        return true;
    }
    // The harbour scene of the harbour the fleet lies in: from the city the bottom bar's harbour
    // button; from another scene the application build's return button (back to the harbour it
    // came from), the web build's city button first.
    bool toHarbourScene() {
        const auto hud = hudView();
        const auto bar = hud ? hud->getBottomBar() : nullptr;
        if (!bar) return tap(nullptr, "the bottom bar");
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        const auto harbour = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
        const auto city = static_cast<std::int32_t>(game::common::SceneName::MAIN_CITY);
        // The assistant opens on its own over the city after a while.
        if (!closeAssistant()) return tap(nullptr, "the assistant's close button");
        showBottomBar();
        if (main->nowScene() != harbour && main->nowScene() != city) {
            if (game::common::AppConfig::isApp()) {
                if (!tapShown([hud] { return DisplayRef(hud->returnOldSecneBtn()); }, "the HUD's return button")) return false;
            } else if (!tapShown([bar] { return DisplayRef(bar->outSideBtn()); }, "the bottom bar's city button")) {
                return false;
            }
            if (!settle([&] { return main->nowScene() == harbour || main->nowScene() == city; })) return tap(nullptr, "the harbour or the city");
            quiet();
        }
        if (main->nowScene() != harbour && !tapShown([bar] { return DisplayRef(bar->inSideBtn()); }, "the bottom bar's harbour button"))
            return false;
        if (!settle([&] { return main->nowScene() == harbour && testsupport::wheelZooms(); })) return tap(nullptr, "the harbour scene");
        quiet();
        return true;
    }
    // The sea chart from the harbour's bottom bar, once its markers stand.
    bool toSeaChart() {
        using game::module::world::WorldManager;
        if (!toHarbourScene()) return false;
        const auto bar = hudView()->getBottomBar();
        if (!tapShown([bar] { return DisplayRef(bar->theaterBtn); }, "the bottom bar's sea chart button")) return false;
        const auto chart = static_cast<std::int32_t>(game::common::SceneName::NAVIGATE);
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        if (!settle([&] {
                const auto world = WorldManager::existing();
                return main->nowScene() == chart && world && world->harborLayer->numChildren() > 0 && !game::common::Common::isZooming() &&
                       rt::Http::activeTransfers() == 0;
            }))
            return tap(nullptr, "the sea chart's markers");
        quiet();
        return true;
    }
    // A voyage from the sea chart: the harbour's marker, the voyage panel's skip box as asked
    // (the voyage's animation played or skipped), its OK button.
    bool sailFromChart(std::uint32_t harbour, bool skip) {
        using game::module::navigate::ToNavigatePanel;
        using game::module::world::WorldManager;
        if (!toSeaChart()) return false;
        const auto marker = WorldManager::existing()->harborLayer->getChildByName(u"harbor" + rt::numberToString(harbour));
        if (!tap(marker, "the sea chart's marker of harbour " + std::to_string(harbour))) return false;
        rt::Ref<ToNavigatePanel> panel;
        if (!settle([&] {
                panel = ToNavigatePanel::existing();
                return panel && panel->stage() && panel->alpha() >= 1 && panel->okBtn && panel->okBtn->stage();
            }))
            return tap(nullptr, "the voyage panel");
        quiet();
        if (panel->checkBox()->selected() != skip && !tap(panel->checkBox(), "the voyage panel's skip box")) return false;
        return tap(panel->okBtn, "the voyage panel's OK button");
    }
    // In harbour `harbour` (sailed there from the sea chart, its animation skipped, when the
    // fleet lies elsewhere), its harbour scene shown.
    bool inHarbour(std::uint32_t harbour) {
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        const auto there = [&] { return main->harbor() && main->harbor()->harbor_id == harbour; };
        if (!there() && !sailFromChart(harbour, true)) return false;
        const auto scene = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
        if (!settle([&] { return there() && main->nowScene() == scene && rt::Http::activeTransfers() == 0; }))
            return tap(nullptr, "harbour " + std::to_string(harbour));
        quiet();
        return closeVoyageReport();
    }
    // The voyage's report, which opens over the harbour as it shows, closed by its close button.
    bool closeVoyageReport() {
        using game::module::information::report::ReportInfo;
        const auto report = ReportInfo::exists() ? ReportInfo::existing() : nullptr;
        if (!report || !report->stage() || !report->visible()) return true;
        if (!tap(report->closeBtn(), "the voyage report's close button")) return false;
        settle([&] { return !report->stage() || !report->visible(); });
        quiet();
        return true;
    }
    // The tavern tab of the inn, from the city's bottom bar (the harbour's city button first).
    bool openTavern() {
        using game::module::inn::Inn;
        const auto hud = hudView();
        const auto bar = hud ? hud->getBottomBar() : nullptr;
        if (!bar) return tap(nullptr, "the bottom bar");
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        const auto city = static_cast<std::int32_t>(game::common::SceneName::MAIN_CITY);
        if (!closeAssistant()) return tap(nullptr, "the assistant's close button");
        showBottomBar();
        if (main->nowScene() != city && !tapShown([bar] { return DisplayRef(bar->outSideBtn()); }, "the bottom bar's city button"))
            return false;
        if (!settle([&] { return main->nowScene() == city; })) return tap(nullptr, "the city");
        quiet();
        if (!tapShown([bar] { return DisplayRef(bar->tavernBtn); }, "the bottom bar's tavern button")) return false;
        return tapShown([] { return Inn::exists() && Inn::existing()->stage() ? DisplayRef(Inn::existing()->tabButton(u"BargirlTab")) : nullptr; },
                        "the inn's tavern tab");
    }
    static rt::Ref<game::module::partners::TrainingTab> trainingTab() {
        using game::module::partners::Partners;
        return Partners::exists() ? Partners::existing()->trainingTab() : nullptr;
    }

    // ---- the world activities', the scenes' and the fights' roads ---------------------------

    // The server of a day that runs the world games the bundled day leaves closed (the uncharted
    // waters, the golden boat, the guild battle) beside its own (the chest sale, the contest),
    // on the client's clock.
    testsupport::LocalServer::Options worldGamesServer();
    // A part of an icon of the HUD's activity column, once the icon shows.
    // The bundled content with the partner platform's login: the yellow member of the QQ fixture
    // (four new-player packs, a takeable daily pack), whose first take leaves no new-player pack.
    testsupport::LocalServer::Options qqServer();
    bool tapActivityIcon(game::module::gameUI::worldActivity::activity::ActivityList::Icon icon, const rt::String& part);
    // The contest's bracket, from the contest icon (the day's step shows the bracket).
    bool openContestBracket();
    // The discovery scene's treasure map window, from the scene's map choice and its map (the
    // scene opened from the home harbour when the row before left none).
    bool openTreasureMaps();
    // A control of a shown panel, once it shows (found again once the client is at rest).
    bool tapShown(const std::function<DisplayRef()>& control, const std::string& what);
    // A coin purchase as a player makes it: the role panel's coins button, the coin dialog's OK.
    bool buyCoins() {
        if (!tapRolePanel(&game::module::gameUI::RoleInfo::addCoinsBtn, "coins button")) return false;
        using game::module::gameUI::SupplementCoinsPanel;
        return tapShown(
            [] {
                const auto dialog = SupplementCoinsPanel::exists() ? SupplementCoinsPanel::existing() : nullptr;
                return dialog && dialog->isShow() && dialog->selectnum != 0 ? DisplayRef(dialog->okBtn) : nullptr;
            },
            "the coin dialog's OK button");
    }
    // The libraries an opener of the UI manager's table loads the first time (a scene's, whose
    // panels a row opens by their opener away from the scene), loaded as that opener loads them.
    bool loadLibrariesOf(const char16_t* openerKey);
    // A voyage event's panel, confirmed as a player confirms it: its link, once armed.
    bool confirmEvent(game::module::EventInfoPanel& panel, const std::string& what);
    // The panel, then the contest's bracket it was opened from, closed by their close buttons.
    bool closeWithBracket(rt::DisplayObject& popup, const std::string& what);

    std::size_t checked_ = 0;
};

const std::vector<PopupReachTest::Row>& PopupReachTest::rows() {
    using R = PopupReachTest;
    using namespace game::module;
    using game::components::Alert;
    using game::components::Alert2;
    static const std::vector<Row> table = {
        // ---- alerts -----------------------------------------------------------------------------
        {"Alert", "opener: a question as the game asks one (its many callers each take a long road)",
         [](R&) { return static_cast<bool>(Alert::show(u"Sail on?", std::vector<rt::String>{Alert::OK(), Alert::CANCEL()})); },
         onStage<Alert>()},
        {"Alert2", "opener: a question with its do-not-ask-again box, as the guild shows one",
         [](R&) { return static_cast<bool>(Alert2::show(u"Sail on?", std::vector<rt::String>{Alert2::OK(), Alert2::CANCEL()})); },
         panel<Alert2>()},

        // ---- the HUD ----------------------------------------------------------------------------
        // Payments are off in the bundled configuration, which hides the role panel's gold and VIP
        // buttons and keeps the panel shut: the row opens it as a paying server's client does.
        {"VipPanel", "opener: the role panel's gold button, shown only with payments on (off in the bundled configuration)",
         [](R&) {
             auto& pay = game::common::CommonNew::is_pay();
             const bool was = pay;
             pay = true;
             vip::VipPanel::showPanel(rt::null, false, 0, false);
             pay = was;
             return true;
         },
         panel<vip::VipPanel>()},
        {"SupplementCoinsPanel", "the role panel's coins button",
         [](R& t) { return t.tapRolePanel(&gameUI::RoleInfo::addCoinsBtn, "coins button"); },
         panel<gameUI::SupplementCoinsPanel>()},
        {"DockSupplyPanel", "the role panel's supplies button",
         [](R& t) { return t.tapRolePanel(&gameUI::RoleInfo::supplBtn, "supplies button"); },
         panel<dock::DockSupplyPanel>()},
        {"ChangeNamePanel", "the role panel's name",
         [](R& t) { return t.tapRolePanel(&gameUI::RoleInfo::userName, "name"); }, panel<gameUI::ChangeNamePanel>()},
        {"AutoSettingPanel", "the HUD's setting button", [](R& t) { return t.tapHud(u"setting"); },
         panel<gameUI::AutoSettingPanel>()},
        {"AppChangeIdPanel", "the application build's account button", [](R& t) { return t.tapHud(u"changeID"); },
         panel<gameUI::AppChangeIdPanel>(), {}, true},
        {"AppGoToWebGamePanel", "the application build's link to the web game (a player below level 50)",
         [](R& t) {
             t.showHudMenu();
             return t.tap(hudView()->appGoToWebGameLinkBtn(), "the link to the web game");
         },
         panel<gameUI::AppGoToWebGamePanel>(), {}, true},

        {"RankUserInfoWindow", "the role panel's level button (the player's own card)",
         [](R& t) { return t.tapRolePanel(&gameUI::RoleInfo::roleInfoBtn, "level button"); }, panel<rank::RankUserInfoWindow>()},
        {"PartnerUserWindow", "the player's card (the role panel's level button), its partners line",
         [](R& t) {
             if (!t.tapRolePanel(&gameUI::RoleInfo::roleInfoBtn, "level button")) return false;
             rt::Ref<rank::RankUserInfoWindow> card;
             t.settle([&] {
                 card = rank::RankUserInfoWindow::existing();
                 return card && card->stage() && card->partnerText && card->partnerText->visible() && rt::Http::activeTransfers() == 0;
             });
             t.quiet();
             return t.tap(card ? DisplayRef(card->partnerText) : nullptr, "the card's partners line");
         },
         panel<partners::PartnerUserWindow>()},

        // ---- from the windows' tabs --------------------------------------------------------------
        {"RankRewardInfoPanel", "the arena tab's best rank",
         [](R& t) {
             return t.tapInWindow([] { arena::showArena(); },
                                  [] { return arena::Arena::exists() ? DisplayRef(arena::Arena::existing()->arenaTab()->hightRank) : nullptr; },
                                  "the arena tab's best rank");
         },
         panel<arena::RankRewardInfoPanel>()},
        {"PrerogativePanel", "the governor's invest tab's prerogative link",
         [](R& t) {
             return t.tapInWindow([] { governor::showGovernor(u"investTab"); },
                                  [] { return governor::Governor::exists() ? DisplayRef(governor::Governor::existing()->investTab()->prerogativeLink) : nullptr; },
                                  "the invest tab's prerogative link");
         },
         panel<governor::PrerogativePanel>()},
        {"ReplyMail", "the mailbox's write button",
         [](R& t) {
             return t.tapInWindow([] { information::showInformation(u"mailTab"); },
                                  [] { return information::Information::exists() ? DisplayRef(information::Information::existing()->mailTab()->writeBtn) : nullptr; },
                                  "the mail tab's write button");
         },
         panel<information::mail::ReplyMail>()},
        {"ReportInfo", "the mailbox's report tab, a report's detail link (not a battle's: that one replays the fight)",
         [](R& t) {
             return t.tapInWindow([] { information::showInformation(u"reportTab"); },
                                  [] {
                                      const auto w = information::Information::exists() ? information::Information::existing() : nullptr;
                                      const auto& list = w ? w->reportTab()->list() : nullptr;
                                      for (std::int32_t i = 0; list && i < list->numChildren(); ++i)
                                          if (const auto row = rt::as<information::report::ReportItemList>(list->getChildAt(i));
                                              row && row->report() && row->report()->category != game::vo::information::report::ReportSimpleVO::BATTLE)
                                              return DisplayRef(row->detail);
                                      return DisplayRef();
                                  },
                                  "a report's detail link");
         },
         panel<information::report::ReportInfo>()},
        {"MailInfo", "the mailbox's mail tab, a mail's detail link",
         [](R& t) {
             return t.tapInWindow([] { information::showInformation(u"mailTab"); },
                                  [] {
                                      const auto w = information::Information::exists() ? information::Information::existing() : nullptr;
                                      const auto& list = w ? w->mailTab()->list() : nullptr;
                                      for (std::int32_t i = 0; list && i < list->numChildren(); ++i)
                                          if (const auto row = rt::as<information::mail::MailRenderer>(list->getChildAt(i)); row && row->mail())
                                              return DisplayRef(row->detail);
                                      return DisplayRef();
                                  },
                                  "a mail's detail link");
         },
         panel<information::mail::MailInfo>()},
        {"ProfessionTaskWindow", "the task window's profession tab, a task of another profession, its switch link",
         [](R& t) {
             rt::Ref<task::ActivityItem> row;
             if (!t.tapInWindow([] { task::showTask(u"professionTaskTab"); },
                                [&] {
                                    const auto w = task::Task::exists() ? task::Task::existing() : nullptr;
                                    const auto& list = w && w->getProfessionTaskTab() ? w->getProfessionTaskTab()->list() : nullptr;
                                    for (std::int32_t i = 0; list && i < list->numChildren(); ++i)
                                        if (const auto r = rt::as<task::ActivityItem>(list->getChildAt(i));
                                            r && r->setProfessionBtn() && r->setProfessionBtn()->visible())
                                            return DisplayRef(row = r);
                                    return DisplayRef();
                                },
                                "a task of another profession"))
                 return false;
             t.quiet();
             return t.tap(row->setProfessionBtn(), "its switch link");
         },
         panel<task::ProfessionTaskWindow>()},
        {"GoldRefreshPartnerPanel", "the inn's partner tab's sure-find button",
         [](R& t) {
             return t.tapInWindow([] { inn::showInn(u"partnerTab"); },
                                  [] { return inn::Inn::exists() ? DisplayRef(inn::Inn::existing()->partnerTab()->mustBtn) : nullptr; },
                                  "the partner tab's sure-find button");
         },
         panel<inn::GoldRefreshPartnerPanel>()},
        {"AddPartnersNumber", "opener: the post tab's add button shows from a VIP level the bundled player lacks",
         [](R& t) {
             partners::showPartners(u"postTab");
             t.settle([] { return partners::Partners::exists() && partners::Partners::existing()->stage(); });
             t.quiet();
             auto value = rt::make<rt::DynObject>();
             value->set(u"gold", rt::Value(10));
             value->set(u"num", rt::Value(15));
             partners::AddPartnersNumber::show(rt::Value(value));
             return true;
         },
         panel<partners::AddPartnersNumber>()},
        {"ShipDetail", "the fleet's equipment tab, its ship's name plate",
         [](R& t) {
             return t.tapInWindow([] { fleet::showFleet(u"equipmentTab"); },
                                  [] { return fleet::Fleet::exists() ? DisplayRef(fleet::Fleet::existing()->equipmentTab()->nameTitleBg) : nullptr; },
                                  "the equipment tab's name plate");
         },
         panel<shipyard::ShipDetail>()},
        {"FavoriteRewardInfoPanel", "opener: the inn's bar girl shows in her own harbour only, not the bundled home harbour",
         [](R& t) {
             inn::showInn(u"gambleTab");
             t.settle([] { return inn::Inn::exists() && inn::Inn::existing()->stage() && rt::Http::activeTransfers() == 0; });
             t.quiet();
             inn::FavoriteRewardInfoPanel::showPanel(rt::null);
             return true;
         },
         panel<inn::FavoriteRewardInfoPanel>()},
        {"DivinationPanel", "the fleet's spirit tab's divination button",
         [](R& t) {
             return t.tapInWindow([] { fleet::showFleet(u"spiritTab"); },
                                  [] { return fleet::Fleet::exists() ? DisplayRef(fleet::Fleet::existing()->spiritTab()->divinationBtn) : nullptr; },
                                  "the spirit tab's divination button");
         },
         panel<fleet::spirit::DivinationPanel>()},

        {"ApplyGuild", "the guild list's second guild, then its apply button",
         [](R& t) {
             const auto listTab = [] { return guild::Guild::exists() ? guild::Guild::existing()->guildListTab() : nullptr; };
             if (!t.tapInWindow([] { guild::showGuild(); },
                                // The bundled list's second guild takes applications.
                                [&] { return listTab() && listTab()->list()->numChildren() > 1 ? DisplayRef(listTab()->list()->getChildAt(1)) : nullptr; },
                                "the guild list's second guild"))
                 return false;
             const auto& list = listTab()->list();
             if (!listTab()->applyBtn->visible())
                 ADD_FAILURE() << list->numChildren() << " guilds listed, chosen: "
                               << (listTab()->selectGuild() ? listTab()->selectGuild()->guild_id.toUtf8() : std::string("none"));
             return t.tap(listTab()->applyBtn, "the guild list tab's apply button");
         },
         panel<guild::ApplyGuild>()},

        {"CreateGuild", "the guild list tab's founding button (the bundled player is in no guild)",
         [](R& t) {
             if (t.tapInWindow([] { guild::showGuild(); },
                               [] { return guild::Guild::exists() ? DisplayRef(guild::Guild::existing()->guildListTab()->createBtn) : nullptr; },
                               "the guild list tab's founding button"))
                 return true;
             if (guild::Guild::exists())
                 ADD_FAILURE() << "the guild list holds " << guild::Guild::existing()->guildListTab()->list()->numChildren()
                               << " guilds when the founding button does not show";
             return false;
         },
         panel<guild::CreateGuild>(),
         // Founded: the guild's member tabs show for the rows below.
         [](R& t, rt::DisplayObject&) {
             const auto create = guild::CreateGuild::existing();
             if (!t.tap(create->nameText(), "the founding panel's name field")) return false;
             t.player().type(u"Reach Company");
             return t.tap(create->okBtn, "the founding panel's OK button");
         },
         false, true},
        {"GuildWorShipPanel", "the guild's exchange tab (once founded), its worship button",
         [](R& t) { return t.tapGuildTab(game::common::WindowName::GUILD_EXCHANGE_TAB, [] {
                        return DisplayRef(guild::Guild::existing()->guildExchangeTab()->guildScoreBtn); }); },
         panel<guild::GuildWorShipPanel>(), {}, false, true},
        {"GuildDonatePanel", "the guild's skill tab (once founded), its donation button",
         [](R& t) { return t.tapGuildTab(game::common::WindowName::GUILD_SKILL_TAB, [] {
                        const auto tab = testsupport::findIn<guild::GuildSkillListTab>(guild::Guild::existing());
                        return tab ? DisplayRef(tab->guildBtn) : nullptr; }); },
         panel<guild::GuildDonatePanel>(), {}, false, true},
        {"MemberInfoPanel", "the guild's member tab (once founded), its detail link",
         [](R& t) { return t.tapGuildTab(game::common::WindowName::GUILD_MEMBER_LIST_TAB, [] {
                        const auto tab = testsupport::findIn<guild::GuildMemberListTab>(guild::Guild::existing());
                        return tab ? DisplayRef(tab->guildDetailText) : nullptr; }); },
         panel<guild::MemberInfoPanel>(), {}, false, true},
        {"GuildRequestMemberListTab", "the guild's info tab (once founded), its requests button",
         [](R& t) { return t.tapGuildTab(game::common::WindowName::GUILD_INFO_TAB, [] {
                        const auto tab = testsupport::findIn<guild::GuildInfoTab>(guild::Guild::existing());
                        return tab ? DisplayRef(tab->requestBtn) : nullptr; }); },
         panel<guild::GuildRequestMemberListTab>(), {}, false, true},
        {"GuildChangeNamePanel", "the guild's info tab (once founded), the founder's title",
         [](R& t) { return t.tapGuildTab(game::common::WindowName::GUILD_INFO_TAB, [] {
                        const auto tab = testsupport::findIn<guild::GuildInfoTab>(guild::Guild::existing());
                        return tab ? DisplayRef(tab->guildNameText) : nullptr; }); },
         panel<guild::GuildChangeNamePanel>(), {}, false, true},
        {"GuildAwardLogListTab", "the guild's info tab (once founded), its award log button",
         [](R& t) { return t.tapGuildTab(game::common::WindowName::GUILD_INFO_TAB, [] {
                        const auto tab = testsupport::findIn<guild::GuildInfoTab>(guild::Guild::existing());
                        return tab ? DisplayRef(tab->awardLogBtn) : nullptr; }); },
         panel<guild::GuildAwardLogListTab>(), {}, false, true},
        // The award link shows on another member's row only: the guild founded here has its founder.
        {"GuildAwardPanel", "opener: a guild leader's award link on another member's row (the founded guild has its founder only)",
         [](R&) { guild::GuildAwardPanel::showPanel(rt::null); return true; }, panel<guild::GuildAwardPanel>()},
        // ---- opened by their openers ------------------------------------------------------------
        {"FCMView", "opener: the play-time limit's notice (the bundled account is under no limit)", [](R&) { gameUI::FCMView::showPanel(); return true; }, panel<gameUI::FCMView>()},
        {"NewSeaExchangeRolePanel", "opener: the exchange shows it in the new sea only (the bundled player sails the old)", [](R&) { exchange::NewSeaExchangeRolePanel::showPanel(); return true; }, panel<exchange::NewSeaExchangeRolePanel>()},
        {"DivinationRulePanel", "opener: the divination panel's rule button opens it in a debug run only", [](R&) { fleet::spirit::DivinationRulePanel::show(); return true; }, panel<fleet::spirit::DivinationRulePanel>()},
        {"StoredPanel", "opener: an alert's recharge link, with payments on only (off in the bundled configuration)", [](R&) { vip::StoredPanel::showPanel(); return true; }, panel<vip::StoredPanel>()},

        {"PayPanel", "opener: the purchase prompt as a priced action asks it (each caller takes its own road)",
         [](R&) { PayPanel::showPayPanel(u"Buy 1 token?", 10, [] {}); return true; }, panel<PayPanel>()},

        // ---- exchange ---------------------------------------------------------------------------
        {"ShopPanel", "opener: the shop's activity icon shows only while its world game runs",
         [](R&) { exchange::ShopPanel::showPanel(); return true; },
         [] {
             using exchange::ShopPanel;
             return ShopPanel::exists() && ShopPanel::existing()->stage() && ShopPanel::existing()->shelfSp &&
                            ShopPanel::existing()->shelfSp->numChildren() > 0
                        ? DisplayRef(ShopPanel::existing())
                        : nullptr;
         }},

        // ---- harbour war ------------------------------------------------------------------------
        // The bar leaves the war tab out for a player of the old sea (the bundled one): the tab is
        // shown as its window's opener shows it, then a finished war's line is tapped.
        {"WarResultPanel", "the governor's war tab, a finished war's line",
         [](R& t) {
             return t.tapInWindow([] { governor::showGovernor(u"harborWarTab"); },
                                  [] {
                                      const auto w = governor::Governor::exists() ? governor::Governor::existing() : nullptr;
                                      const auto tab = w ? w->harborWarTab() : nullptr;
                                      for (std::int32_t i = 0; tab && tab->_list && i < tab->_list->numChildren(); ++i)
                                          if (const auto line = rt::as<governor::HarborWarEventItem>(tab->_list->getChildAt(i));
                                              line && line->vo() && line->vo()->complete)
                                              return DisplayRef(line->titleText);
                                      return DisplayRef();
                                  },
                                  "a finished war's line");
         },
         panel<war::WarResultPanel>()},

        // ---- partners ---------------------------------------------------------------------------
        {"TrainStudyPanel", "the training tab's book: its study button",
         [](R& t) {
             if (!t.openTraining()) return false;
             const auto book = trainingTab()->trainBookSprite();
             t.settle([&] { return book->upgradeBtn->stage() && book->upgradeBtn->visible(); });
             return t.tap(book->upgradeBtn, "the book's study button");
         },
         panel<partners::TrainStudyPanel>()},
        {"TrainPotentialPanel", "the training tab's potential button",
         [](R& t) {
             if (!t.openTraining()) return false;
             const auto tab = trainingTab();
             t.settle([&] { return tab->clearToken->stage() && tab->clearToken->visible(); });
             return t.tap(tab->clearToken, "the potential button");
         },
         panel<partners::TrainPotentialPanel>()},
        // ---- the HUD's game target, chat, supplies and coins ------------------------------------
        {"TaskListPanel", "the HUD's game target, its title (in the application build the line's background under it)",
         [](R& t) {
             const auto target = hudView() ? testsupport::findIn<gameUI::TaskTarget>(hudView()) : nullptr;
             if (!target) return t.tap(nullptr, "the game target");
             const bool app = game::common::AppConfig::isApp();
             return t.tap(app ? DisplayRef(target->bg()) : DisplayRef(target->title()), "the game target's title");
         },
         panel<task::TaskListPanel>()},
        {"AnnouncementWindow", "the chat's announcement line (the login's bulletins)",
         [](R& t) { return t.tapHud(u"announcementTip"); }, panel<gameUI::chatnew::announcement::AnnouncementWindow>()},
        {"BuyTokenPanel", "the supplies panel's token button",
         [](R& t) {
             if (!t.tapRolePanel(&gameUI::RoleInfo::supplBtn, "supplies button")) return false;
             t.settle([] { return dock::DockSupplyPanel::exists() && dock::DockSupplyPanel::existing()->stage() && rt::Http::activeTransfers() == 0; });
             t.quiet();
             return t.tap(dock::DockSupplyPanel::exists() ? DisplayRef(dock::DockSupplyPanel::existing()->clearToken) : nullptr,
                          "the supplies panel's token button");
         },
         panel<gameUI::BuyTokenPanel>()},
        {"BuyCDPanel", "opener: a HUD cool-down's clear button, shown while it runs (the bundled cool-downs that clear are ready)",
         [](R&) {
             gameUI::BuyCDPanel::showPanel(rt::make<game::events::role::GetCDInfoEvent>(u"Enhancement", rt::make<game::vo::main::CoolDownSimpleVO>(), 600, u"enhance", 0),
                                           {}, false, false);
             return true;
         },
         panel<gameUI::BuyCDPanel>()},
        {"BuyCoinStarPanel", "opener: the coins panel's star row, shown only with the coin stars' feature (off in the bundled configuration)",
         [](R&) { gameUI::BuyCoinStarPanel::showPanel(rt::null, 100); return true; }, panel<gameUI::BuyCoinStarPanel>()},
        {"ShareFeedPanel", "opener: a finished task's share feed, sent with an update on a platform that shares (not the bundled one)",
         [](R&) { task::ShareFeedPanel::showPanel(rt::null); return true; }, panel<task::ShareFeedPanel>(),
         // Its close button asks whether to give the feed's reward up; OK closes it.
         [](R& t, rt::DisplayObject&) {
             if (!t.tap(task::ShareFeedPanel::existing()->closeBtn(), "its close button")) return false;
             rt::Ref<game::components::Alert> alert;
             t.settle([&] { return (alert = testsupport::findIn<game::components::Alert>(rt::Stage::getInstance())) && alert->stage(); });
             return t.tap(alert ? testsupport::alertButton(*alert, game::components::Alert::OK()) : nullptr, "the give-up question's OK button");
         }},
        // ---- fleet, shipyard, items -------------------------------------------------------------
        {"ChangeCardSprite", "opener: a card taken at the divination panel (the bundled divination offers none to take), beside the panel",
         [](R& t) {
             using fleet::spirit::DivinationPanel;
             if (!t.tapInWindow([] { fleet::showFleet(u"spiritTab"); },
                                [] { return fleet::Fleet::exists() ? DisplayRef(fleet::Fleet::existing()->spiritTab()->divinationBtn) : nullptr; },
                                "the spirit tab's divination button"))
                 return false;
             rt::Ref<DivinationPanel> panel;
             t.settle([&] { return (panel = DivinationPanel::existing()) && panel->stage(); });
             if (!panel) return false;
             panel->changeCard()->show();
             return true;
         },
         [] {
             using fleet::spirit::DivinationPanel;
             const auto panel = DivinationPanel::exists() ? DivinationPanel::existing() : nullptr;
             const auto card = panel ? panel->changeCard() : nullptr;
             return card && card->stage() && card->visible() ? DisplayRef(card) : nullptr;
         },
         // Its OK button puts the card away.
         [](R& t, rt::DisplayObject&) {
             return t.tap(DisplayRef(fleet::spirit::DivinationPanel::existing()->changeCard()->okBtn), "the changed card's OK button");
         }},
        {"EnhanceExpBuyPanel", "opener: the enhance tab's focus button with no tokens or books left, enabled from level 70 (the bundled player is 35)",
         [](R&) { fleet::enhance::EnhanceExpBuyPanel::showPanel(false, true); return true; }, panel<fleet::enhance::EnhanceExpBuyPanel>()},
        {"EffectsWindow", "opener: the enhance tab's advance button, shown for a ship in an advance enhancement (the chosen bundled ship is in none), for the chosen ship",
         [](R& t) {
             fleet::showFleet(u"enhanceTab");
             rt::Ref<game::vo::shipyard::ShipSimpleVO> ship;
             t.settle([&] {
                 const auto tab = fleet::Fleet::exists() ? fleet::Fleet::existing()->enhanceTab() : nullptr;
                 ship = tab ? tab->selectShip : nullptr;
                 return ship && rt::Http::activeTransfers() == 0;
             });
             if (!ship) return t.tap(nullptr, "the enhance tab's chosen ship");
             fleet::enhance::EffectsWindow::show(ship);
             return true;
         },
         panel<fleet::enhance::EffectsWindow>()},
        {"SpacesWindow", "the shipyard's reform tab, the chosen ship's first cabin",
         [](R& t) {
             return t.tapInWindow([] { shipyard::showShipyard(u"shipReformTab"); },
                                  [] {
                                      const auto w = shipyard::Shipyard::exists() ? shipyard::Shipyard::existing() : nullptr;
                                      const auto tab = w ? w->shipReformTab() : nullptr;
                                      return tab && tab->selectShip() && tab->spaceList()->numChildren() > 0
                                                 ? DisplayRef(rt::as<rt::DisplayObject>(tab->spaceList()->getChildAt(0)))
                                                 : nullptr;
                                  },
                                  "the reform tab's first cabin");
         },
         panel<shipyard::reform::SpacesWindow>()},
        {"AutoReformSpacesWindow", "the shipyard's reform tab, its automatic fighting reform (the preview's reply)",
         [](R& t) {
             return t.tapInWindow([] { shipyard::showShipyard(u"shipReformTab"); },
                                  [] {
                                      const auto w = shipyard::Shipyard::exists() ? shipyard::Shipyard::existing() : nullptr;
                                      const auto tab = w ? w->shipReformTab() : nullptr;
                                      return tab && tab->selectShip() ? DisplayRef(tab->embattleBtn) : nullptr;
                                  },
                                  "the reform tab's automatic fighting reform");
         },
         panel<shipyard::reform::AutoReformSpacesWindow>()},
        {"SpiritDecomposePanel", "opener: the item window's strengthen tab, its sell button on an unworn, unenhanced item while the fleet's spirit shows (a road through the item window this table does not walk yet)",
         [](R&) {
             auto value = rt::make<rt::DynObject>();
             value->set(u"title", rt::Value(rt::String(u"Decompose the item?")));
             fleet::spirit::SpiritDecomposePanel::show(rt::Value(value));
             return true;
         },
         panel<fleet::spirit::SpiritDecomposePanel>()},

        // ---- the shipyard's new-ship notice ------------------------------------------------------
        {"ShowNewShipNotifyPanel", "the shipyard's market (the bottom bar's shipyard button), a ship, its buy button, the purchase prompt's OK (the answer's new ship)",
         [](R& t) {
             using shipyard::ShowNewShipNotifyPanel;
             const auto hud = hudView();
             t.showBottomBar();
             if (!hud || !t.tap(hud->getBottomBar()->battleReportBtn, "the bottom bar's shipyard button")) return false;
             const auto market = [] {
                 return shipyard::Shipyard::exists() ? shipyard::Shipyard::existing()->shipBuildingTab() : nullptr;
             };
             if (!t.tapShown([&] { return market() && market()->list()->numChildren() > 0 ? DisplayRef(market()->list()->getChildAt(0)) : nullptr; },
                             "the market's first ship"))
                 return false;
             if (!t.tapShown([&] { return DisplayRef(market()->buyBtn); }, "the market's buy button")) return false;
             if (!t.tapShown([] { return PayPanel::exists() && PayPanel::existing()->isShow() ? DisplayRef(PayPanel::existing()->okBtn) : nullptr; },
                             "the purchase prompt's OK button"))
                 return false;
             // The card plays to the frame where the notice counts as shown.
             return t.settle([] { return game::common::Common::IS_SHOW_NEW_SHIP_NOTIFY_PANEL(); });
         },
         [] {
             using shipyard::ShowNewShipNotifyPanel;
             const auto notice = ShowNewShipNotifyPanel::exists() ? ShowNewShipNotifyPanel::existing() : nullptr;
             const auto& movie = notice ? notice->movie() : nullptr;
             return movie && movie->stage() && movie->visible() ? DisplayRef(movie) : nullptr;
         },
         // The close button of its panel frame (its own SinglePanel1).
         [](R& t, rt::DisplayObject&) {
             return t.tap(shipyard::ShowNewShipNotifyPanel::existing()->singlePanel()->closeBtn(), "ShowNewShipNotifyPanel: its close button");
         }},

        // ---- the home harbour's name ------------------------------------------------------------
        {"MainHarbor", "opener: the harbour's name, shown as a voyage lands in the harbour (the sea chart's voyage road is the scenes')",
         [](R&) {
             mainHarbor::showMainHarbor(u"", true);
             return true;
         },
         [] {
             using mainHarbor::MainHarbor;
             const auto harbour = MainHarbor::exists() ? MainHarbor::existing() : nullptr;
             return harbour && harbour->nameMc && harbour->nameMc->stage() ? DisplayRef(harbour->nameMc) : nullptr;
         },
         // The name plays and goes by itself.
         [](R& t, rt::DisplayObject&) {
             t.advance(8000);
             return true;
         }},

        // ---- the role's rises and the floating messages -----------------------------------------
        {"GameUpdateManager", "opener: a role's level rise, as a reply's role shows it (no bundled reply raises the level)",
         [](R&) { game::common::GameUpdateManager::getInstance()->doLevelUpdate(); return true; },
         [] {
             const auto& clip = game::common::GameUpdateManager::getInstance()->levelUpClip();
             return clip && clip->stage() ? DisplayRef(clip) : nullptr;
         },
         // The clip plays and goes by itself.
         [](R& t, rt::DisplayObject&) {
             t.advance(8000);
             return true;
         }},
        {"TextTime", "opener: a floating message, as its callers show one (a copied name, a refused drop)",
         [](R&) { return static_cast<bool>(game::components::TextTime::show(u"Copied")); },
         onStage<game::components::TextTime>(),
         // It fades and goes by itself.
         [](R& t, rt::DisplayObject&) {
             t.advance(5000);
             return true;
         }},

        // ---- discovery --------------------------------------------------------------------------
        // Last: the road leaves the main city for the discovery scene.
        {"DiscoverNewHarborPanel", "opener: a harbour found on a voyage (the voyage's dice), in the discovery scene, drawn with the home harbour",
         [](R& t) {
             if (!t.openDiscover()) return false;
             const auto harbour = game::model::MainModelLocator::getInstance()->main->harbor();
             if (!harbour) {
                 ADD_FAILURE() << "the bundled player has no home harbour";
                 return false;
             }
             discover::DiscoverNewHarborPanel::showPanel(rt::Value(harbour));
             return true;
         },
         [] {
             using discover::DiscoverNewHarborPanel;
             return DiscoverNewHarborPanel::exists() && DiscoverNewHarborPanel::existing()->stage() &&
                            DiscoverNewHarborPanel::existing()->isStartup
                        ? DisplayRef(DiscoverNewHarborPanel::existing())
                        : nullptr;
         },
         [](R& t, rt::DisplayObject&) { return t.tap(discover::DiscoverNewHarborPanel::existing()->closeBtn, "its close box"); }},

        // The world activities', the scenes' and the fights' pop-ups (the world activities' own
        // icons are in worldGameRows(), on a day that runs their games).
        // ---- discovery: the discovery scene the row above left shows ----------------------------
        {"TreasureMapWindow", "the discovery scene's treasure map choice, then its map",
         [](R& t) { return t.openTreasureMaps(); }, panel<discover::TreasureMapWindow>()},
        {"TreasureMapCertainPanel", "a treasure map chosen, the discovery scene's voyage button (the map's chance short of sure)",
         [](R& t) {
             if (!t.openTreasureMaps()) return false;
             const auto window = discover::TreasureMapWindow::existing();
             if (!t.tapShown([window] { return window->list()->numChildren() > 0 ? DisplayRef(window->list()->getChildAt(0)) : nullptr; },
                             "the first treasure map"))
                 return false;
             const auto scene = discover::Discover::existing();
             if (!t.settle([&] { return scene->itemMapVO() && !window->stage(); })) return t.tap(nullptr, "the chosen map");
             t.quiet();
             // The button acts on its press; the dialog opens under the finger, which lifts on it.
             try {
                 const auto at = testsupport::centreOnStage(*scene->discoverBtn);
                 t.player().pressOn(testsupport::namePath(*scene->discoverBtn));
                 testsupport::Player::driver().release(at.x, at.y);
             } catch (const rt::Error& e) {
                 ADD_FAILURE() << "the scene's voyage button: " << e.what();
                 return false;
             }
             return true;
         },
         panel<gameUI::TreasureMapCertainPanel>()},
        {"DiscoverInfoPanel", "opener: a voyage's event, shown as the ship lands (the bundled day leaves no discovery token for a voyage)",
         [](R& t) {
             if (!t.loadLibrariesOf(u"discover")) return false;
             discover::DiscoverInfoPanel::show(rt::null);
             return true;
         },
         panel<discover::DiscoverInfoPanel>(),
         [](R& t, rt::DisplayObject&) { return t.confirmEvent(*discover::DiscoverInfoPanel::existing(), "its link"); }},

        // ---- the sea and its scenes -------------------------------------------------------------
        {"ToNavigatePanel", "opener: the sea chart's tap on the world boss's harbour (the chart's road is the scenes')",
         [](R& t) {
             if (!t.loadLibrariesOf(u"navigate")) return false;
             auto target = rt::make<game::vo::discover::DiscoverSimpleHarborVO>();
             target->title = u"Lisbon";
             target->need_supplies = 20;
             navigate::ToNavigatePanel::showPanel(rt::Value(target));
             return true;
         },
         panel<navigate::ToNavigatePanel>()},
        {"UnchartedInfoPanel", "opener: a step that lands on an event in the uncharted waters (their world game is closed on the bundled day)",
         [](R& t) {
             if (!t.loadLibrariesOf(u"uncharted")) return false;
             uncharted::UnchartedInfoPanel::show();
             return true;
         },
         panel<uncharted::UnchartedInfoPanel>(),
         [](R& t, rt::DisplayObject&) { return t.confirmEvent(*uncharted::UnchartedInfoPanel::existing(), "its link"); }},
        {"UnchartedHarvestPanel", "opener: the uncharted scene's quit button, with the run's harvest so far: the bundled run's after its second step (the waters are closed on the bundled day)",
         [](R&) {
             // The scene whose children rest while the panel shows.
             static const auto scene = rt::make<rt::Sprite>();
             const rt::Value moves = rt::JSON::parse(testsupport::readFileBytes(testsupport::sourceDir() / "content/server/replies/uncharted/move.json"));
             const auto steps = rt::getProperty(moves, u"sequence").as<rt::Array>();
             if (!steps || steps->length() < 2) return false;
             const auto total = game::vo::common::ResultVO::getInstanceByObject(rt::getProperty(steps->get(1), u"total"));
             uncharted::UnchartedHarvestPanel::getInstance()->SetHarvestData(total, *scene);
             return true;
         },
         panel<uncharted::UnchartedHarvestPanel>()},
        {"CorsairIntroPanel", "opener: the corsair map's arrest warrant record's link (the corsair map's road is the scenes')",
         [](R&) { corsair::CorsairIntroPanel::show(); return true; }, panel<corsair::CorsairIntroPanel>()},
        {"QuickAttackPanel", "opener: a target row of the story map's fort column (the story map's road is the scenes')",
         [](R& t) {
             if (!t.loadLibrariesOf(u"story")) return false;
             story::QuickAttackPanel::showPanel(game::vo::story::TargetVO::getInstanceByObject(rt::Value(rt::make<rt::DynObject>()), 1, 2));
             return true;
         },
         panel<story::QuickAttackPanel>()},
        {"StoryRaiderInfoPanel", "opener: a target row's line-up button on the story map, the first bundled story's first target (the story map's road is the scenes')",
         [](R& t) {
             if (!t.loadLibrariesOf(u"story")) return false;
             // The row's target is the bundled story table's, so the heading names it.
             const rt::Value stories = rt::JSON::parse(testsupport::readFileBytes(testsupport::sourceDir() / "content/static/story.json"));
             const auto list = stories.as<rt::Array>();
             rt::Value target;
             if (!list || list->length() == 0) return false;
             if (const auto forts = rt::getProperty(list->get(0), u"forts").as<rt::Array>(); forts && forts->length() > 0)
                 if (const auto targets = rt::getProperty(forts->get(0), u"targets").as<rt::Array>(); targets && targets->length() > 0)
                     target = targets->get(0);
             if (!target.as<rt::Object>()) return false;
             story::StoryRaiderInfoPanel::showPanel(game::vo::story::TargetVO::getInstanceByObject(target, 1, 1));
             return true;
         },
         panel<story::StoryRaiderInfoPanel>()},

        // ---- the fight --------------------------------------------------------------------------
        {"FinishView", "opener: a fight's end (a fight played to its end needs a boss or a target the bundled day leaves out)",
         [](R& t) {
             if (!t.loadLibrariesOf(u"fight")) return false;
             // The bundled battle's result (a win; the force rating done, the others not), with its
             // report as the fight leaves it: the player on the left, so the view is the player's own.
             std::string text = testsupport::readFileBytes(testsupport::sourceDir() / "content/server/replies/battle/show.json");
             const auto main = game::model::MainModelLocator::getInstance()->main;
             const std::string me = main && main->role() ? main->role()->nickname.toUtf8() : std::string("Captain");
             for (auto at = text.find("${nickname}"); at != std::string::npos; at = text.find("${nickname}", at + me.size()))
                 text.replace(at, 11, me);
             const auto reply = rt::JSON::parse(text);
             game::model::FightModelLocator::getInstance()->battleReportData =
                 game::vo::battle::BattleReportVO::getInstanceByObject(rt::getProperty(reply, u"battle"), true);
             fight::FinishView::show(rt::Value(game::vo::battle::BattleResultVO::getInstanceByObject(
                 rt::getProperty(rt::getProperty(reply, u"battle"), u"result"))));
             return true;
         },
         panel<fight::FinishView>(),
         // The fight's back button; its own close button hides while it shows.
         [](R& t, rt::DisplayObject&) { return t.tap(fight::FinishView::existing()->backBtn, "its back button"); }},
        {"AttackNumberText", "opener: a hit's number over the boss's life bar (the harbour boss lies in another harbour)",
         [](R& t) {
             if (!t.loadLibrariesOf(u"fight")) return false;
             fight::AttackNumberText::getInstance()->show(-80, 300, 200);
             return true;
         },
         // Its digits: the number stays on its layer, empty, between hits.
         [] {
             using fight::AttackNumberText;
             return AttackNumberText::exists() && AttackNumberText::existing()->stage() && AttackNumberText::existing()->numChildren() > 0
                        ? DisplayRef(AttackNumberText::existing()->getChildAt(0))
                        : nullptr;
         },
         // The number rolls up and goes by itself.
         [](R& t, rt::DisplayObject&) {
             t.advance(2000);
             return true;
         }},

        // ---- ranks and the console --------------------------------------------------------------
        {"RankUserInfoWindow", "the governor's invest tab, a shareholder's name",
         [](R& t) {
             governor::showGovernor(u"investTab");
             return t.tapShown(
                 [] {
                     const auto w = governor::Governor::exists() ? governor::Governor::existing() : nullptr;
                     const auto tab = w && w->stage() ? w->investTab() : nullptr;
                     for (std::int32_t i = 0; tab && tab->_list && i < tab->_list->numChildren(); ++i)
                         if (const auto row = rt::as<governor::InvestItem>(tab->_list->getChildAt(i));
                             row && row->stage() && row->visible() && !row->nicknameText->text().isEmpty())
                             return DisplayRef(row->nicknameText);
                     return DisplayRef();
                 },
                 "a shareholder's name");
         },
         panel<rank::RankUserInfoWindow>()},
        {"MonitorWindow", "opener: the developer console's monitor command",
         [](R&) { monitor::showMonitor(); return true; }, onStage<monitor::MonitorWindow>()},
        // Last: its time-out closes the open channels.
        {"RequestModalMovie", "opener: the veil over a request the server does not answer in time (the bundled server answers at once)",
         [](R& t) {
             const auto veil = game::common::Common::request();
             if (!veil) return false;
             veil->show(u"role/slow_request");
             // Past the time-out, where the veil offers its close and cancel buttons.
             t.advance(game::common::CommonNew::netFailTime() + 100.0);
             return true;
         },
         onStage<game::ui::main::RequestModalMovie>(),
         [](R& t, rt::DisplayObject& veil) {
             return t.tap(testsupport::findIn<rt::DisplayObject>(veil.self<rt::DisplayObjectContainer>(), u"cancelBtn"), "the veil's cancel button");
         }},
    };
    return table;
}

// The world activities' pop-ups, each from its icon in the HUD's activity column or from the
// panel the icon opens, on a day that runs their world games.
const std::vector<PopupReachTest::Row>& PopupReachTest::worldGameRows() {
    using R = PopupReachTest;
    using namespace game::module;
    using namespace game::module::gameUI::worldActivity;
    using Icon = activity::ActivityList::Icon;
    static const std::vector<Row> table = {
        {"ChestActivityPanel", "the chest sale's icon", [](R& t) { return t.tapActivityIcon(Icon::chest, u"activity"); },
         panel<chest::ChestActivityPanel>()},
        {"UnchartedActivityPanel", "the uncharted waters' icon", [](R& t) { return t.tapActivityIcon(Icon::uncharted, u"activity"); },
         panel<chest::UnchartedActivityPanel>()},
        {"GoldenBoatPanel", "the golden boat's icon", [](R& t) { return t.tapActivityIcon(Icon::goldenBoat, u"goldenBoatMc"); },
         panel<goldenBoat::GoldenBoatPanel>()},
        {"SellEquipPanel", "opener: the golden equipment sale's icon shows once the golden ship is bought",
         [](R&) { goldenBoat::SellEquipPanel::show(rt::null); return true; }, panel<goldenBoat::SellEquipPanel>()},
        {"GiftPanel", "the online gift's seven-day pack, after the first keep-alive",
         [](R& t) {
             t.advance(61000);
             t.quiet();
             t.clearStage();  // the assistant that opened on its own after a minute
             return t.tapActivityIcon(Icon::onLineGift, u"sevenDayGift");
         },
         panel<activity::GiftPanel>()},
        {"WarInfoPanel", "opener: the harbour war's top bar link, while the war's sign-up runs",
         [](R&) { war::WarInfoPanel::show(); return true; }, panel<war::WarInfoPanel>()},
        {"GuildBattleInfoPanel", "the guild battle's icon", [](R& t) { return t.tapActivityIcon(Icon::guildBattle, u"guildImg"); },
         [] { return DisplayRef(guildBattle::GuildBattleInfoPanel::instance()); }},
        {"GuildBattleApplyPanel", "opener: the guild's battle application, for a guild leader (the bundled player is in no guild)",
         [](R&) { guildBattle::GuildBattleApplyPanel::show(); return true; }, panel<guildBattle::GuildBattleApplyPanel>()},
        {"KuafuBillboardPanel", "the contest's icon at the day's step (the bracket of the last 16)",
         [](R& t) { return t.openContestBracket(); }, panel<interservice::KuafuBillboardPanel>()},
        {"KuafuMyTeamPanel", "the bracket's my-team button",
         [](R& t) {
             return t.openContestBracket() &&
                    t.tapShown([] { return DisplayRef(interservice::KuafuBillboardPanel::existing()->myteamBtn); }, "the bracket's my-team button");
         },
         panel<interservice::KuafuMyTeamPanel>(),
         [](R& t, rt::DisplayObject& popup) { return t.closeWithBracket(popup, "KuafuMyTeamPanel"); }},
        {"KuafuUserInfoPanel", "a team's name on the bracket",
         [](R& t) {
             if (!t.openContestBracket()) return false;
             const auto& teams = interservice::KuafuBillboardPanel::existing()->teamTxt(0);
             if (teams.empty()) return t.tap(nullptr, "the bracket's first team");
             return t.tapShown([team = teams.front()] { return testsupport::findIn<rt::DisplayObject>(team, u"nameTxt"); },
                               "the bracket's first team's name");
         },
         panel<interservice::KuafuUserInfoPanel>(),
         [](R& t, rt::DisplayObject& popup) { return t.closeWithBracket(popup, "KuafuUserInfoPanel"); }},
        {"KuaFuSignUpPanel", "opener: the reply to the contest icon's sign-up step (the day is past it)",
         [](R&) {
             game::mvc::control::MvcEventDispatcher::dispatchEvent(game::common::Constants::MAIN,
                                                                   rt::make<game::events::kuafu::KuafuSignUpInfoEvent>(u""));
             return true;
         },
         panel<interservice::KuaFuSignUpPanel>()},
        {"KuafuPlayoffsPanel", "opener: the contest icon's playoffs step (the day is past it)",
         [](R&) { interservice::KuafuPlayoffsPanel::showPanel(rt::null); return true; },
         panel<interservice::KuafuPlayoffsPanel>()},
        // The role panel's points button, the champion window's button, shows in the Chinese
        // client only: the window is shown as its opener shows it.
        {"KuafuViewMatchPanel", "the champion window's glory tab, its match link",
         [](R& t) {
             using kuafushop::KuafuShop;
             kuafushop::showKuafuShop();
             const auto window = [] { return KuafuShop::exists() && KuafuShop::existing()->stage() ? KuafuShop::existing() : nullptr; };
             if (!t.tapShown(
                     [&] {
                         const auto w = window();
                         return w ? DisplayRef(testsupport::findIn<game::components::TabButton>(
                                        w->tabBtnBar(), game::common::WindowName::KUAFU_CHAMPIONLIST_TAB))
                                  : nullptr;
                     },
                     "the champion window's glory tab"))
                 return false;
             return t.tapShown(
                 [&] {
                     const auto w = window();
                     const auto glory = w ? rt::as<kuafushop::ChampionListTab>(w->panel()) : nullptr;
                     return glory && glory->historyBox()->length() > 0 ? DisplayRef(glory->matchlink) : nullptr;
                 },
                 "the glory tab's match link");
         },
         panel<interservice::KuafuViewMatchPanel>()},
        // Near the end: the road enters the uncharted waters, and their harvest panel's quit
        // brings the fleet home to the city.
        {"Uncharted", "the uncharted waters' icon, the entry panel's button, a step to the next cell (a bonus), its event's link: the treasure chest",
         [](R& t) {
             using chest::UnchartedActivityPanel;
             using uncharted::Uncharted;
             if (!t.tapActivityIcon(Icon::uncharted, u"activity")) return false;
             if (!t.tapShown([] { return UnchartedActivityPanel::exists() && UnchartedActivityPanel::existing()->isShow()
                                             ? DisplayRef(UnchartedActivityPanel::existing()->okBtn)
                                             : nullptr; },
                             "the uncharted entry panel's button"))
                 return false;
             const auto& main = game::model::MainModelLocator::getInstance()->main;
             // The run stands at row 2, column 2: the cell beside it.
             const auto next = [&main]() -> DisplayRef {
                 const auto scene = Uncharted::exists() ? Uncharted::existing() : nullptr;
                 const auto& list = scene && main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::UNCHARTED)
                                        ? scene->_unchartedItemList
                                        : nullptr;
                 const auto cell = list ? rt::as<uncharted::UnchartedItem>(list->getChildByName(game::vo::uncharted::UnchartedStepVO::keyOf(2, 3)))
                                        : nullptr;
                 return cell ? DisplayRef(cell->unchartedClickArea) : nullptr;
             };
             if (!t.tapShown(next, "the cell beside the run's")) return false;
             return t.tapShown(
                 [] {
                     const auto panel = uncharted::UnchartedInfoPanel::exists() ? uncharted::UnchartedInfoPanel::existing() : nullptr;
                     return panel && panel->armed() ? DisplayRef(panel->textLink) : nullptr;
                 },
                 "the bonus event's link");
         },
         [] {
             const auto scene = uncharted::Uncharted::exists() ? uncharted::Uncharted::existing() : nullptr;
             const auto& chest = scene ? scene->moveClip : nullptr;
             return chest && chest->stage() && chest->visible() && chest->alpha() == 1 ? DisplayRef(chest) : nullptr;
         },
         // A tap opens the chest, whose end brings the harvest panel; its quit takes the fleet home
         // (the panel of the equipment the step found, over it in the lower right, closed first).
         [](R& t, rt::DisplayObject& chest) {
             if (!t.tap(chest.self<rt::DisplayObject>(), "Uncharted: the treasure chest")) return false;
             using uncharted::UnchartedBtnScene;
             t.settle([] { return UnchartedBtnScene::harvestPanel() && UnchartedBtnScene::harvestPanel()->isShow(); });
             t.quiet();
             const auto found = rt::as<gameUI::result::FlyResultItemPanel>(game::net::ResultManager::getInstance()->flyResultItemPanel());
             if (found && found->stage() && found->visible() && !t.tap(found->closeBtn(), "Uncharted: the found equipment's panel's close button"))
                 return false;
             if (!t.tapShown([] {
                     const auto harvest = UnchartedBtnScene::harvestPanel();
                     return harvest ? DisplayRef(harvest->quitBtn) : nullptr;
                 },
                             "Uncharted: the harvest panel's quit button"))
                 return false;
             const auto& main = game::model::MainModelLocator::getInstance()->main;
             return t.settle([&main] { return main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::MAIN_CITY); });
         }},
        // Last: the road enters the guild battle.
        {"CorpsRankInfo", "the guild battle's icon, its schedule's go-to-battle button, the battle's rankings panel's touch area",
         [](R& t) {
             using guildBattle::GuildBattleInfoPanel;
             if (!t.tapActivityIcon(Icon::guildBattle, u"guildImg")) return false;
             if (!t.tapShown(
                     [] {
                         const auto panel = GuildBattleInfoPanel::instance();
                         return panel && panel->stage() ? DisplayRef(panel->goToBattleBtn) : nullptr;
                     },
                     "the guild battle schedule's go-to-battle button"))
                 return false;
             const auto& main = game::model::MainModelLocator::getInstance()->main;
             return t.tapShown(
                 [&main] {
                     const auto rankings = main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::CORPS)
                                               ? testsupport::findIn<corps::CorpsRankInfo>(rt::Stage::getInstance())
                                               : nullptr;
                     return rankings ? rankings->maskSprite() : nullptr;
                 },
                 "the rankings panel's touch area");
         },
         [] {
             const auto rankings = testsupport::findIn<corps::CorpsRankInfo>(rt::Stage::getInstance());
             const auto& close = rankings ? rankings->closeBtn() : nullptr;
             return rankings && rankings->stage() && rankings->parent()->name() == u"topLayer" && close && close->visible()
                        ? DisplayRef(rankings)
                        : nullptr;
         },
         [](R& t, rt::DisplayObject& p) {
             return t.tap(dynamic_cast<corps::CorpsRankInfo&>(p).closeBtn(), "CorpsRankInfo: its close button");
         },
         true},
    };
    return table;
}

testsupport::LocalServer::Options PopupReachTest::worldGamesServer() {
    static const testsupport::ContentCopy content;
    static const bool opened = [] {
        testsupport::openWorldGames(content, {testsupport::worldGame::kUncharted, testsupport::worldGame::kGoldenBoat,
                                              testsupport::worldGame::kGuildBattle,
                                              testsupport::worldGame::kWarParticipate});
        return true;
    }();
    (void)opened;
    return onTestClock(content.options(testsupport::kBundledSignKey));
}

bool PopupReachTest::tapActivityIcon(game::module::gameUI::worldActivity::activity::ActivityList::Icon icon, const rt::String& part) {
    const auto hud = hudView();
    const auto column = hud ? hud->getActivityList() : nullptr;
    DisplayRef d;
    if (!column || !settle([&] {
            const auto& shown = column->icon(icon);
            d = shown && shown->visible() && shown->stage() ? testsupport::findIn<rt::DisplayObject>(shown, part) : nullptr;
            return d && rt::Http::activeTransfers() == 0;
        }))
        return tap(nullptr, "the activity column's " + part.toUtf8());
    quiet();
    // The assistant opens on its own over the column after a while in the city.
    if (!closeAssistant()) return tap(nullptr, "the assistant's close button");
    quiet();
    return tap(d, "the activity column's " + part.toUtf8());
}

bool PopupReachTest::openContestBracket() {
    using game::module::gameUI::worldActivity::interservice::KuafuBillboardPanel;
    using Icon = game::module::gameUI::worldActivity::activity::ActivityList::Icon;
    if (!tapActivityIcon(Icon::kuafuActivity, u"activity")) return false;
    if (!settle([] { return KuafuBillboardPanel::exists() && KuafuBillboardPanel::existing()->isShow() && rt::Http::activeTransfers() == 0; }))
        return tap(nullptr, "the contest's bracket");
    quiet();
    return true;
}

bool PopupReachTest::tapShown(const std::function<DisplayRef()>& control, const std::string& what) {
    DisplayRef d;
    if (!settle([&] {
            d = control();
            return d && d->stage() && d->visible() && rt::Http::activeTransfers() == 0;
        }))
        return tap(nullptr, what);
    quiet();
    d = control();
    return tap(d, what);
}

bool PopupReachTest::openTreasureMaps() {
    using game::module::discover::Discover;
    if (!(Discover::exists() && Discover::existing()->stage())) {
        // The application build's HUD may show its right-hand menu in place of the bar.
        const auto hud = hudView();
        if (game::common::AppConfig::isApp() && hud && hud->getBottomBar() && !hud->getBottomBar()->visible()) {
            tap(hud->appChangeBottomBtn(), "the HUD's toggle");
            advance(500);
        }
        if (!openDiscover()) return false;
    }
    const auto scene = Discover::existing();
    if (!scene->mapRaido->selected() && !tap(scene->mapRaido, "the scene's treasure map choice")) return false;
    return tapShown([scene] { return DisplayRef(scene->treasureMap); }, "the scene's treasure map");
}

bool PopupReachTest::loadLibrariesOf(const char16_t* openerKey) {
    using game::common::UIManager;
    const auto* row = UIManager::openerRow(openerKey);
    const auto& res = game::common::CommonNew::res();
    if (!row || !res) return tap(nullptr, "the libraries of " + rt::String(openerKey).toUtf8());
    for (const auto& lib : row->libraries) {
        const auto l = UIManager::libraryOf(lib);
        if (!l.url.isEmpty()) res->addRes(l.key, l.url, l.type, l.version, l.caption);
    }
    bool loaded = false;
    res->load([&loaded] { loaded = true; });
    if (!settle([&] { return loaded; })) return tap(nullptr, "the libraries of " + rt::String(openerKey).toUtf8());
    quiet();
    return true;
}

bool PopupReachTest::confirmEvent(game::module::EventInfoPanel& panel, const std::string& what) {
    return tapShown([&panel] { return DisplayRef(panel.textLink); }, what);
}

bool PopupReachTest::closeWithBracket(rt::DisplayObject& popup, const std::string& what) {
    using game::module::gameUI::worldActivity::interservice::KuafuBillboardPanel;
    const auto p = dynamic_cast<PanelBase*>(&popup);
    if (!p || !tap(p->closeBtn(), what + ": its close button")) return false;
    settle([&] { return !popup.stage() || !popup.visible(); });
    quiet();
    const auto bracket = KuafuBillboardPanel::existing();
    return bracket && tap(bracket->closeBtn(), what + ": the bracket's close button");
}

testsupport::LocalServer::Options PopupReachTest::qqServer() {
    static const testsupport::ContentCopy content;
    static const bool written = [] {
        const rt::Value login = rt::JSON::parse(testsupport::readFileBytes(testsupport::sourceDir() / "tests/fixtures/qq/getlogininfo.json"));
        const auto qq = login.as<rt::DynObject>()->get(u"qq");
        content.replace("server/replies/login/getlogininfo.json", "\"username\":",
                        "\"qq\": " + rt::JSON::stringifyUtf8(qq) +
                            // The platform's statistics: its yellow-membership domain.
                            ", \"compass\": {\"appid\": 1, \"domain\": 1, \"opopenid\": \"e2e\", \"source\": \"e2e\"}, \"username\":");
        // The take's answer: the new-player packs gone, the daily ones as before.
        qq.as<rt::DynObject>()->set(u"yellow_packs", rt::make<rt::Array>());
        content.replace("server/replies/items/takepack.json", "\"out\":", "\"qq\": " + rt::JSON::stringifyUtf8(qq) + ", \"out\":");
        return true;
    }();
    (void)written;
    return onTestClock(content.options(testsupport::kBundledSignKey));
}

const std::vector<PopupReachTest::Row>& PopupReachTest::qqRows() {
    using namespace game::module::gameUI;
    using Icon = worldActivity::activity::ActivityList::Icon;
    static const std::vector<Row> table = {
        {"QQNewGiftPanel", "the activity column's new-player gift, shown while new-player packs are left",
         [](PopupReachTest& t) { return t.tapActivityIcon(Icon::qqNewGift, u"activity"); }, panel<QQNewGiftPanel>(),
         // The member's button takes the first pack and closes the panel.
         [](PopupReachTest& t, rt::DisplayObject&) {
             return t.tap(QQNewGiftPanel::existing()->cancelBtn, "QQNewGiftPanel: its take button");
         }},
        {"QQDailyGiftPanel", "the activity column's daily gift, shown once no new-player pack is left",
         [](PopupReachTest& t) { return t.tapActivityIcon(Icon::qqDailyGift, u"activity"); }, panel<QQDailyGiftPanel>()},
    };
    return table;
}

const std::vector<PopupReachTest::Row>& PopupReachTest::promotionRows() {
    using R = PopupReachTest;
    using namespace game::module;
    using gameUI::PeeragesUpdatePanel;
    static const std::vector<Row> table = {
        {"PeeragesUpdatePanel", "the governor's promotion tab, its promote button (the answer raises the peerage), the animation played",
         [](R& t) {
             if (!t.tapInWindow([] { governor::showGovernor(u"promotionPeerageTab"); },
                                [] {
                                    const auto w = governor::Governor::exists() ? governor::Governor::existing() : nullptr;
                                    const auto tab = w ? w->promotionPeerageTab() : nullptr;
                                    return tab && tab->promotionBtn->enabled() ? DisplayRef(tab->promotionBtn) : nullptr;
                                },
                                "the promotion tab's promote button"))
                 return false;
             // The panel plays in: its back button shows last.
             return t.settle([] {
                 const auto p = PeeragesUpdatePanel::instance();
                 return p && p->stage() && p->backUpBtn->visible() && p->backUpBtn->alpha() == 1;
             });
         },
         [] {
             const auto p = PeeragesUpdatePanel::instance();
             return p && p->stage() ? DisplayRef(p) : nullptr;
         },
         // Its close button (the back button closes it too).
         [](R& t, rt::DisplayObject&) {
             const auto& close = PeeragesUpdatePanel::instance()->closeBtn();
             return t.tap(close ? DisplayRef(close) : nullptr, "PeeragesUpdatePanel: its close button");
         }},
    };
    return table;
}

const std::vector<PopupReachTest::Row>& PopupReachTest::storyRows() {
    using R = PopupReachTest;
    using namespace game::module;
    using story::Story;
    static const auto scene = [](R& t) -> rt::Ref<Story> {
        if (Story::exists() && Story::existing()->stage()) return Story::existing();
        // The assistant opens on its own over the city after a while.
        if (!t.closeAssistant()) return nullptr;
        t.quiet();
        const auto hud = hudView();
        t.showBottomBar();
        if (!hud || !t.tap(testsupport::findIn<rt::DisplayObject>(hud->getBottomBar(), u"copyBtn"), "the bottom bar's story button"))
            return nullptr;
        using storyWindow::StoryWindow;
        if (!t.tapShown(
                [] {
                    const auto w = StoryWindow::exists() ? StoryWindow::existing() : nullptr;
                    const auto tab = w ? w->mainStoryTab() : nullptr;
                    const auto row = tab && tab->list() ? rt::as<story::StoryItem>(tab->list()->getChildByName(u"storyItem1")) : nullptr;
                    return row && row->storyImage->buttonMode() ? DisplayRef(row->storyImage) : nullptr;
                },
                "the story window's first story"))
            return nullptr;
        const auto& forts = game::model::StoryModelLocator::getInstance()->story;
        if (!t.settle([&] { return Story::exists() && Story::existing()->stage() && forts->storyFortsList() && forts->storyFortsList()->length() == 2; }))
            return nullptr;
        t.quiet();
        return Story::existing();
    };
    static const std::vector<Row> table = {
        {"Story", "the story map's reward chest: its treasure movie",
         [](R& t) {
             const auto map = scene(t);
             return map && t.tapShown([map] { return DisplayRef(map->chestBox()); }, "the story map's reward chest");
         },
         [] {
             const auto map = Story::exists() ? Story::existing() : nullptr;
             return map && map->chestMc && map->chestMc->stage() ? DisplayRef(map->chestMc) : nullptr;
         },
         // Its tap takes the chest, and the movie goes.
         [](R& t, rt::DisplayObject& movie) { return t.tap(movie.self<rt::DisplayObject>(), "Story: the treasure movie"); }},
        {"StoryMovieManager", "the story map's second fort, its first target's attack, the cool-down offer's OK: the attack's story movie",
         [](R& t) {
             const auto map = scene(t);
             if (!map) return false;
             const auto fort = map->getFortByName(u"fort2");
             if (!t.tapShown([fort] { return fort && fort->alpha() == 1 ? DisplayRef(fort) : nullptr; }, "the story map's second fort"))
                 return false;
             if (!t.tapShown(
                     [map] {
                         const auto first = map->currentFortId == 2 ? rt::as<story::TargetItem>(map->targetList->getChildByName(u"targetItem0")) : nullptr;
                         return first ? DisplayRef(first->attackBtn) : nullptr;
                     },
                     "the fort's first target's attack button"))
                 return false;
             return t.tapShown(
                 [] {
                     const auto offer = gameUI::BuyCDPanel::exists() ? gameUI::BuyCDPanel::existing() : nullptr;
                     return offer && offer->isShow() ? DisplayRef(offer->okBtn) : nullptr;
                 },
                 "the cool-down offer's OK button");
         },
         [] {
             const auto& movies = story::StoryMovieManager::getInstance();
             const auto& dialog = movies->dialog();
             return movies->isTalking() && dialog && dialog->stage() && dialog->visible() ? DisplayRef(dialog) : nullptr;
         },
         // Each tap runs the movie's lines on, to its end (the fight follows).
         [](R& t, rt::DisplayObject& dialog) {
             for (int i = 0; i < 40 && dialog.visible() && dialog.stage(); ++i) {
                 if (!t.tap(dialog.self<rt::DisplayObject>(), "StoryMovieManager: its dialog")) return false;
                 t.advance(600);
             }
             return true;
         }},
    };
    return table;
}

const std::vector<PopupReachTest::Row>& PopupReachTest::startRows() {
    using R = PopupReachTest;
    using namespace game::module;
    using feature::FeatureMovieManager;
    using guide::Guide;
    static const std::vector<Row> table = {
        // The login opens the equipment feature for this player: its item icon's unlock movie
        // plays as the city opens, the icon's copy resting enlarged in the middle of the dimmed
        // stage before it flies to the icon.
        {"FeatureMovieManager", "the bundled login's newly opened equipment feature: the item icon's unlock movie as the city opens",
         [](R&) { return true; },
         [] {
             const auto movie = FeatureMovieManager::exists() ? FeatureMovieManager::existing() : nullptr;
             const auto& copy = movie ? movie->drawSprite : nullptr;
             return copy && copy->stage() && copy->visible() ? DisplayRef(copy) : nullptr;
         },
         // The movie plays to its end and the icon shows in its place.
         [](R& t, rt::DisplayObject&) {
             return t.settle([] { return !game::common::Common::isShowFeatureMovie(); }) &&
                    t.settle([] {
                        const auto& icon = FeatureMovieManager::existing()->displaySprite;
                        return icon && icon->visible();
                    });
         },
         false, false, false, true},
        // The login names the guided task: in the city, its target scene, the arrow points at
        // the task window's opener, the bottom bar's task button.
        {"Guide", "the bundled login's guided task: the guide's arrow at the bottom bar's task button",
         [](R&) { return true; },
         [] {
             const auto g = Guide::exists() ? Guide::existing() : nullptr;
             return g && g->stage() && g->visible() && g->alpha() == 1 && g->guidePositionVO() &&
                            g->guidePositionVO()->name == u"taskWindow"
                        ? DisplayRef(g)
                        : nullptr;
         },
         // The player follows the arrow, which stands over the task button: the button opens the
         // window (the arrow leaves the button), whose close button puts it away again.
         [](R& t, rt::DisplayObject&) {
             t.showBottomBar();
             const auto hud = hudView();
             if (!hud) return t.tap(nullptr, "Guide: the HUD");
             const DisplayRef button = hud->getBottomBar()->taskBtn;
             if (const auto& skin = Guide::existing()->guideArrow2()->arrow()) {
                 const auto stage = rt::Stage::getInstance();
                 const rt::Rectangle a = skin->getBounds(stage.get()), b = button->getBounds(stage.get());
                 const double middle = a.x + a.width / 2;
                 if (middle < b.x || middle > b.x + b.width)
                     ADD_FAILURE() << "Guide: its arrow (x " << a.x << "-" << a.x + a.width << ") stands beside the task button (x "
                                   << b.x << "-" << b.x + b.width << ")";
             }
             if (!t.tap(button, "Guide: the task button it points at")) return false;
             if (!t.settle([] { return task::Task::exists() && task::Task::existing()->stage(); }))
                 return t.tap(nullptr, "Guide: the task window");
             t.quiet();
             return t.tap(task::Task::existing()->closeBtn(), "Guide: the task window's close button");
         }},
        // The coin purchase's reply gains a chest: its panel in the lower right, after the
        // result lines.
        {"ResultManager", "the role panel's coins button, the coin dialog's OK: the chest panel of the purchase's rewards",
         [](R& t) { return t.buyCoins(); },
         [] {
             const auto& chest = game::net::ResultManager::getInstance()->flyResultItemPanel();
             return chest && chest->stage() && chest->visible() && chest->alpha() == 1 ? DisplayRef(chest) : nullptr;
         },
         [](R& t, rt::DisplayObject& chest) {
             const auto panel = dynamic_cast<gameUI::result::FlyResultItemPanel*>(&chest);
             return t.tap(panel ? DisplayRef(panel->closeBtn()) : nullptr, "ResultManager: the chest panel's close button");
         }},
        // Another purchase: its first result strip, centred on the stage (the purchase names no
        // touch point) while it fades in; then it rises or flies away by itself.
        {"ResultItem", "the role panel's coins button, the coin dialog's OK: the purchase's first result strip as it fades in",
         [](R& t) { return t.buyCoins(); },
         [] {
             const auto ui = game::common::UIManager::getInstance();
             const auto rim = rt::as<rt::DisplayObjectContainer>(ui->getChildByName(u"rimLayer"));
             for (std::int32_t i = 0; rim && i < rim->numChildren(); ++i)
                 if (const auto strip = rt::as<gameUI::result::ResultItem>(rim->getChildAt(i));
                     strip && strip->visible() && strip->alpha() > 0 && strip->alpha() < 1)
                     return DisplayRef(strip);
             return DisplayRef();
         },
         [](R& t, rt::DisplayObject& strip) { return t.settle([&] { return !strip.stage() || strip.alpha() >= 1; }); },
         false, false, false, false, true},
    };
    return table;
}

const testsupport::ContentCopy& PopupReachTest::seaContent() {
    static const testsupport::ContentCopy content;
    static const bool written = [] {
        content.replace("assets/xml/UIConfigs/MainCity.xml", R"(<harbor id="6" x="560" y="440" bigX="1750" bigY="1400"/>)",
                        R"(<harbor id="6" x="560" y="440" bigX="1900" bigY="1800"/>)");
        return true;
    }();
    (void)written;
    return content;
}

const std::vector<PopupReachTest::Row>& PopupReachTest::seaRows() {
    using R = PopupReachTest;
    using namespace game::module;
    using game::common::SceneName;
    // A scene panel of the application build popped up from its docked place: on the top layer,
    // its close button shown.
    static const auto poppedUp = [](const auto& panel) -> DisplayRef {
        const auto close = panel ? panel->closeBtn() : nullptr;
        return panel && panel->stage() && panel->parent()->name() == u"topLayer" && close && close->visible() ? DisplayRef(panel)
                                                                                                              : nullptr;
    };
    // Its close button docks it again.
    static const auto dock = [](R& t, const DisplayRef& close, const std::string& what) {
        return t.tap(close, what + ": its close button");
    };
    static const std::vector<Row> table = {
        {"NavigateOperationRecordsInfo", "the sea chart (the home harbour's sea chart button), its records panel's title",
         [](R& t) {
             if (!t.toSeaChart()) return false;
             const auto records = rt::as<navigate::NavigateOperationRecordsInfo>(navigate::Navigate::instance()->nori());
             return records && t.tapShown([records] { return DisplayRef(records->titleText); }, "the records panel's title");
         },
         [] { return poppedUp(rt::as<navigate::NavigateOperationRecordsInfo>(navigate::Navigate::instance()->nori())); },
         [](R& t, rt::DisplayObject& p) {
             return dock(t, dynamic_cast<navigate::NavigateOperationRecordsInfo&>(p).closeBtn(), "NavigateOperationRecordsInfo");
         },
         true},
        {"CorsairInfoSprite", "the corsair map (the harbour's corsair button), its wanted list's touch area",
         [](R& t) {
             if (!t.toHarbourScene()) return false;
             const auto bar = hudView()->getBottomBar();
             if (!t.tapShown([bar] { return DisplayRef(bar->corsairBtn); }, "the bottom bar's corsair button")) return false;
             const auto& main = game::model::MainModelLocator::getInstance()->main;
             return t.tapShown(
                 [&main] {
                     const auto panel = main->nowScene() == static_cast<std::int32_t>(SceneName::CORSAIR)
                                            ? testsupport::findIn<corsair::CorsairInfoSprite>(rt::Stage::getInstance())
                                            : nullptr;
                     return panel ? panel->touchArea() : nullptr;
                 },
                 "the wanted list's touch area");
         },
         [] { return poppedUp(testsupport::findIn<corsair::CorsairInfoSprite>(rt::Stage::getInstance())); },
         [](R& t, rt::DisplayObject& p) { return dock(t, dynamic_cast<corsair::CorsairInfoSprite&>(p).closeBtn(), "CorsairInfoSprite"); },
         true},
        // The web build's voyage plays its animation (the voyage panel's skip box is not ticked
        // there) and offers its skip link after 8 s; the application build shows none.
        {"Navigate", "the sea chart's marker of Tunis, the voyage panel's OK: the voyage's skip link",
         [](R& t) { return t.sailFromChart(6, false); },
         [] {
             const auto link = navigate::Navigate::exists() ? navigate::Navigate::existing()->textLink() : nullptr;
             return link && link->stage() && link->visible() ? DisplayRef(link) : nullptr;
         },
         // The link skips the voyage: the fleet lands in Tunis.
         [](R& t, rt::DisplayObject& link) {
             return t.tap(link.self<rt::DisplayObject>(), "Navigate: the skip link") && t.inHarbour(6);
         },
         false, false, true},
        // Tunis is the gambling harbour: the inn's tavern tab shows the gambling hall there.
        {"ChangeGambleSprite", "Tunis (a voyage from the sea chart), its city's tavern button, the tavern tab's throwing spot",
         [](R& t) {
             if (!t.inHarbour(6) || !t.openTavern()) return false;
             return t.tapShown(
                 [] {
                     const auto tab = inn::Inn::exists() ? inn::Inn::existing()->gambleTab() : nullptr;
                     const auto hall = tab ? tab->gambleSprite() : nullptr;
                     return hall && hall->visible() && hall->throwMc->hasEventListener(rt::MouseEvent::CLICK) ? DisplayRef(hall->throwMc)
                                                                                                              : nullptr;
                 },
                 "the gambling hall's throwing spot");
         },
         [] {
             const auto panel = testsupport::findIn<inn::ChangeGambleSprite>(rt::Stage::getInstance());
             return panel && panel->stage() && panel->visible() && panel->alpha() == 1 ? DisplayRef(panel) : nullptr;
         },
         [](R& t, rt::DisplayObject& p) {
             return t.tap(DisplayRef(dynamic_cast<inn::ChangeGambleSprite&>(p).goldBtn), "ChangeGambleSprite: its close button");
         }},
        // Last: the road sails to the boss harbour.
        {"BossArenaListSprite", "the boss icon's voyage to the boss harbour, its ranking box's touch area",
         [](R& t) {
             using gameUI::worldActivity::activity::ActivityList;
             const auto column = hudView() ? hudView()->getActivityList() : nullptr;
             // The icon shows the boss's life share once the boss is known.
             if (!column || !t.settle([&] {
                     const auto icon = rt::as<gameUI::worldActivity::boss::BossActivity>(column->icon(ActivityList::Icon::bossActivity));
                     return icon && icon->visible() && !icon->titleText->text().isEmpty();
                 }))
                 return t.tap(nullptr, "the boss icon");
             if (!t.tapActivityIcon(ActivityList::Icon::bossActivity, u"activity")) return false;
             using navigate::ToNavigatePanel;
             if (!t.tapShown(
                     [] {
                         const auto panel = ToNavigatePanel::exists() ? ToNavigatePanel::existing() : nullptr;
                         return panel && panel->stage() && panel->alpha() >= 1 && !game::common::Common::isZooming() ? DisplayRef(panel->okBtn)
                                                                                                                      : nullptr;
                     },
                     "the voyage panel's OK button"))
                 return false;
             const auto& main = game::model::MainModelLocator::getInstance()->main;
             if (!t.settle([&] {
                     return main->harbor() && main->harbor()->harbor_id == 28 &&
                            main->nowScene() == static_cast<std::int32_t>(SceneName::MAIN_HARBOR) && rt::Http::activeTransfers() == 0;
                 }))
                 return t.tap(nullptr, "the boss harbour");
             t.quiet();
             if (!t.closeVoyageReport()) return false;
             return t.tapShown(
                 [] {
                     const auto& main = game::model::MainModelLocator::getInstance()->main;
                     const auto box = main->harbor() && main->harbor()->harbor_id == 28
                                          ? testsupport::findIn<gameUI::worldActivity::boss::BossArenaListSprite>(rt::Stage::getInstance())
                                          : nullptr;
                     return box ? box->touchArea() : nullptr;
                 },
                 "the ranking box's touch area");
         },
         [] { return poppedUp(testsupport::findIn<gameUI::worldActivity::boss::BossArenaListSprite>(rt::Stage::getInstance())); },
         [](R& t, rt::DisplayObject& p) {
             return dock(t, dynamic_cast<gameUI::worldActivity::boss::BossArenaListSprite&>(p).closeBtn(), "BossArenaListSprite");
         },
         true},
    };
    return table;
}

const std::vector<PopupReachTest::Row>& PopupReachTest::newRoleRows() {
    using R = PopupReachTest;
    using game::common::Common;
    // The cinematic's lines (its text clip on the top layer, a line shown) while it is up; in the
    // web build once its skip link has faded in. (Its bars and veil lie beside the clip on the
    // top layer, with whatever else it holds: the lines are what the check reads.)
    static const auto cinematic = []() -> DisplayRef {
        const auto top = rt::as<rt::DisplayObjectContainer>(game::common::UIManager::getInstance()->getChildByName(u"topLayer"));
        const auto lines = top ? top->getChildByName(u"textFieldMc") : nullptr;
        if (!Common::IS_SHOW_START_MOVIE() || !lines || !lines->visible()) return nullptr;
        const auto link = top->getChildByName(u"skipTxt");
        const bool linkIn = game::common::AppConfig::isApp() || (link && link->visible() && link->alpha() == 1);
        return linkIn ? lines : nullptr;
    };
    static const std::vector<Row> table = {
        // The role created, the city opens under the cinematic; the web build offers its skip
        // link after 5 s, the application build none.
        {"MovieManager", "a new role's first entry into the city: the opening cinematic (in the web build its skip link shown)",
         [](R&) { return true; }, cinematic,
         // The web build's skip link hands over to the first story dialogue at once; the
         // application build's veil lifts to its talk-mode dimness and the dialogue follows (the
         // role creation's first battle's). The dialogue takes the cinematic's views away.
         [](R& t, rt::DisplayObject& lines) {
             if (!game::common::AppConfig::isApp()) {
                 const auto link = lines.parentPtr() ? lines.parentPtr()->getChildByName(u"skipTxt") : nullptr;
                 if (!t.tap(link, "MovieManager: its skip link")) return false;
             }
             return t.settle([] {
                 const auto& dialog = game::module::story::StoryMovieManager::getInstance()->dialog();
                 return dialog && dialog->stage() && dialog->visible();
             });
         },
         false, false, false, true},
    };
    return table;
}

// The application build's full chat view (ChatNew's, on the top layer) is checked, both checks,
// as the chat bar's button opens it, in the HUD reach test.
const reach::Covers checkedWithTheHud{"ChatNew"};

const reach::Covers covered = [] {
    std::vector<const char*> names;
    for (const auto& row : PopupReachTest::rows()) names.push_back(row.popup);
    for (const auto& row : PopupReachTest::worldGameRows()) names.push_back(row.popup);
    for (const auto& row : PopupReachTest::qqRows()) names.push_back(row.popup);
    for (const auto& row : PopupReachTest::promotionRows()) names.push_back(row.popup);
    for (const auto& row : PopupReachTest::storyRows()) names.push_back(row.popup);
    for (const auto& row : PopupReachTest::startRows()) names.push_back(row.popup);
    for (const auto& row : PopupReachTest::seaRows()) names.push_back(row.popup);
    for (const auto& row : PopupReachTest::newRoleRows()) names.push_back(row.popup);
    return reach::Covers(names);
}();

TEST_P(PopupReachTest, EveryControlOfEveryPopupTakesAPlayersTap) {
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_EQ(game::common::AppConfig::isApp(), GetParam() == Build::App);
    for (const auto& row : rows()) checkRow(row);
    EXPECT_GT(checked_, 0u);
    RecordProperty("controls", std::to_string(checked_));
}

// The world activities' pop-ups, on a day that runs the world games behind their icons.
TEST_P(PopupReachTest, EveryControlOfTheWorldActivitiesPopupsTakesAPlayersTap) {
    LocalServer server(worldGamesServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    for (const auto& row : worldGameRows()) checkRow(row);
    EXPECT_GT(checked_, 0u);
    RecordProperty("controls", std::to_string(checked_));
}

// The pop-ups a promotion opens, on a day on which the server allows it.
TEST_P(PopupReachTest, EveryControlOfThePromotionsPopupsTakesAPlayersTap) {
    LocalServer server(promotionServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    for (const auto& row : promotionRows()) checkRow(row);
    EXPECT_GT(checked_, 0u);
}

// The story map's pop-ups, on the road to a story fight.
TEST_P(PopupReachTest, EveryControlOfTheStoryMapsPopupsTakesAPlayersTap) {
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    for (const auto& row : storyRows()) checkRow(row);
    EXPECT_GT(checked_, 0u);
}

// The pop-ups of the bundled day's first minutes in the city, from the start on.
TEST_P(PopupReachTest, EveryControlOfTheStartsPopupsTakesAPlayersTap) {
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    for (const auto& row : startRows()) checkRow(row);
}

// The pop-ups of the sea and its harbours, on the bundled day.
TEST_P(PopupReachTest, EveryControlOfTheSeasPopupsTakesAPlayersTap) {
    const auto& content = seaContent();
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = startBuild(GetParam(), server, [&](client::Settings& s) { s.contentDir = content.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    for (const auto& row : seaRows()) checkRow(row);
}

// The account key of one test, from the environment as the client reads it.
class PasskeyScope {
public:
    explicit PasskeyScope(const char* key) { ::setenv("NAVAL_PASSKEY", key, 1); }
    ~PasskeyScope() { ::unsetenv("NAVAL_PASSKEY"); }
};

// The pop-ups of a new role's first entry: an account without a role, its role created on the
// role creation screen.
TEST_P(PopupReachTest, EveryControlOfTheNewRolesPopupsTakesAPlayersTap) {
    const char* key = GetParam() == Build::App ? "a-new-key-popups-app" : "a-new-key-popups-web";
    PasskeyScope scope(key);
    LocalServer::Options o = bundledServer();
    o.passkey = key;
    LocalServer server(o);
    auto client = startBuild(GetParam(), server, [](client::Settings& s) { s.createRole = "Newcomer"; });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    for (const auto& row : newRoleRows()) checkRow(row);
}

// The partner platform's gift panels: a web-build client on the platform's page (is_qq=true),
// its member's login showing the new-player gift, its take showing the daily gift.
class QQPopupReachTest : public PopupReachTest {};

TEST_F(QQPopupReachTest, EveryControlOfThePlatformsGiftPanelsTakesAPlayersTap) {
    LocalServer server(qqServer());
    auto client = startQQWebBuild(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(game::common::CommonNew::is_QQ());
    for (const auto& row : qqRows()) checkRow(row);
    EXPECT_GT(checked_, 0u);
}

INSTANTIATE_TEST_SUITE_P(Builds, PopupReachTest, ::testing::Values(Build::App, Build::Web), testsupport::buildName);

// ---- the class list --------------------------------------------------------------------------

std::string readSource(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The classes of src whose instances go on a pop-up layer (the panels' view-3 layer or the top
// layer), by a call adding one there (the application build's tip scaling included), with the
// place of the call: the class T of
// "addToTopLayer(self<T>())" (a runtime type: the file's own classes), else the class the file is
// named for (its card, its clip, its text link, a child of a holder it fills: the pop-up is that
// class's). Left out: the shared dim layer under a panel (ModalTransparency, the UI manager's
// panelModalTransparency()) and an object a member function takes from its caller (the caller's
// class is its own row; a helper of the file, in its unnamed namespace, places the file's own).
std::map<std::string, std::string> placedOnPopupLayers(const std::set<std::string>& registered) {
    std::map<std::string, std::string> placed;
    // The layers' own calls, and the application build's tip scaling, which puts the object it
    // fits on the top layer (AppManager::initTipScaleHandler; its definition is no call).
    const std::regex call(R"((?:addTo(?:View3|Top)Layer(?:At)?|(?:->|\.)initTipScaleHandler)\(\s*([\w:.>-]+(?:<[\w:]+>\(\))?))");
    const std::regex defines(R"(RT_DEFINE_CLASS\((\w+),)");
    const std::regex self(R"(^(?:\w+->)?self<([\w:]+)>\(\)$)");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::sourceDir() / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string file = entry.path().stem().string();
        // The UI manager's own layers: the calls that define them.
        if (file == "UIManager" || file == "InertUIManager") continue;
        const std::string source = readSource(entry.path());
        const std::filesystem::path header = std::filesystem::path(entry.path()).replace_extension(".h");
        const std::string text = source + "\n" + (std::filesystem::exists(header) ? readSource(header) : std::string());
        std::vector<std::string> own;
        for (std::sregex_iterator m(source.begin(), source.end(), defines), end; m != end; ++m) own.push_back((*m)[1]);
        const auto at = [&](std::ptrdiff_t offset) {
            return entry.path().lexically_relative(testsupport::sourceDir()).string() + ":" +
                   std::to_string(std::count(source.begin(), source.begin() + offset, '\n') + 1);
        };
        for (std::sregex_iterator m(source.begin(), source.end(), call), end; m != end; ++m) {
            std::string arg = (*m)[1];
            std::smatch t;
            // A name bound to its own reference: "auto me = self<T>();".
            if (std::regex_match(arg, std::regex(R"(\w+)"))) {
                std::smatch bound;
                if (std::regex_search(text, bound, std::regex("auto&?\\s+" + arg + R"(\s*=\s*(self<[\w:]+>\(\)))")))
                    arg = bound[1];
            }
            if (std::regex_match(arg, t, self)) {
                const std::string type = t[1];
                if (type.rfind("rt::", 0) != 0) {
                    placed.emplace(type.substr(type.rfind(':') + 1), at(m->position()));
                    continue;
                }
                for (const auto& c : own) placed.emplace(c, at(m->position()));
                continue;
            }
            const std::string name = arg.substr(0, arg.find("->"));
            if (std::regex_search(text, std::regex("\\b" + name + R"(\s*=\s*[^;]*panelModalTransparency\(\))")) ||
                std::regex_search(text, std::regex(R"(Ref<[\w:]*ModalTransparency>\s*)" + name + "\\b")))
                continue;
            // A member function's parameter: an object its caller hands over.
            const std::string before = source.substr(0, m->position());
            std::smatch fn;
            std::string function;
            const std::regex definition(R"(\n(\S[^\n;]*\)[^\n;]*\{)\s*\n)");
            for (std::sregex_iterator d(before.begin(), before.end(), definition), dend; d != dend; ++d)
                function = (*d)[1];
            if (std::regex_search(function, std::regex(R"(\w::~?\w+\()")) &&
                std::regex_search(function, std::regex(R"([&*]\s*)" + name + R"(\s*[,)])")))
                continue;
            // The class the file is named for, else (a class's part in a file of its own) the
            // class of the member function placing it.
            std::smatch member;
            const std::string placer =
                registered.count(file)                                                         ? file
                : std::regex_search(function, member, std::regex(R"((\w+)::~?\w+\()")) ? std::string(member[1])
                                                                                               : std::string();
            if (registered.count(placer)) placed.emplace(placer, at(m->position()));
            else ADD_FAILURE() << at(m->position()) << ": puts " << arg << " on a pop-up layer, in a file named for no class";
        }
    }
    return placed;
}

// The shared bases src makes instances of itself (rt::make<SinglePanel1>(...)), by the class
// the file making one is named for: the pop-up is that class's.
std::map<std::string, std::string> madeInline(const std::set<std::string>& bases) {
    std::map<std::string, std::string> made;
    const std::regex make(R"(make<(?:[\w]+::)*(\w+)>\()");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::sourceDir() / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string source = readSource(entry.path());
        for (std::sregex_iterator m(source.begin(), source.end(), make), end; m != end; ++m)
            if (bases.count((*m)[1])) made.emplace(entry.path().stem().string(), (*m)[1]);
    }
    return made;
}

// The opener table's rows by the class each shows: its class name, else (a row building the
// module of a class that is no module, as the new-ship notice's card) the class the file
// defining the row is named for.
std::map<std::string, std::string> openerRowClasses(game::common::UIManager::OpenerKind kind) {
    std::map<std::string, std::string> rows;
    std::map<std::string, std::string> definedIn;
    const std::regex key(R"re(\.key\s*=\s*u"(\w+)")re");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::sourceDir() / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string source = readSource(entry.path());
        for (std::sregex_iterator m(source.begin(), source.end(), key), end; m != end; ++m)
            definedIn.emplace((*m)[1], entry.path().stem().string());
    }
    for (const auto& row : game::common::UIManager::openerRows()) {
        if (row.kind != kind) continue;
        const std::string rowKey = rt::String(row.key).toUtf8();
        if (const auto* c = row.className && *row.className ? rt::ClassRegistry::find(row.className) : nullptr)
            rows.emplace(c->shortName().toUtf8(), rowKey);
        else if (definedIn.count(rowKey))
            rows.emplace(definedIn[rowKey], rowKey);
        else
            ADD_FAILURE() << "the opener row " << rowKey << " names no class and no file of src defines it";
    }
    return rows;
}

TEST(PopupClassListTest, EveryPopupClassHasARowInAReachTest) {
    const char16_t* const bases[] = {u"game.module.PanelBase",        u"game.module.SingleWindow",
                                     u"game.components.Alert",        u"game.components.Alert2",
                                     u"game.module.gameUI.ToolTipInfo", u"game.components.ToolTip"};
    std::vector<const rt::ClassInfo*> roots;
    for (const char16_t* name : bases) {
        const auto* info = rt::ClassRegistry::find(name);
        ASSERT_TRUE(info) << rt::String(name).toUtf8() << " is not a registered class";
        roots.push_back(info);
    }
    // The client's classes: those src defines (a test's own stand-in, a look check's panel, is none).
    std::set<std::string> registered;
    const std::regex defines(R"(RT_DEFINE_CLASS\(\s*\w+\s*,\s*"([\w.]+)\")");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::sourceDir() / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        const std::string source = readSource(entry.path());
        for (std::sregex_iterator m(source.begin(), source.end(), defines), end; m != end; ++m)
            if (const auto* c = rt::ClassRegistry::find(rt::String::fromUtf8((*m)[1].str()))) registered.insert(c->shortName().toUtf8());
    }
    ASSERT_GT(registered.size(), 100u) << "the scan finds none of src's classes";
    const std::map<std::string, std::string> placed = placedOnPopupLayers(registered);
    ASSERT_FALSE(placed.empty()) << "no class of src puts a view on a pop-up layer: the scan finds nothing";
    // The scan finds what it looks for: a view putting itself there, another class's card, a
    // text link of the story movie's, a panel the application build's tip scaling puts there.
    for (const char* known : {"BuyTokenPanel", "ShowNewShipNotifyPanel", "MovieManager", "StoryMovieManager", "PeeragesUpdatePanel",
                              "NavigateOperationRecordsInfo"})
        EXPECT_TRUE(placed.count(known)) << known << ": the scan misses its call";
    EXPECT_FALSE(placed.count("AppManager")) << "an object a member function takes from its caller is the caller's";
    const auto onBase = [&](const rt::ClassInfo& c) {
        for (const rt::ClassInfo* b = &c; b; b = b->base())
            for (const auto* root : roots)
                if (b == root) return true;
        return false;
    };
    const auto isPopup = [&](const rt::ClassInfo& c) {
        for (const rt::ClassInfo* b = &c; b; b = b->base())
            if (placed.count(b->shortName().toUtf8())) return true;
        return onBase(c);
    };
    // A base the pop-ups share is not itself shown, unless src makes one of its own.
    std::map<std::string, std::string> popups;  // class -> how the list found it
    std::set<std::string> sharedBases;
    for (const auto* c : rt::ClassRegistry::all())
        if (registered.count(c->shortName().toUtf8()) && isPopup(*c)) {
            const std::string name = c->shortName().toUtf8();
            popups.emplace(name, placed.count(name) ? "put on a pop-up layer at " + placed.at(name) : "a pop-up base's");
            if (c->base() && isPopup(*c->base())) sharedBases.insert(c->base()->shortName().toUtf8());
        }
    for (const auto& base : sharedBases) popups.erase(base);
    for (const auto& [maker, base] : madeInline(sharedBases)) popups.emplace(maker, "makes a " + base + " of its own");
    EXPECT_TRUE(popups.count("ShowNewShipNotifyPanel")) << "the new-ship notice's own SinglePanel1";
    for (const auto& [name, key] : openerRowClasses(game::common::UIManager::OpenerKind::Panel))
        popups.emplace(name, "the opener row " + key);
    // The opener table's windows have their rows in the window reach test.
    std::set<std::string> covered = reach::coveredPopupClasses();
    for (const auto& [name, key] : openerRowClasses(game::common::UIManager::OpenerKind::Window)) covered.insert(name);
    for (const auto& [name, how] : popups)
        if (!covered.count(name)) ADD_FAILURE() << name << " (" << how << "): a pop-up class with no row in a reach test's table";
    EXPECT_GT(popups.size(), 0u) << "the class list finds no pop-up class";
}

}  // namespace popup_reach
