// The HUD within a player's reach and readable, in the application build and in the web build:
// on the bundled content, in the main city, the home harbour after a treasure-map voyage (the
// discovery row counting down; the discovery scene on the way), at sea and in the boss harbour the
// boss icon sails to, and in the main city of a day whose world games fill the activity column
// beyond one row, with no window over it, the HUD is put in each of its states the way a player
// puts it there (the application build's toggle between the bottom bar and the right-hand menu;
// the role panel folded from and unfolded by its head; the chat opened and closed), with a chat of
// several lines the player sent, wrapped onto two text lines in the web build, and, in the
// application build, another captain's message wrapped onto several, and in each state
//   - every visible, mouse-enabled control of the HUD is checked with a player's tap at its
//     centre (reach::check): nothing of the HUD or the scene lies over it, it is on the stage;
//   - the HUD is read as a screen shows it, against the stage (look::check): no text over text,
//     no label cut, nothing past the stage's edge, no two controls overlapping, no raw text id.
// The web build's chat fuller than its area is checked so too, in its normal and its fading size,
// in the main city and after a voyage, with its newest line in sight.
// It fails once per finding, "HUD | place, state | name path | why".
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "e2e/Look.h"
#include "e2e/Reach.h"
#include "e2e/WorldGames.h"
#include "game/common/AppConfig.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/module/SingleWindow.h"
#include "game/module/assistent/Assistent.h"
#include "game/module/discover/Discover.h"
#include "game/module/information/report/ReportInfo.h"
#include "game/module/discover/DiscoverInfoPanel.h"
#include "game/module/discover/DiscoverNewHarborPanel.h"
#include "game/module/discover/TreasureMapItem.h"
#include "game/module/discover/TreasureMapWindow.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/TreasureMapCertainPanel.h"
#include "game/module/gameUI/cdList/DiscoverCD.h"
#include "game/module/gameUI/worldActivity/activity/ActivityList.h"
#include "game/module/gameUI/worldActivity/boss/BossActivity.h"
#include "game/module/gameUI/worldActivity/boss/BossArenaListSprite.h"
#include "game/module/gameUI/worldActivity/boss/BossAttackList.h"
#include "game/module/gameUI/worldActivity/boss/BossBattleArenaItem.h"
#include "game/module/navigate/ToNavigatePanel.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/BossModelLocator.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/item/ItemMapVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/TaskTarget.h"
#include "game/module/gameUI/cdList/CDList.h"
#include "game/module/gameUI/chatnew/ChatItem.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/net/ChatControl.h"
#include "game/vo/main/MainVO.h"
#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Error.h"
#include "rt/Http.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"

namespace hud_reach {

using game::module::gameUI::GameUI;
using reach::pathOf;
using testsupport::LocalServer;

using testsupport::Build;

// Whether the object and all its ancestors show (visible, not transparent).
bool shows(const rt::DisplayObject& d) {
    for (const rt::DisplayObject* o = &d; o; o = o->parentPtr())
        if (!o->visible() || o->alpha() <= 0 || o->maskedObject()) return false;
    return true;
}

// ---- the states ----------------------------------------------------------------------------

class HudReachTest : public BundledClientFixture, public ::testing::WithParamInterface<Build> {
protected:
    static rt::Ref<game::module::gameUI::BottomBar> bar() { return hudView()->getBottomBar(); }
    static rt::Ref<game::module::gameUI::RoleInfo> rolePanel() { return hudView()->getRoleInfo(); }
    static rt::Ref<game::module::gameUI::chatnew::ChatNew> chat() {
        return game::module::gameUI::chatnew::ChatNew::getInstance();
    }

