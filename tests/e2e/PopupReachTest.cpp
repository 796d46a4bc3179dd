// Every control of every pop-up within a player's reach, in the application build and in the web
// build: on the bundled content, each pop-up class of src (a panel on one of the panel bases, a
// window outside the UI manager's opener table, an alert, a view that puts itself on a pop-up
// layer) has a row that opens it the way a player does (a window's button, a row of a list, a
// reply), or by its opener with bundled data where no bundled road leads to it (the row says
// why). Every visible, mouse-enabled control under it is then checked at its centre with the
// input driver's reach rule (reach::check: "pop-up | state | name path | why"), and the pop-up is
// closed as a player closes it (its close button, an alert's cancel button).
//
// The class-list check beside it finds every pop-up class the program defines and fails once per
// class without a row in one of the reach tests' tables (reach::coveredPopupClasses()).
#include <gtest/gtest.h>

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
#include "e2e/Reach.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/components/Alert2.h"
#include "game/components/Button.h"
#include "game/components/RadioButton.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/MainModelLocator.h"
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
#include "game/ui/main/RequestModalMovie.h"
#include "game/utils/HashMap.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/information/mail/MailSimpleVO.h"
#include "game/vo/information/report/ReportSimpleVO.h"
#include "game/vo/main/MainVO.h"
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

