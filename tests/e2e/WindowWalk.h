#pragma once
// The walk over every window of the UI manager's opener table as a player meets them, shared by
// the end-to-end window tests (reach and look), in the application build and in the web build:
// each window is opened the way its HUD button opens it (its opener where the player's taps
// cannot), every tab of its tab bar is tapped as a player taps it, an alert over it is answered
// as a player answers it, and each state is handed to the test's visit. The walk fails once per
// window or tab it cannot show.
//
//   class WindowLookTest : public window_walk::WindowWalk {
//       void visit(rt::DisplayObject& root, const char* window, const std::string& state) override;
//   };
//   for (const auto& row : windows()) walkWindow(row);
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "e2e/Reach.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/model/MainModelLocator.h"
#include "game/module/SingleWindow.h"
#include "game/module/TabWindow.h"
#include "game/module/autotrade/AutoTrade.h"
#include "game/module/achievement/AchievementOpener.h"
#include "game/module/arena/ArenaOpener.h"
#include "game/module/assistent/AssistentOpener.h"
#include "game/module/autotrade/AutoTradeOpener.h"
#include "game/module/church/ChurchOpener.h"
#include "game/module/exchange/ExchangeOpener.h"
#include "game/module/fleet/FleetOpener.h"
#include "game/module/governor/GovernorOpener.h"
#include "game/module/guild/GuildOpener.h"
#include "game/module/information/InformationOpener.h"
#include "game/module/inn/InnOpener.h"
#include "game/module/item/ItemOpener.h"
#include "game/module/mainHarbor/MainHarborOpener.h"
#include "game/module/partners/PartnersOpener.h"
#include "game/module/shipyard/ShipyardOpener.h"
#include "game/module/skills/SkillsOpener.h"
#include "game/module/storyWindow/StoryWindowOpener.h"
#include "game/module/task/TaskOpener.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/guild/CreateGuild.h"
#include "game/module/guild/Guild.h"
#include "game/module/guild/GuildListTab.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/kuafushop/KuafuShopOpener.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Error.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/InteractiveObject.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Rectangle.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"
#include "support/LocalServer.h"

namespace window_walk {

using game::module::TabWindow;
using testsupport::LocalServer;
using reach::pathOf;

// ---- the windows -----------------------------------------------------------------------------

using testsupport::Build;
using testsupport::buildName;

class WindowWalk : public BundledClientFixture, public ::testing::WithParamInterface<Build> {
protected:
    // Each state the walk shows: root is the window (or the alert or panel over it), window the
    // findings' name of the window, state its tab (or "tab (alert)", "(opening)", ...).
    virtual void visit(rt::DisplayObject& root, const char* window, const std::string& state) = 0;

    using Opener = std::function<bool(WindowWalk&)>;
    struct WindowRow {
        const char* window;  // the findings' name of the window
        Opener open;         // the player's taps that open it; false when one cannot be made
        // The module's opener, as the window's other callers open it: the window is still checked
        // when the player's taps could not open it (that failure recorded).
        std::function<void()> opener;
        // Steps a player takes once it shows, before its tabs are checked (the guild founded).
        std::function<void(WindowWalk&, TabWindow&)> prepare = {};
    };

