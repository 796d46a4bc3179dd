// The HUD within a player's reach and readable, in the application build and in the web build:
// on the bundled content, in the main city and at sea, with no window over it, the HUD is put
// in each of its states the way a player puts it there (the application build's toggle between
// the bottom bar and the right-hand menu; the role panel folded from and unfolded by its head;
// the chat opened and closed), and in each state
//   - every visible, mouse-enabled control of the HUD is checked with a player's tap at its
//     centre (reach::check): nothing of the HUD or the scene lies over it, it is on the stage;
//   - no control and no text passes the stage's edge;
//   - no two texts the HUD shows print over each other (drawn lines overlapping by more than
//     4 px each way and by 30 % of the lower line's height).
// It fails once per finding, "HUD | place, state | name path | why".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "e2e/Reach.h"
#include "game/common/AppConfig.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/module/SingleWindow.h"
#include "game/module/assistent/Assistent.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RightButtonBar.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/TaskTarget.h"
#include "game/module/gameUI/cdList/CDList.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/vo/main/MainVO.h"
#include "rt/DisplayObject.h"
#include "rt/DisplayObjectContainer.h"
#include "rt/Error.h"
#include "rt/Http.h"
#include "rt/InteractiveObject.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "rt/TextLineMetrics.h"
#include "support/LocalServer.h"