    // The client at rest: every request answered, no veil, the tweens of the last tap done.
    void quiet() {
        for (int i = 0; i < 3; ++i) {
            settle([] { return testsupport::playerMayTap() && rt::Http::activeTransfers() == 0; });
            advance(500);
        }
    }
    // Nothing over the HUD: the assistant, which a role of the bundled player's level gets on its
    // own a while after arriving, closed by its close button.
    void closeAssistantOnItsOwn() {
        quiet();
        EXPECT_TRUE(closeAssistant()) << "the assistant stays over the HUD";
        quiet();
    }
    // Taps as a player does, once what passes over the control (a line of feedback rising) has
    // gone; false (the failure recorded) when the tap cannot be made.
    template <class T>
    bool tap(const rt::Ref<T>& d, const std::string& what) {
        closeAssistantOnItsOwn();
        if (d)
            settleNetwork([&] { return d->stage() && rt::Stage::getInstance()->input().whyOutOfReach(*d).isEmpty(); }, 50);
        if (!tapOrFail(d, what)) return false;
        quiet();
        return true;
    }
    // Nothing over the HUD: the windows the start opened (the web build's, the assistant) closed
    // by their close buttons.
    void closeWindows() {
        quiet();
        const auto manager = game::common::UIManager::getInstance();
        for (int i = 0; i < 4 && !manager->windows().empty(); ++i) {
            const auto open = rt::as<game::module::SingleWindow>(manager->windows().back().window);
            if (!open || !tap(open->closeBtn(), "the close button of " + pathOf(*manager->windows().back().window))) break;
        }
        ASSERT_TRUE(manager->windows().empty()) << "a window stays over the HUD: " << pathOf(*manager->windows().back().window);
    }
    // The application build's toggle, until the bottom bar shows (true) or the right-hand menu.
    void showBottomBar(bool wanted) {
        const auto hud = hudView();
        if (bar()->visible() != wanted) tap(hud->appChangeBottomBtn(), "the HUD's toggle");
        ASSERT_EQ(bar()->visible(), wanted);
        ASSERT_NE(hud->getRightButtenBar()->visible(), wanted);
    }
    // The role panel folded to its head or unfolded, by a tap on its head (the folding button
    // once unfolded).
    void unfoldRolePanel(bool wanted) {
        const auto panel = rolePanel();
        if (panel->isShow() == wanted) return;
        tap(panel->roleHead, "the role panel's head");
        ASSERT_EQ(panel->isShow(), wanted) << "the role panel's head does not " << (wanted ? "unfold" : "fold") << " it";
    }

    // Checks the HUD as it shows now: a player's reach and what a player reads (tests/e2e/Look.h,
    // against the stage).
    void checkHud(const std::string& state) {
        closeAssistantOnItsOwn();
        const auto hud = hudView();
        checked_ += reach::check(*hud, "HUD", state, [](const rt::DisplayObject& d) { return dockedRanking(d) || chatLineAtTheTop(d); });
        // The scenes' sea picture lies behind a scene's content, never over the HUD.
        EXPECT_FALSE(hud->getChildByName(u"game.Sea1")) << "HUD | " << state << " | the sea background lies on the HUD";
        look::check(*hud, "HUD", state, look::stageFrame());
    }

    // The application build's docked boss ranking is one touch target, its touch area over the
    // rows: a tap anywhere opens the box as a pop-up, where the rows take their own taps (checked
    // on its own by the boss harbour's test).
    static bool dockedRanking(const rt::DisplayObject& d) {
        using game::module::gameUI::worldActivity::boss::BossArenaListSprite;
        for (const rt::DisplayObject* a = d.parentPtr(); a; a = a->parentPtr())
            if (const auto* box = dynamic_cast<const BossArenaListSprite*>(a))
                return box->touchArea() && box->touchArea()->visible() && &d != box->touchArea().get() &&
                       &d != box->expandBtn.get() && (!box->closeBtn() || &d != box->closeBtn().get());
        return false;
    }