enum class Build { App, Web };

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
    };
    static const std::vector<Row>& rows();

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
        if (!d) {
            ADD_FAILURE() << what << ": not there";
            return false;
        }
        try {
            player().clickOn(*d);
            return true;
        } catch (const rt::Error& e) {
            ADD_FAILURE() << what << ": " << e.what();
            return false;
        }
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
        clearStage(row.sameWindow);
        DisplayRef popup;
        if (!row.open(*this) || !settle([&] { return (popup = row.shown()) != nullptr; })) {
            ADD_FAILURE() << row.popup << " (" << row.road << "): does not show";
            return;
        }
        quiet();
        checked_ += reach::check(*popup, row.popup, "opened");
        if (!closeAsPlayer(row, *popup) || !settle([&] { return !popup->stage() || !popup->visible(); })) {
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
    static rt::Ref<game::module::partners::TrainingTab> trainingTab() {
        using game::module::partners::Partners;
        return Partners::exists() ? Partners::existing()->trainingTab() : nullptr;
    }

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
        {"GuildBattleApplyPanel", "opener: its world game's activity icon (not taken here)", [](R&) { gameUI::worldActivity::guildBattle::GuildBattleApplyPanel::show(); return true; }, panel<gameUI::worldActivity::guildBattle::GuildBattleApplyPanel>()},
        {"GuildBattleInfoPanel", "opener: its world game's activity icon (not taken here)", [](R&) { gameUI::worldActivity::guildBattle::GuildBattleInfoPanel::show(); return true; }, panel<gameUI::worldActivity::guildBattle::GuildBattleInfoPanel>()},
        {"KuafuBillboardPanel", "opener: the cross-server contest's activity icon (not taken here)", [](R&) { gameUI::worldActivity::interservice::KuafuBillboardPanel::showPanel(); return true; }, panel<gameUI::worldActivity::interservice::KuafuBillboardPanel>()},
        {"KuafuPlayoffsPanel", "opener: the cross-server contest's activity icon (not taken here)", [](R&) { gameUI::worldActivity::interservice::KuafuPlayoffsPanel::showPanel(); return true; }, panel<gameUI::worldActivity::interservice::KuafuPlayoffsPanel>()},
        {"KuafuViewMatchPanel", "opener: the cross-server contest's activity icon (not taken here)", [](R&) { gameUI::worldActivity::interservice::KuafuViewMatchPanel::showPanel(); return true; }, panel<gameUI::worldActivity::interservice::KuafuViewMatchPanel>()},
        {"KuaFuSignUpPanel", "opener: the cross-server contest's activity icon (not taken here)", [](R&) { gameUI::worldActivity::interservice::KuaFuSignUpPanel::show(); return true; }, panel<gameUI::worldActivity::interservice::KuaFuSignUpPanel>()},
        {"UnchartedActivityPanel", "opener: its world game's activity icon (not taken here)", [](R&) { gameUI::worldActivity::chest::UnchartedActivityPanel::showPanel(); return true; }, panel<gameUI::worldActivity::chest::UnchartedActivityPanel>()},
        {"TreasureMapCertainPanel", "opener: a treasure map used from the items (not taken here)", [](R&) { gameUI::TreasureMapCertainPanel::showPanel(); return true; }, panel<gameUI::TreasureMapCertainPanel>()},
        {"FCMView", "opener: the play-time limit's notice (the bundled account is under no limit)", [](R&) { gameUI::FCMView::showPanel(); return true; }, panel<gameUI::FCMView>()},
        {"NewSeaExchangeRolePanel", "opener: the exchange shows it in the new sea only (the bundled player sails the old)", [](R&) { exchange::NewSeaExchangeRolePanel::showPanel(); return true; }, panel<exchange::NewSeaExchangeRolePanel>()},
        {"CorsairIntroPanel", "opener: an arrest warrant's record (not taken here)", [](R&) { corsair::CorsairIntroPanel::show(); return true; }, panel<corsair::CorsairIntroPanel>()},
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
        {"TaskListPanel", "the HUD's game target, its title",
         [](R& t) {
             const auto target = hudView() ? testsupport::findIn<gameUI::TaskTarget>(hudView()) : nullptr;
             return t.tap(target ? DisplayRef(target->title()) : nullptr, "the game target's title");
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

        {"TreasureMapWindow", "the discovery scene's map voyage, its treasure map button",
         [](R& t) {
             const auto scene = static_cast<std::int32_t>(game::common::SceneName::DISCOVER);
             if (game::model::MainModelLocator::getInstance()->main->nowScene() != scene && !t.openDiscover()) return false;
             const auto d = discover::Discover::existing();
             // The map voyage's radio button shows the treasure map button.
             if (!t.tap(d->mapRaido, "the map voyage's radio button")) return false;
             t.settle([&] { return d->treasureMap && d->treasureMap->stage() && d->treasureMap->visible(); });
             return t.tap(d->treasureMap, "the treasure map button");
         },
         panel<discover::TreasureMapWindow>()},
        {"DiscoverInfoPanel", "opener: a voyage's outcome (the voyage's dice), in the discovery scene",
         [](R& t) {
             const auto scene = static_cast<std::int32_t>(game::common::SceneName::DISCOVER);
             if (game::model::MainModelLocator::getInstance()->main->nowScene() != scene && !t.openDiscover()) return false;
             discover::DiscoverInfoPanel::show();
             return true;
         },
         [] {
             using discover::DiscoverInfoPanel;
             const auto p = DiscoverInfoPanel::exists() ? DiscoverInfoPanel::existing() : nullptr;
             return p && p->stage() && p->armed() ? DisplayRef(p) : nullptr;
         },
         // Armed, the panel goes on at the player's next tap anywhere.
         [](R& t, rt::DisplayObject& p) { return t.tap(p.self<rt::DisplayObject>(), "the outcome panel"); }},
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

const reach::Covers covered = [] {
    std::vector<const char*> names;
    for (const auto& row : PopupReachTest::rows()) names.push_back(row.popup);
    return reach::Covers(names);
}();

TEST_P(PopupReachTest, EveryControlOfEveryPopupTakesAPlayersTap) {
    LocalServer server(bundledServer());
    auto client = GetParam() == Build::App ? start(server) : startWebBuild(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_EQ(game::common::AppConfig::isApp(), GetParam() == Build::App);
    for (const auto& row : rows()) checkRow(row);
    EXPECT_GT(checked_, 0u);
    RecordProperty("controls", std::to_string(checked_));
}

INSTANTIATE_TEST_SUITE_P(Builds, PopupReachTest, ::testing::Values(Build::App, Build::Web),
                         [](const ::testing::TestParamInfo<Build>& info) {
                             return std::string(info.param == Build::App ? "App" : "Web");
                         });

// ---- the class list --------------------------------------------------------------------------

// The classes whose own source puts an instance of them on a pop-up layer (the panels' view-3
// layer or the top layer): "ui->addToTopLayer(self<...>())" and the like.
std::set<std::string> selfPlacedViews() {
    std::set<std::string> names;
    const std::regex places(R"(addTo(View3|Top)Layer(At)?\(\s*self<)");
    const std::regex defines(R"(RT_DEFINE_CLASS\((\w+),)");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::sourceDir() / "src")) {
        if (entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        if (!std::regex_search(source, places)) continue;
        for (std::sregex_iterator m(source.begin(), source.end(), defines), end; m != end; ++m) names.insert((*m)[1]);
    }
    return names;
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
    const std::set<std::string> placed = selfPlacedViews();
    ASSERT_FALSE(placed.empty()) << "no view of src puts itself on a pop-up layer: the scan finds nothing";
    const auto isPopup = [&](const rt::ClassInfo& c) {
        for (const rt::ClassInfo* b = &c; b; b = b->base()) {
            if (placed.count(b->shortName().toUtf8())) return true;
            for (const auto* root : roots)
                if (b == root) return true;
        }
        return false;
    };
    // A base the pop-ups share is not itself shown.
    std::map<std::string, const rt::ClassInfo*> popups;
    std::set<const rt::ClassInfo*> sharedBases;
    for (const auto* c : rt::ClassRegistry::all())
        if (isPopup(*c)) {
            popups[c->shortName().toUtf8()] = c;
            if (c->base() && isPopup(*c->base())) sharedBases.insert(c->base());
        }
    // The opener table's windows have their rows in the window reach test.
    std::set<std::string> covered = reach::coveredPopupClasses();
    for (const auto& row : game::common::UIManager::openerRows())
        if (row.kind == game::common::UIManager::OpenerKind::Window)
            if (const auto* c = rt::ClassRegistry::find(row.className)) covered.insert(c->shortName().toUtf8());
    std::size_t classes = 0;
    for (const auto& [name, info] : popups) {
        if (sharedBases.count(info)) continue;
        ++classes;
        if (!covered.count(name))
            ADD_FAILURE() << name << " (" << info->name().toUtf8() << "): a pop-up class with no row in a reach test's table";
    }
    EXPECT_GT(classes, 0u) << "the class list finds no pop-up class";
}

}  // namespace popup_reach
