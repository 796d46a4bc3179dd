// The HUD's game target line: the update table by build, device and level, the background
// following the text, the glow sequence and the first update's clearing timer on the manual
// clock, the title's hover glow, the clicks that open the target list, and its lifetime.
#include <gtest/gtest.h>

#include <string>

#include "game/common/AppConfig.h"
#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/TaskTarget.h"
#include "../WindowSkins.h"
#include "game/module/task/TaskListPanel.h"
#include "rt/Singletons.h"
#include "support/TempDir.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/SourceDir.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/Capabilities.h"
#include "rt/GlowFilter.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/UiFixture.h"

using game::module::gameUI::TaskTarget;
using game::module::task::TaskListPanel;

namespace {

// Puts the target line on a stage, sends it updates through the main dispatcher and reads back its
// visibility, text, size and glow. Build, device and role level are set before the update, because
// they decide whether the line shows. The line hears updates only while it is on the stage, so a
// test adds it first and removes it before making another. The glow and the timer that clears it
// run on the manual clock, so the tests count the milliseconds since the first update.
class TaskTargetTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        web();
        testsupport::defineWindowSkins(*config);  // the target list opens as a panel
        game::common::Constants::UIC_TASK() = testsupport::bundledUiConfig("Task.xml");
        // The target list reads this resource when a click opens it; an empty array lets it open
        // without any targets.
        testsupport::JsonResource::install()->json[u"TargetsStaticData"] = testsupport::json("[]");
        defineSymbols(R"([{"name": "mainUI.TaskOderBg", "kind": "MovieClip", "bounds": [0, 0, 220, 120]},
                          {"name": "font.panel.Title", "kind": "MovieClip", "bounds": [0, 0, 240, 32],
                           "children": [{"name": "titletxt", "type": "TextField", "bounds": [20, 6, 200, 20]}]}])");
        setText("110220", "Target");
        // The line sits at (200, 100) and its background symbol measures 220 x 120, so the
        // background covers x 200 to 420 and y 100 to 220. The click positions further down depend
        // on these numbers.
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI>
            <taskOder property='{"x": 200, "y": 100}'>
              <text name="oderText" property='{"x": 100, "y": 0}'/>
            </taskOder></GameUI>)");
        level(30);
    }
    static void level(std::uint32_t value) {
        // A new role is assigned each time, so the level changes together with the model's role
        // object.
        auto role = rt::make<game::vo::main::RoleVO>();
        role->level = value;
        game::model::MainModelLocator::getInstance()->main->role(role);
    }
    // The device class of the app build from a screen of w x h.
    void device(double w, double h) {
        app();
        rt::Capabilities::setVersion(u"IOS 13,1,5,1");
        stage()->setFullScreenSize(w, h);
        // Has to come last: the device class is worked out from the stage, whose screen size is
        // set just before.
        game::common::AppConfig::setHardType(stage());
    }
    rt::Ref<TaskTarget> made() {
        auto line = rt::make<TaskTarget>();
        stage()->addChild(line);
        return line;
    }
    static void update(const rt::String& text) {
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            game::common::Constants::MAIN, rt::make<game::mvc::control::MvcEvent>(u"GAME_TARGET_UPDATE", rt::Value(text)));
    }
    // The alpha of the glow on obj, -1 without one.
    static double glowAlpha(const rt::DisplayObject& obj) {
        const auto filters = obj.filters();
        // -1 lies outside the range of an alpha, so a check for 0 also proves that the glow filter
        // is still attached and merely invisible.
        if (!filters || filters->length() == 0) return -1;
        return filters->get(0).as<rt::GlowFilter>()->alpha;
    }
};

TEST_F(TaskTargetTest, AnUpdateShowsTheLineByBuildDeviceAndLevel) {
    struct Case {
        const char* what;
        bool isApp;
        double w, h;  // the app's screen
        std::uint32_t level;
        const char16_t* text;
        bool shown;
    };
    // On the web build the level makes no difference and only an empty text hides the line. In the
    // app the device decides: both pad sizes show the line, at level 5 as well as at 30, while the
    // 800 x 480 screen does not even at 30.
    for (const Case& c : {Case{"web", false, 0, 0, 30, u"Sail to <b>Lisbon</b>", true},
                          Case{"web below 19", false, 0, 0, 5, u"Sail", true},
                          Case{"web, every target passed", false, 0, 0, 30, u"", false},
                          Case{"app on a pad", true, 1024, 768, 5, u"Sail", true},
                          Case{"app on a large pad", true, 2048, 1536, 30, u"Sail", true},
                          Case{"app on another device", true, 800, 480, 30, u"Sail", false}}) {
        SCOPED_TRACE(c.what);
        c.isApp ? device(c.w, c.h) : web();
        level(c.level);
        // A new line is made for each case, so an update that is not taken over leaves an empty
        // text to check for. It is removed at the end so that it does not hear the next case's
        // update.
        const auto line = made();
        update(c.text);
        EXPECT_EQ(line->visible(), c.shown);
        if (c.shown) EXPECT_EQ(line->oderText->htmlText(), c.text);
        else EXPECT_TRUE(line->oderText->htmlText().isEmpty()) << "not taken over";
        stage()->removeChild(line);
    }
}

TEST_F(TaskTargetTest, ShowBelowLevel19OnAnotherDeviceHidesTheLine) {
    device(800, 480);
    level(5);
    const auto line = made();
    // A new line is visible before any show or update, so the hiding below is the work of show().
    ASSERT_TRUE(line->visible());
    line->show();
    EXPECT_FALSE(line->visible());
    level(30);
    line->show();
    EXPECT_FALSE(line->visible()) << "show never reveals the line there";
}