    // A line of the web build's chat (or a part of one) that the scroll to the newest line has
    // moved partly above the chat's area: a player taps it where it shows, its centre may lie
    // above the area.
    static bool chatLineAtTheTop(const rt::DisplayObject& d) {
        using game::module::gameUI::chatnew::ChatItem;
        const auto c = chat();
        const auto mask = c->getChildByName(u"mask");
        const rt::DisplayObject* line = &d;
        while (line && !dynamic_cast<const ChatItem*>(line)) line = line->parentPtr();
        if (!line || !mask || (line->parentPtr() != c->msgContainer().get() && line->parentPtr() != c->tipContainer().get()))
            return false;
        const auto stage = rt::Stage::getInstance();
        const auto box = d.getBounds(stage.get());
        const double top = mask->getBounds(stage.get()).y;
        return box.y < top && box.y + box.height > top;
    }

    // Each state of the HUD in the place the client is in now.
    void checkEveryState(const std::string& place) {
        // The application build's toggle shows where the HUD has both (not at sea).
        const auto toggle = hudView()->appChangeBottomBtn();
        const bool app = GetParam() == Build::App && toggle && shows(*toggle);
        const std::vector<bool> bars = app ? std::vector<bool>{true, false} : std::vector<bool>{bar()->visible()};
        for (const bool bottom : bars) {
            if (app) showBottomBar(bottom);
            const std::string barState = bottom ? "bottom bar" : "right-hand menu";
            // The web build's role panel shows unfolded, with no fold.
            const std::vector<bool> panels = GetParam() == Build::App ? std::vector<bool>{false, true} : std::vector<bool>{true};
            for (const bool unfolded : panels) {
                unfoldRolePanel(unfolded);
                checkHud(place + ", " + barState + ", role panel " + (unfolded ? "unfolded" : "folded"));
            }
        }
        checkChatOpened(place);
    }

    // The chat opened as a player opens it and closed again: the application build's full chat
    // view from the chat bar's button (its own controls checked over the dimmed stage), the web
    // build's chat at its next size from the size button.
    void checkChatOpened(const std::string& place) {
        const auto c = chat();
        if (!shows(*c)) return;  // the place shows no chat (the application build at sea)
        if (GetParam() == Build::App) {
            tap(c->appChatBar()->getChildByName(u"appChatShowBtn"), "the chat bar's button");
            const auto layer = c->appChatLayer();
            ASSERT_TRUE(layer && shows(*layer)) << "the chat view does not open";
            checked_ += reach::check(*layer, "HUD", place + ", chat opened");
            look::check(*layer, "HUD", place + ", chat opened", look::stageFrame());
            tap(testsupport::findIn<rt::DisplayObject>(layer, u"appChatBack"), "the chat view's back button");
            EXPECT_FALSE(shows(*layer)) << "the chat view does not close";
        } else {
            // Closed again by the size button, which goes round its sizes.
            const auto mask = c->getChildByName(u"mask");
            const double closed = mask->height();
            // What the chat's growing moves or hides above it comes back when it shrinks.
            const auto column = hudView()->getCDList();
            const auto target = rolePanel()->taskTarget();
            const bool columnShown = shows(*column), targetShown = shows(*target);
            tap(c->getChildByName(u"expandBtn"), "the chat's size button");
            checkHud(place + ", chat enlarged");
            for (int i = 0; i < 4 && mask->height() != closed; ++i) tap(c->getChildByName(u"expandBtn"), "the chat's size button");
            EXPECT_EQ(mask->height(), closed) << "the chat's size button does not bring the chat back to its size";
            EXPECT_EQ(shows(*column), columnShown) << place << ": the cool-down list after the chat's sizes";
            EXPECT_EQ(shows(*target), targetShown) << place << ": the target line after the chat's sizes";
        }
        checkHud(place + ", chat closed");
    }