    static rt::Ref<game::module::gameUI::BottomBar> bar() {
        const auto hud = hudView();
        return hud ? hud->getBottomBar() : nullptr;
    }
    // Taps the object as a player does; false (the failure recorded) when the tap cannot be made.
    template <class T>
    bool tap(const rt::Ref<T>& d, const std::string& what) {
        return tapOrFail(d, what);
    }
    // The application build's HUD shows either the bottom bar or the right-hand menu; its toggle
    // changes over. True once the wanted one shows.
    bool showBottomBar(bool wanted) {
        const auto hud = hudView();
        if (!hud || !bar()) return false;
        if (bar()->visible() != wanted && hud->appChangeBottomBtn()) {
            tap(hud->appChangeBottomBtn(), "the HUD's toggle");
            advance(500);
        }
        return bar()->visible() == wanted;
    }
    // A HUD button of the bottom bar, once it shows.
    bool tapBar(const rt::Ref<rt::DisplayObject>& button, const std::string& what) {
        if (!button) return tap(button, what);
        showBottomBar(true);
        settle([&] { return button->stage() && button->visible(); });
        return tap(button, what);
    }
    // A button of the role panel, unfolded from its head as a player unfolds it.
    bool tapRolePanel(rt::Ref<rt::InteractiveObject> game::module::gameUI::RoleInfo::*button, const std::string& what) {
        const auto hud = hudView();
        const auto panel = hud ? hud->getRoleInfo() : nullptr;
        if (!panel) return tap(rt::Ref<rt::DisplayObject>(), what);
        testsupport::unfoldRolePanel(player(), *panel);
        advance(1000);
        const rt::Ref<rt::DisplayObject> b = (*panel).*button;
        if (b) settle([&] { return b->stage() && b->visible(); });
        return tap(b, what);
    }
    // A button of the right-hand menu by name ("fleet", "partner", "ability").
    bool tapRightMenu(const char16_t* button) {
        const auto menu = hudView()->getRightButtenBar();
        if (!menu) return tap(rt::Ref<rt::DisplayObject>(), "the right-hand menu");
        showBottomBar(false);
        if (!menu->visible()) {
            ADD_FAILURE() << "the right-hand menu does not show";
            return false;
        }
        return tap(menu->getChildByName(button), "the right-hand menu's " + rt::String(button).toUtf8());
    }
    // The route window: the home harbour from the bottom bar, its managed trade button, and a
    // harbour of the route map.
    bool openRouteWindow() {
        // A button out of reach is recorded; the scene then opens as the button opens it.
        const auto b = bar();
        if (!b) return false;
        if (!tapBar(b->inSideBtn(), "the bottom bar's harbour button")) game::module::mainHarbor::showMainHarbor();
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        const auto harbour = static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR);
        if (!settle([&] { return main->nowScene() == harbour && b->managedTradeBtn && b->managedTradeBtn->stage(); })) {
            ADD_FAILURE() << "the home harbour does not show";
            return false;
        }
        quiet();  // the scene switch played out
        if (!tapBar(b->managedTradeBtn, "the bottom bar's managed trade button")) game::module::autotrade::showAutoTrade();
        rt::Ref<rt::DisplayObject> harbourIcon;
        if (!settle([&] {
                const auto map = game::module::autotrade::AutoTrade::existing();
                harbourIcon = map && map->stage() ? map->_sailLayer->getChildByName(u"harbor_5") : nullptr;
                return harbourIcon && rt::Http::activeTransfers() == 0;
            })) {
            ADD_FAILURE() << "the route map does not show its harbours";
            return false;
        }
        return tap(harbourIcon, "the route map's harbour");
    }
    // Founds a guild through the guild list tab's founding panel, as the bundled player (in no
    // guild) does to see the member tabs.
    void foundGuild(TabWindow& window) {
        using game::module::guild::CreateGuild;
        using game::module::guild::Guild;
        const auto listTab = Guild::existing()->guildListTab();
        if (!settle([&] { return listTab->createBtn && listTab->createBtn->visible(); })) {
            ADD_FAILURE() << "guild: the list tab's founding button does not show";
            return;
        }
        // The list of guilds as a player in none sees it, a full page.
        visit(window, "guild", "guildListTab (in no guild)");
        if (!tap(listTab->createBtn, "guild: the founding button")) return;
        if (!settle([&] { return CreateGuild::exists() && CreateGuild::existing()->isShow(); })) {
            ADD_FAILURE() << "guild: the founding panel does not show";
            return;
        }
        const auto create = CreateGuild::existing();
        quiet();
        visit(*create, "guild", "founding panel");
        if (tap(create->nameText(), "guild: the founding panel's name field")) {
            player().type(u"Reach Company");
            tap(create->okBtn, "guild: the founding panel's OK button");
            quiet();
        }
        // A founding that could not be made leaves the panel over the game: it is put away.
        if (create->stage() && create->isShow()) {
            if (!create->closeBtn() || !create->closeBtn()->stage() || !tap(create->closeBtn(), "guild: the founding panel's close button"))
                create->hide();
            quiet();
        }
    }