namespace hud_reach {

using game::module::gameUI::GameUI;
using reach::pathOf;
using testsupport::LocalServer;

enum class Build { App, Web };

// ---- what a player reads -------------------------------------------------------------------

// The stage box of a text's drawn line, with the field's path and the line's text.
struct DrawnLine {
    rt::Rectangle box;
    std::string path, text;
};

// Whether the object and all its ancestors show (visible, not transparent).
bool shows(const rt::DisplayObject& d) {
    for (const rt::DisplayObject* o = &d; o; o = o->parentPtr())
        if (!o->visible() || o->alpha() <= 0 || o->maskedObject()) return false;
    return true;
}

rt::Rectangle intersection(const rt::Rectangle& a, const rt::Rectangle& b) {
    const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const double x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

// The part of a local box of d that shows on the stage: inside every ancestor's mask or scroll
// rect (empty when clipped away).
rt::Rectangle shownOnStage(const rt::DisplayObject& d, double x, double y, double w, double h) {
    const auto stage = rt::Stage::getInstance();
    const rt::Point a = d.localToGlobal(rt::Point(x, y)), b = d.localToGlobal(rt::Point(x + w, y + h));
    rt::Rectangle box{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    for (const rt::DisplayObject* o = d.parentPtr(); o; o = o->parentPtr())
        if (o->scrollRectPtr() || o->maskPtr()) box = intersection(box, o->getBounds(stage.get()));
    return box;
}

// Every non-empty line of every text field that shows under root.
void collectLines(rt::DisplayObject& d, std::vector<DrawnLine>& out) {
    if (!d.visible() || d.alpha() <= 0 || d.maskedObject()) return;
    if (const auto* field = dynamic_cast<const rt::TextField*>(&d)) {
        double top = 2;
        for (std::int32_t i = 0; i < field->numLines(); ++i) {
            const auto metrics = field->getLineMetrics(i);
            const std::string text = field->getLineText(i).toUtf8();
            // The glyphs: the line's box also holds its leading.
            const double h = metrics->ascent + metrics->descent;
            // What the box shows of the line.
            const double w = std::min(metrics->width, field->width() - 2 - metrics->x);
            const double shownH = std::min(h, field->height() - top);
            if (text.find_first_not_of(" \r\n\t") != std::string::npos && w > 0 && shownH > 0) {
                const auto box = shownOnStage(d, 2 + metrics->x, top, w, shownH);
                if (box.width > 0 && box.height > 0) out.push_back({box, pathOf(d), text});
            }
            top += metrics->height;
        }
        return;
    }
    if (auto* c = d.asContainer())
        for (const auto& child : c->children()) collectLines(*child, out);
}

// Every line the HUD shows; the scrolling notice's text passes along its whole strip, so the
// strip counts as its line while it holds a text.
std::vector<DrawnLine> hudLines(GameUI& hud) {
    std::vector<DrawnLine> lines;
    collectLines(hud, lines);
    const auto notice = rt::as<rt::DisplayObjectContainer>(hud.getChildByName(u"_textGo"));
    const auto text = notice ? rt::as<rt::TextField>(notice->getChildByName(u"_textGo")) : nullptr;
    const auto strip = notice ? notice->getChildByName(u"textGoShape") : nullptr;
    if (text && strip && shows(*notice) && !text->text().isEmpty()) {
        const std::string path = pathOf(*text);
        std::erase_if(lines, [&](const DrawnLine& l) { return l.path == path; });
        lines.push_back({strip->getBounds(rt::Stage::getInstance().get()), path, text->text().toUtf8()});
    }
    return lines;
}

// Fails once for each two lines printed over each other: overlapping by more than 4 px each way
// and by 30 % of the lower line's height.
void checkTextOverText(const std::vector<DrawnLine>& lines, const std::string& state) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            if (lines[i].path == lines[j].path) continue;
            const auto o = intersection(lines[i].box, lines[j].box);
            const double lineH = std::min(lines[i].box.height, lines[j].box.height);
            if (o.width > 4 && o.height > 4 && o.height > 0.3 * lineH)
                ADD_FAILURE() << "HUD | " << state << " | " << lines[i].path << " | text over text: \"" << lines[i].text
                              << "\" and " << lines[j].path << " \"" << lines[j].text << "\"";
        }
}

// Fails once for each control or text line that passes the stage's edge by more than 4 px.
void checkOnStage(rt::DisplayObject& root, const std::vector<DrawnLine>& lines, const std::string& state) {
    const auto stage = rt::Stage::getInstance();
    const double w = stage->stageWidth(), h = stage->stageHeight();
    const auto past = [&](const rt::Rectangle& b) {
        return b.x < -4 || b.y < -4 || b.x + b.width > w + 4 || b.y + b.height > h + 4;
    };
    std::vector<rt::Ref<rt::DisplayObject>> controls;
    reach::collectControls(root, root, controls);
    for (const auto& c : controls) {
        const auto b = c->getBounds(stage.get());
        // Art at the catalogue's default size (a symbol the bundled content draws no picture
        // for) says nothing of the real art's size.
        const auto own = c->getBounds(c.get());
        if (own.width == 100 && own.height == 100) continue;
        if (b.width > 0 && b.height > 0 && past(b))
            ADD_FAILURE() << "HUD | " << state << " | " << pathOf(*c) << " | past the stage's edge: (" << b.x << ", "
                          << b.y << ") " << b.width << " x " << b.height << " on a " << w << " x " << h << " stage";
    }
    for (const auto& l : lines)
        if (past(l.box))
            ADD_FAILURE() << "HUD | " << state << " | " << l.path << " | text past the stage's edge: \"" << l.text << "\" at ("
                          << l.box.x << ", " << l.box.y << ")";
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
    // Taps as a player does; false (the failure recorded) when the tap cannot be made.
    bool tap(const rt::Ref<rt::DisplayObject>& d, const std::string& what) {
        closeAssistantOnItsOwn();
        if (!d) {
            ADD_FAILURE() << what << ": not there";
            return false;
        }
        try {
            player().clickOn(*d);
        } catch (const rt::Error& e) {
            ADD_FAILURE() << what << ": " << e.what();
            return false;
        }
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

    // Checks the HUD as it shows now.
    void checkHud(const std::string& state) {
        closeAssistantOnItsOwn();
        const auto hud = hudView();
        checked_ += reach::check(*hud, "HUD", state);
        // The scenes' sea picture lies behind a scene's content, never over the HUD.
        EXPECT_FALSE(hud->getChildByName(u"game.Sea1")) << "HUD | " << state << " | the sea background lies on the HUD";
        const auto lines = hudLines(*hud);
        checkOnStage(*hud, lines, state);
        checkTextOverText(lines, state);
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

    std::size_t checked_ = 0;
};

TEST_P(HudReachTest, EveryHudControlInEveryStateTakesAPlayersTapAndItsTextsReadClear) {
    LocalServer server(bundledServer());
    auto client = GetParam() == Build::App ? start(server) : startWebBuild(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_EQ(game::common::AppConfig::isApp(), GetParam() == Build::App);
    ASSERT_TRUE(hudView() && bar() && rolePanel());
    closeWindows();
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
    ASSERT_TRUE(tap(bar()->theaterBtn, "the harbour's sea chart button"));
    ASSERT_TRUE(settle([&] { return main->nowScene() == static_cast<std::int32_t>(game::common::SceneName::NAVIGATE); }));
    quiet();
    checkEveryState("at sea");
    EXPECT_GT(checked_, 0u);
}

INSTANTIATE_TEST_SUITE_P(Builds, HudReachTest, ::testing::Values(Build::App, Build::Web),
                         [](const ::testing::TestParamInfo<Build>& info) {
                             return std::string(info.param == Build::App ? "App" : "Web");
                         });

}  // namespace hud_reach