    // Lines sent in the world channel as a player sends them (the application build's from its
    // full chat view), so the chat holds several: the text and the line's number.
    void sendChatLines(int n, const std::string& text = "Fair winds to every captain in the harbour, line ") {
        const auto c = chat();
        const bool app = GetParam() == Build::App;
        if (app) {
            const auto chatBar = rt::as<rt::DisplayObjectContainer>(c->getChildByName(u"appChatBar"));
            if (!tap(chatBar ? chatBar->getChildByName(u"appChatShowBtn") : nullptr, "the chat bar's button")) return;
        }
        const auto input = app ? c->appInput() : c->input();
        const auto field = input ? input->getChildByName(u"textfield") : nullptr;
        rt::Ref<rt::DisplayObject> send;
        if (app) send = c->appChatBody() ? c->appChatBody()->getChildByName(u"appChatSendBtn") : nullptr;
        else if (const auto panel = rt::as<rt::Sprite>(c->getChildByName(u"_chat"))) send = panel->getChildByName(u"SendBtn");
        for (int i = 0; i < n; ++i) {
            if (!tap(field, "the chat's input")) break;
            player().type(rt::String::fromUtf8(text + std::to_string(i + 1)));
            if (!tap(send, "the chat's send button")) break;
        }
        // The chat server relays each line back: until the last has come, a message the server
        // writes meanwhile may come before it.
        const std::string last = text + std::to_string(n);
        const auto& lines = c->msgContainer();
        if (n > 0 && !settle([&] {
                for (std::int32_t i = 0; i < lines->numChildren(); ++i)
                    if (const auto line = rt::as<game::module::gameUI::chatnew::ChatItem>(lines->getChildAt(i));
                        line && line->mBody->text().toUtf8().find(last) != std::string::npos)
                        return true;
                return false;
            }))
            ADD_FAILURE() << "HUD: the player's last chat line does not come back from the chat server";
        if (app) tap(c->appChatBody() ? c->appChatBody()->getChildByName(u"appChatBack") : nullptr, "the full chat's back button");
    }

    // A message of another captain from the chat server, long enough to wrap onto several text
    // lines in the application build's full chat view, as the chat's newest line. (The web
    // build's chat, 300 px wide, wraps the player's own lines already, and shows them all.)
    void hearAWrappedLine(testsupport::LocalServer& server) {
        if (GetParam() != Build::App) return;
        const std::string text =
            "Convoy to the southern isles leaves at dawn: we need two more frigates, a hold of timber and "
            "anyone who knows the reefs past the cape. Sail with us and the spoils are shared fairly by every crew!";
        server.sendChatRaw(R"({"type":1,"body":"0|)" + text + R"(","sid":"77","sender":"Ann"})");
        const auto& lines = chat()->msgContainer();
        if (!settle([&] {
                const auto newest = lines->numChildren() ? rt::as<game::module::gameUI::chatnew::ChatItem>(
                                                               lines->getChildAt(lines->numChildren() - 1))
                                                         : nullptr;
                return newest && newest->mBody->text().toUtf8().starts_with(text);
            }))
            ADD_FAILURE() << "HUD: another captain's message does not show in the chat";
        quiet();
    }

    // The boss harbour as a player reaches it: the activity column's boss icon opens the voyage
    // panel toward the boss's harbour, whose OK (its box ticked) sails there; true once the home
    // harbour of that harbour shows the boss panel.
    bool sailToTheBoss() {
        using game::module::navigate::ToNavigatePanel;
        const auto column = hudView()->getActivityList();
        const auto icon = column ? column->bossActivity() : nullptr;
        if (!settle([&] { return icon && icon->visible() && icon->stage() && !icon->titleText->text().isEmpty(); })) {
            ADD_FAILURE() << "HUD: the boss icon does not show";
            return false;
        }
        if (!tap(icon->activity, "the boss icon")) return false;
        rt::Ref<ToNavigatePanel> panel;
        if (!settle([&] {
                panel = ToNavigatePanel::existing();
                return panel && panel->stage() && panel->okBtn && panel->okBtn->stage() && !game::common::Common::isZooming();
            })) {
            ADD_FAILURE() << "HUD: the boss icon opens no voyage panel";
            return false;
        }
        quiet();
        if (!panel->checkBox()->selected() && !tap(panel->checkBox(), "the voyage panel's box")) return false;
        if (!tap(panel->okBtn, "the voyage panel's OK")) return false;
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        const auto& battle = game::model::BossModelLocator::getInstance()->bossBattleVO;
        const auto arena = hudView()->getChildByName(u"_bossBattleArena");
        const bool there = settle([&] {
            return battle->bossVO() && main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR) &&
                   main->harbor() && main->harbor()->harbor_id == battle->bossVO()->harbor_id && arena && shows(*arena);
        });
        if (!there) ADD_FAILURE() << "HUD: the voyage does not land in the boss harbour with its panel";
        quiet();
        // The voyage's report opens over the harbour: closed by its close button.
        using game::module::information::report::ReportInfo;
        if (const auto report = ReportInfo::instance(); report && report->stage()) {
            tap(report->closeBtn(), "the voyage report's close button");
            EXPECT_FALSE(report->stage()) << "the voyage report stays over the HUD";
        }
        return there;
    }