    static const std::vector<WindowRow>& windows() {
        using R = WindowWalk;
        using game::module::gameUI::RoleInfo;
        static const std::vector<WindowRow> rows = {
            {"fleet", [](R& t) { return t.tapRightMenu(u"fleet"); }, [] { game::module::fleet::showFleet(); }},
            {"shipyard", [](R& t) { return t.tapBar(bar()->battleReportBtn, "the shipyard button"); },
             [] { game::module::shipyard::showShipyard(); }},
            {"exchange", [](R& t) { return t.tapBar(bar()->transactionBtn, "the exchange button"); },
             [] { game::module::exchange::showExchange(); }},
            {"governor", [](R& t) { return t.tapBar(bar()->officialBtn, "the governor button"); },
             [] { game::module::governor::showGovernor(); }},
            {"arena", [](R& t) { return t.tapRightMenu(u"dockyard"); }, [] { game::module::arena::showArena(); }},
            {"guild", [](R& t) { return t.tapBar(bar()->chamberBtn, "the guild button"); },
             [] { game::module::guild::showGuild(); }, [](R& t, TabWindow& w) { t.foundGuild(w); }},
            {"task", [](R& t) { return t.tapBar(bar()->taskBtn, "the task button"); }, [] { game::module::task::showTask(); }},
            {"story", [](R& t) { return t.tapBar(bar()->storyBtn, "the story button"); },
             [] { game::module::storyWindow::showStoryWindow(); }},
            {"assistant", [](R& t) { return t.tapBar(bar()->haituBtn, "the assistant button"); },
             [] { game::module::assistent::showAssistent(); }},
            {"inn", [](R& t) { return t.tapBar(bar()->tavernBtn, "the inn button"); }, [] { game::module::inn::showInn(); }},
            {"achievement", [](R& t) { return t.tapBar(bar()->achievementBtn, "the achievement button"); },
             [] { game::module::achievement::showAchievement(); }},
            {"church", [](R& t) { return t.tapBar(bar()->churchBtn, "the church button"); },
             [] { game::module::church::showChurch(); }},
            {"skills", [](R& t) { return t.tapRightMenu(u"ability"); }, [] { game::module::skills::showSkills(); }},
            {"partners", [](R& t) { return t.tapRightMenu(u"partner"); }, [] { game::module::partners::showPartners(); }},
            {"item", [](R& t) { return t.tapRightMenu(u"goods"); }, [] { game::module::item::showItem(); }},
            {"mailbox", [](R& t) { return t.tapRolePanel(&RoleInfo::inforBtn, "the role panel's mail button"); },
             [] { game::module::information::showInformation(); }},
            // The English build leaves the points button out of the role panel: the shop opens
            // as its other callers open it.
            {"kuafu shop",
             [](R& t) {
                 if (game::common::CommonNew::language() != u"en")
                     return t.tapRolePanel(&RoleInfo::pointBtn, "the role panel's points button");
                 game::module::kuafushop::showKuafuShop();
                 return true;
             },
             [] { game::module::kuafushop::showKuafuShop(); }},
            // The route window opens from the route map only (its opener alone finds no map).
            {"route", [](R& t) { return t.openRouteWindow(); }, {}}
        };
        return rows;
    }