TEST_F(TaskTargetTest, AnEmptyUpdateHidesTheLineAndKeepsTheOldText) {
    const auto line = made();
    update(u"First");
    update(u"");
    EXPECT_FALSE(line->visible());
    // Hiding does not clear the text, so the text alone cannot tell whether a target is being
    // shown.
    EXPECT_EQ(line->oderText->htmlText(), u"First");
    EXPECT_EQ(rt::as<rt::TextField>(line->title()->getChildByName(u"titletxt"))->text(), u"Target");
}

TEST_F(TaskTargetTest, TheBackgroundIsTheTextAndAMargin) {
    const auto line = made();
    // Two texts of different length on the same line prove that the background is measured again
    // on an update. The margin is 20 across and 25 down, so a text of 100 x 18 would get a
    // background of 120 x 43.
    for (const char16_t* text : {u"Short", u"A much longer target text than the first one"}) {
        update(text);
        EXPECT_DOUBLE_EQ(line->bg()->width(), line->oderText->width() + 20) << rt::String(text);
        EXPECT_DOUBLE_EQ(line->bg()->height(), line->oderText->height() + 25) << rt::String(text);
    }
}

TEST_F(TaskTargetTest, TheGlowPulsesThreeSecondsThenFades) {
    const auto line = made();
    update(u"Sail");
    advance(500);
    EXPECT_NEAR(glowAlpha(*line), 1, 0.05) << "the first half-cycle's peak";
    // Brings the clock to 2500 ms after the update, still inside the three seconds of pulsing.
    advance(2000);
    EXPECT_TRUE(line->isGlowing());
    // The timer of the update clears the glow at 3 s, before the fade of 0.6 s could run.
    advance(600);
    EXPECT_DOUBLE_EQ(glowAlpha(*line), 0);
    // Now 5100 ms after the update: the glow must stay off, with nothing starting it again.
    advance(2000);
    EXPECT_FALSE(line->isGlowing());
    EXPECT_DOUBLE_EQ(glowAlpha(*line), 0);
}

TEST_F(TaskTargetTest, TheFirstUpdatesTimerClearsTheSecondUpdatesGlow) {
    const auto line = made();
    update(u"One");
    advance(2000);
    // The clear time still counts from the first update. The second glow starts at 2000 ms, is
    // checked at 2500 ms and is cleared at 3000 ms, after about one second instead of three.
    update(u"Two");
    advance(500);
    EXPECT_TRUE(line->isGlowing());
    EXPECT_GT(glowAlpha(*line), 0.5);
    advance(550);  // 3 s after the first update
    EXPECT_DOUBLE_EQ(glowAlpha(*line), 0);
    EXPECT_FALSE(line->isGlowing());
}

TEST_F(TaskTargetTest, TheTitleGlowsUnderThePointerAndOpensTheList) {
    const auto line = made();
    input().moveOn(u"taskTarget.title");
    EXPECT_DOUBLE_EQ(glowAlpha(*line->title()), 1);
    // This point is off the line, which starts at (200, 100). Leaving the title keeps its filter
    // and only takes the alpha to 0.
    input().move(5, 5);
    EXPECT_DOUBLE_EQ(glowAlpha(*line->title()), 0);
    input().clickOn(u"taskTarget.title");
    ASSERT_TRUE(TaskListPanel::existing());
    EXPECT_TRUE(TaskListPanel::existing()->parent());
}

TEST_F(TaskTargetTest, TheBackgroundOpensTheListOnlyInTheApp) {
    for (bool isApp : {false, true}) {
        isApp ? app() : web();
        const auto line = made();
        // The list is a single instance that would survive from an earlier click, so it is dropped
        // first and existing() then reports this click alone.
        rt::Singletons::drop<TaskListPanel>();
        // Half of 220 x 120 added to the line's origin: 200 + 110 and 100 + 60.
        input().click(310, 160);  // the background's middle, off the title
        EXPECT_EQ(static_cast<bool>(TaskListPanel::existing()), isApp) << "app " << isApp;
        stage()->removeChild(line);
    }
}

TEST_F(TaskTargetTest, ALineGoneOrOffTheStageIgnoresUpdatesAndItsTimer) {
    auto line = made();
    update(u"Sail");
    stage()->removeChild(line);
    EXPECT_FALSE(line->isGlowing());
    // An empty text would hide a listening line, so staying visible proves that this update never
    // arrived.
    update(u"");
    EXPECT_TRUE(line->visible()) << "off the stage the line hears nothing";
    stage()->addChild(line);
    update(u"Again");
    EXPECT_EQ(line->oderText->htmlText(), u"Again");
    // Destroyed while listening, glowing and with its timer pending.
    stage()->removeChild(line);
    line = rt::make<TaskTarget>();
    stage()->addChild(line);
    update(u"Sail");
    // Off and on again before the end, so the line has been through a second round of listening,
    // glow and timer when it is destroyed.
    stage()->removeChild(line);
    stage()->addChild(line);
    update(u"Sail");
    // A weak reference does not keep the line alive. Once the stage and the test let go, it
    // expires only if no listener, glow or timer still holds the line.
    std::weak_ptr<rt::Object> gone = line.shared();
    stage()->removeChildren();
    line = nullptr;
    EXPECT_TRUE(gone.expired());
    update(u"Later");
    // Runs past the three seconds of the clearing timer, so a timer left pending would fire on the
    // destroyed line.
    advance(4000);
}

}  // namespace