    // A button acting on its press, pressed as a player presses it: what the press brings up lies
    // under the finger when it lifts, so the release is a point action where it pressed.
    template <class T>
    bool pressAndLift(const rt::Ref<T>& button, const std::string& what) {
        closeAssistantOnItsOwn();
        try {
            const auto at = testsupport::centreOnStage(*button);
            player().pressOn(testsupport::namePath(*button));
            testsupport::Player::driver().release(at.x, at.y);
        } catch (const rt::Error& e) {
            ADD_FAILURE() << what << ": " << e.what();
            return false;
        }
        quiet();
        return true;
    }
    // A treasure-map voyage as a player makes one from the home harbour: a discovery token bought
    // from the cool-down list's discovery row (its dialog's OK), the discovery scene from the
    // bottom bar's map button (checked there: "place, discovery scene"), the scene's map choice,
    // its map window's map, the sail button and the sure-find dialog's OK; the outcome the voyage
    // brings is tapped away and the scene's cancel button goes back to the home harbour (after a
    // found harbour, whose panel hides the scene's: that panel's close box and the HUD's way back).
    bool treasureMapVoyage(const std::string& place) {
        using game::module::discover::Discover;
        using game::module::discover::DiscoverInfoPanel;
        using game::module::discover::TreasureMapItem;
        using game::module::discover::TreasureMapWindow;
        using game::module::gameUI::BuyTokenPanel;
        using game::module::gameUI::TreasureMapCertainPanel;
        const auto locator = game::model::MainModelLocator::getInstance();
        const auto& main = locator->main;
        if (GetParam() == Build::App) showBottomBar(true);
        const auto row = hudView()->getCDList()->_discoverCD;
        if (!tap(row->clearToken, "the discovery row's token button")) return false;
        const auto dialog = BuyTokenPanel::existing();
        if (!settle([&] { return dialog && dialog->stage() && dialog->okBtn->stage(); })) {
            ADD_FAILURE() << "HUD: the discovery row's token button opens no token dialog";
            return false;
        }
        if (!tap(dialog->okBtn, "the token dialog's OK")) return false;
        if (!settle([&] { return locator->coolDown->discover() && locator->coolDown->discover()->tokens > 0; })) {
            ADD_FAILURE() << "HUD: the token purchase brings no token";
            return false;
        }
        if (!tap(bar()->mapBtn, "the bottom bar's map button")) return false;
        rt::Ref<Discover> scene;
        if (!settle([&] {
                scene = Discover::existing();
                return main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::DISCOVER) && scene &&
                       scene->discoverBtn && scene->discoverBtn->stage() && scene->slectScope() == u"SCOPE3";
            })) {
            ADD_FAILURE() << "HUD: the map button opens no discovery scene";
            return false;
        }
        quiet();
        checkHud(place + ", discovery scene");
        if (!tap(scene->mapRaido, "the scene's treasure map choice")) return false;
        if (!settle([&] { return scene->treasureMap->visible(); }) || !tap(scene->treasureMap, "the scene's treasure map"))
            return false;
        rt::Ref<TreasureMapWindow> maps;
        if (!settle([&] {
                maps = TreasureMapWindow::existing();
                return maps && maps->stage() && maps->list() && maps->list()->numChildren() > 0;
            })) {
            ADD_FAILURE() << "HUD: the treasure map window does not show its maps";
            return false;
        }
        const auto cell = testsupport::cellOf<TreasureMapItem>(*maps->list(), [](const rt::Value& v) {
            const auto map = v.as<game::vo::item::ItemMapVO>();
            return map && map->available;
        });
        if (!tap(cell, "a treasure map") || !settle([&] { return scene->itemMapVO() && !maps->stage(); })) return false;
        if (!pressAndLift(scene->discoverBtn, "the discovery scene's sail button")) return false;
        rt::Ref<TreasureMapCertainPanel> sure;
        if (!settle([&] {
                sure = TreasureMapCertainPanel::existing();
                return sure && sure->stage() && sure->isShow();
            }) ||
            !tap(sure->okBtn, "the sure-find dialog's OK"))
            return false;
        rt::Ref<DiscoverInfoPanel> outcome;
        if (!settle([&] {
                outcome = DiscoverInfoPanel::existing();
                return outcome && outcome->stage() && outcome->armed();
            })) {
            ADD_FAILURE() << "HUD: the voyage shows no outcome";
            return false;
        }
        if (!tap(outcome, "the voyage's outcome")) return false;
        if (!settle([&] { return !outcome->stage() && main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::DISCOVER); }))
            return false;
        quiet();
        using game::module::discover::DiscoverNewHarborPanel;
        rt::Ref<DiscoverNewHarborPanel> found;
        if (settle([&] {
                found = DiscoverNewHarborPanel::existing();
                return found && found->isStartup && found->stage();
            })) {
            // The voyage found a harbour: its panel shows over the scene, whose own panel hides.
            // Its close box, then the way out of the scene: the application build's return
            // button, the web build's city button and the city's harbour button.
            quiet();
            if (!tap(found->closeBtn, "the found harbour's close box")) return false;
            if (!settle([&] { return !found->stage(); })) return false;
            quiet();
            if (GetParam() == Build::App) {
                if (!tap(hudView()->returnOldSecneBtn(), "the HUD's return button")) return false;
            } else {
                if (!tap(bar()->outSideBtn(), "the bottom bar's city button")) return false;
                if (!settle([&] { return main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::MAIN_CITY); }))
                    return false;
                quiet();
                if (!tap(bar()->inSideBtn(), "the bottom bar's harbour button")) return false;
            }
        } else {
            // Back to the harbour: the scene's cancel button.
            if (!pressAndLift(scene->cancelBtn, "the discovery scene's cancel button")) return false;
        }
        const bool back = settle([&] {
            return main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR) && testsupport::wheelZooms();
        });
        if (!back) ADD_FAILURE() << "HUD: the voyage's way back does not bring the home harbour back";
        quiet();
        return back;
    }

    std::size_t checked_ = 0;
};