    // The client at rest: every request answered, no veil, the tweens of the last tap done.
    void quiet() {
        for (int i = 0; i < 3; ++i) {
            settle([] { return testsupport::playerMayTap() && rt::Http::activeTransfers() == 0; });
            advance(500);
        }
        settle([] { return testsupport::playerMayTap() && rt::Http::activeTransfers() == 0; });
    }
    // The window in front, a tab window on the stage showing a tab; null when none.
    static rt::Ref<TabWindow> frontWindow() {
        const auto w = rt::as<TabWindow>(game::common::UIManager::getInstance()->nowWindow());
        return w && w->stage() && w->panel() ? w : nullptr;
    }
    // An alert shown over the window is answered as a player answers it (its cancel button where
    // it has one), after its own buttons are checked.
    void answerAlerts(const char* window, const std::string& tab) {
        for (int i = 0; i < 5; ++i) {
            const auto alert = testsupport::findIn<game::components::Alert>(rt::Stage::getInstance());
            if (!alert || !alert->visible() || !alert->stage()) return;
            visit(*alert, window, tab + " (alert)");
            auto button = testsupport::alertButton(*alert, game::components::Alert::CANCEL());
            if (!button) button = testsupport::alertButton(*alert, game::components::Alert::OK());
            if (!button || !tap(button, std::string(window) + " | " + tab + ": the alert's button")) return;
            quiet();
        }
    }
    // A window left open (the web build opens one at the start, the application build the
    // assistant) is closed as a player closes it; one that stays open is recorded and put away.
    void closeWindowsLeftOpen(const std::string& what) {
        const auto manager = game::common::UIManager::getInstance();
        for (int i = 0; i < 3 && !manager->windows().empty(); ++i) {
            const auto open = rt::as<game::module::SingleWindow>(manager->windows().back().window);
            if (!open || !tap(open->closeBtn(), what + ": the close button of the window left open")) break;
            quiet();
        }
        if (!manager->windows().empty()) {
            ADD_FAILURE() << what << ": a window is still open before its button is tapped: "
                          << pathOf(*manager->windows().back().window);
            manager->closeAllWindow();
            quiet();
        }
    }
    // Opens the window as a player does, shows each of its tabs and visits it, then closes it.
    void walkWindow(const WindowRow& row) {
        SCOPED_TRACE(row.window);
        quiet();
        closeWindowsLeftOpen(row.window);
        rt::Ref<TabWindow> window;
        const auto opened = [&] { return (window = frontWindow()) != nullptr; };
        if (!row.open(*this) || !settle(opened)) {
            if (row.opener) {
                ADD_FAILURE() << row.window << ": the player's taps do not open the window; its opener opens it";
                row.opener();
            }
            if (!row.opener || !settle(opened)) {
                ADD_FAILURE() << row.window << ": the window does not open";
                return;
            }
        }
        quiet();
        answerAlerts(row.window, "(opening)");
        if (row.prepare) row.prepare(*this, *window);
        const auto tabs = window->tabBtnBar()->list();
        for (const auto& button : tabs) {
            const std::string tab = button->name().toUtf8();
            using game::module::feature::FeatureManager;
            const bool shown = button->stage() && button->visible();
            if (!shown && FeatureManager::getInstance()->getStateByKey(button->name()) == FeatureManager::HIDE) {
                ADD_FAILURE() << row.window << " | " << tab << ": the tab is locked for the bundled player";
                continue;
            }
            // A tab the window keeps out of its bar for this player (the harbour war outside the
            // new sea) is shown as its window's opener shows it; so is a tab whose button is out
            // of reach (recorded), so that its own controls are checked too.
            if (window->panel() == nullptr || window->panel()->name() != button->name()) {
                if (!shown) window->panelName(button->name());
                else if (!tap(button, std::string(row.window) + " | " + tab + ": its tab button")) window->panelName(button->name());
            }
            if (!settle([&] { return window->panel() && window->panel()->name() == button->name(); })) {
                ADD_FAILURE() << row.window << " | " << tab << ": the tab does not show";
                continue;
            }
            quiet();
            answerAlerts(row.window, tab);
            visit(*window, row.window, tab);
        }
        // Closed as a player closes it; else put away, so the next window's button shows.
        const auto close = window->closeBtn();
        if (!close || !close->stage() || !tap(close, std::string(row.window) + ": the close button") ||
            !settle([&] { return !window->stage(); }))
            game::common::UIManager::getInstance()->closeWindow(window);
        quiet();
    }
};

}  // namespace window_walk