TEST_P(HudReachTest, EveryHudControlInEveryStateTakesAPlayersTapAndItsTextsReadClear) {
    LocalServer server(bundledServerOnTestClock());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_EQ(game::common::AppConfig::isApp(), GetParam() == Build::App);
    ASSERT_TRUE(hudView() && bar() && rolePanel());
    closeWindows();
    if (!settle([] { return game::net::ChatControl::getInstance()->connected(); })) ADD_FAILURE() << "HUD: the chat does not connect";
    quiet();
    sendChatLines(4);
    hearAWrappedLine(server);
    checkEveryState("main city");

    // At sea: the home harbour from the bottom bar, then its sea chart.
    if (GetParam() == Build::App) showBottomBar(true);
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(tap(bar()->inSideBtn(), "the bottom bar's harbour button"));
    ASSERT_TRUE(settle([&] {
        return main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR) && bar()->theaterBtn &&
               bar()->theaterBtn->stage();
    }));
    quiet();
    // A treasure-map voyage, and the harbour after it with the discovery row counting down.
    ASSERT_TRUE(treasureMapVoyage("home harbour"));
    const auto discover = game::model::MainModelLocator::getInstance()->coolDown->discover();
    ASSERT_TRUE(discover && discover->left_time > 0) << "the voyage's cool-down";
    EXPECT_TRUE(shows(*hudView()->getCDList()->_discoverCD->clearCDBtn)) << "the discovery row counts down with its clear button";
    checkEveryState("home harbour after a voyage");
    if (GetParam() == Build::App) showBottomBar(true);
    ASSERT_TRUE(settle([&] { return bar()->theaterBtn && bar()->theaterBtn->stage(); }));
    ASSERT_TRUE(tap(bar()->theaterBtn, "the harbour's sea chart button"));
    ASSERT_TRUE(settle([&] { return main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::NAVIGATE); }));
    quiet();
    checkEveryState("at sea");
    EXPECT_GT(checked_, 0u);
}

// The web build's chat alone: the application build's shows its lines in views of its own.
class HudFullChatTest : public HudReachTest {
protected:
    // The web build's chat holding more lines than its area shows, in the size the size button's
    // presses give it, in the main city and in the home harbour after a voyage (whose replies set
    // the role again, and with it the stored size): the chat scrolled to its newest line, which
    // shows inside the area, the oldest lying above it; the HUD within reach and reading clear
    // (the lines off the send row, the scroll bar's thumb at its track's end off the Down arrow).
    void checkAFullChat(int sizePresses, const std::string& size) {
        LocalServer server(bundledServerOnTestClock());
        auto client = startBuild(GetParam(), server);
        ASSERT_TRUE(client->summary().ok) << client->summary().error;
        closeWindows();
        ASSERT_TRUE(settle([] { return game::net::ChatControl::getInstance()->connected(); })) << "HUD: the chat does not connect";
        quiet();
        sendChatLines(12, "Ahoy, line ");
        for (int i = 0; i < sizePresses; ++i) tap(chat()->getChildByName(u"expandBtn"), "the chat's size button");
        checkFullChat("main city, " + size);
        const auto& main = game::model::MainModelLocator::getInstance()->main;
        ASSERT_TRUE(tap(bar()->inSideBtn(), "the bottom bar's harbour button"));
        ASSERT_TRUE(settle([&] { return main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::MAIN_HARBOR); }));
        quiet();
        ASSERT_TRUE(treasureMapVoyage("home harbour, " + size));
        checkFullChat("home harbour after a voyage, " + size);
    }
    void checkFullChat(const std::string& state) {
        const auto& lines = chat()->msgContainer();
        const auto stage = rt::Stage::getInstance();
        const auto area = look::Box::of(chat()->getChildByName(u"mask")->getBounds(stage.get()));
        const auto boxOf = [&](std::int32_t i) { return look::Box::of(lines->getChildAt(i)->getBounds(stage.get())); };
        ASSERT_GT(lines->numChildren(), 1) << state;
        EXPECT_LE(boxOf(0).y1, area.y0) << state << ": the oldest line shows, the chat is not fuller than its area";
        // The newest line that shows (in the fading size the oldest have faded).
        std::int32_t newest = lines->numChildren() - 1;
        while (newest > 0 && !shows(*lines->getChildAt(newest))) --newest;
        ASSERT_TRUE(shows(*lines->getChildAt(newest))) << state << ": no line shows";
        const auto line = boxOf(newest);
        EXPECT_TRUE(line.y0 >= area.y0 && line.y1 <= area.y1)
            << state << ": the newest line, y " << line.y0 << "-" << line.y1 << ", lies outside the chat's area, y " << area.y0 << "-" << area.y1;
        checkHud(state);
    }
};

TEST_P(HudFullChatTest, AChatFullerThanItsAreaShowsItsNewestLineInItsNormalSize) { checkAFullChat(0, "chat full, normal size"); }

TEST_P(HudFullChatTest, AChatFullerThanItsAreaShowsItsNewestLineInItsFadingSize) { checkAFullChat(2, "chat full, fading size"); }

// The harbour with the world boss up, as the bundled day has one: the activity column's boss icon
// sails there, and the HUD shows the boss panel with its stage controls and ranking.
TEST_P(HudReachTest, TheBossHarbourTakesAPlayersTapsAndReadsClear) {
    LocalServer server(bundledServerOnTestClock());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    closeWindows();
    quiet();
    ASSERT_TRUE(sailToTheBoss());
    checkEveryState("the boss harbour");
    // The damage ranking the voyage brought: its rows, the player's first.
    using game::module::gameUI::worldActivity::boss::BossArenaListSprite;
    using game::module::gameUI::worldActivity::boss::BossBattleArenaItem;
    const auto box = testsupport::findIn<BossArenaListSprite>(hudView());
    ASSERT_TRUE(box && shows(*box));
    EXPECT_EQ(box->bossAttackList()->shownRows(), 10) << "the ranking's first ten";
    const auto first = testsupport::findIn<BossBattleArenaItem>(box->bossAttackList()->list());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->nameText->rt::TextField::text(), game::model::MainModelLocator::getInstance()->main->role()->nickname);
    EXPECT_EQ(first->militaryText->rt::TextField::text(), u"120(2.4%)");
    // Each row's plate (the first row's and the others') stands inside its row, not over the rows
    // below it.
    const auto& rows = box->bossAttackList()->list();
    for (std::int32_t i = 0; i < rows->numChildren(); ++i) {
        const auto row = rt::as<BossBattleArenaItem>(rows->getChildAt(i));
        if (!row || !row->visible()) continue;
        for (const auto& plate : {row->bg1, row->bg2}) {
            if (!plate->visible()) continue;
            const auto b = plate->getBounds(row.get());
            EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.width <= row->itemWidth() && b.y + b.height <= row->itemHeight())
                << "row " << i + 1 << "'s plate " << plate->name().toUtf8() << ": x " << b.x << "-" << b.x + b.width << ", y "
                << b.y << "-" << b.y + b.height << " in its " << row->itemWidth() << " x " << row->itemHeight() << " row";
        }
    }
    if (GetParam() == Build::App) {
        // The docked box's touch area opens it as a pop-up, where each row takes its own taps.
        ASSERT_TRUE(tap(box->touchArea(), "the ranking's touch area"));
        ASSERT_TRUE(box->closeBtn() && shows(*box->closeBtn())) << "the pop-up's close button";
        checked_ += reach::check(*box, "HUD", "the boss ranking opened");
        look::check(*box, "HUD", "the boss ranking opened", look::stageFrame());
        ASSERT_TRUE(tap(box->closeBtn(), "the pop-up's close button"));
    }
    EXPECT_GT(checked_, 0u);
}

// The activity column full: the day of the activity column road, whose games fill more than one
// row, in the main city; every icon within reach is on the screen.
TEST_P(HudReachTest, AFullActivityColumnKeepsEveryIconOnTheScreenWithinReach) {
    testsupport::ContentCopy content;
    testsupport::openActivityColumnDay(content);
    LocalServer server(onTestClock(content.options(testsupport::kBundledSignKey)));
    auto client = startBuild(GetParam(), server, [&](client::Settings& s) { s.contentDir = content.dir().string(); });
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    closeWindows();
    quiet();
    using Icon = game::module::gameUI::worldActivity::activity::ActivityList::Icon;
    const auto column = hudView()->getActivityList();
    ASSERT_TRUE(settle([&] {
        for (const Icon which : {Icon::arena, Icon::factor, Icon::carrier, Icon::storyActivity, Icon::tryoutPartner,
                                 Icon::warParticipateActivity})
            if (!column->icon(which) || !column->icon(which)->visible()) return false;
        return true;
    })) << "the day's icons show";
    checkEveryState("main city, a full activity column");
    EXPECT_GT(checked_, 0u);
}

INSTANTIATE_TEST_SUITE_P(Builds, HudReachTest, ::testing::Values(Build::App, Build::Web), testsupport::buildName);
INSTANTIATE_TEST_SUITE_P(Builds, HudFullChatTest, ::testing::Values(Build::Web), testsupport::buildName);

}  // namespace hud_reach
