// The uncharted step's event panel on the manual clock: the step gate, the entry tween without
// input, the close armed once (at the tween's end for an empty text, after the typing otherwise),
// one close per show, the sequel of each kind with the held rewards split or shown whole, and no
// stage listener left by a panel that goes while it types.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Common.h"
#include "game/common/Constants.h"
#include "game/components/Alert.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/uncharted/UnchartedInfoPanel.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/utils/MoveHtmlText.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/OpenerRecorder.h"

namespace {

using game::module::uncharted::UnchartedInfoPanel;

// Drives the event panel from the step that opens it to the tap that closes it, and reads the
// outcome from shared state. A test calls step() to leave the event in the model locator, shut the
// canMove gate and show the panel, then moves the clock past the entry tween and the typing, and
// sends tap(). The gate tells whether a close took place: step() shuts it, and a close opens it
// for every kind tried here but a battle. The other traces are the recorded opener calls, an alert
// on the top layer and the result held in the main model.
class UnchartedInfoPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        game::common::Constants::UIC_UNCHARTED() = rt::XML::parse(uR"(<Uncharted><unchartedInfoPanel>
            <infoTxt property='{"x":100,"y":25,"width":400}'/>
            <mouse view="test.ClickMouse" property='{"x":440,"y":100}'/>
            <textLink property='{"x":300,"y":112}'/>
          </unchartedInfoPanel></Uncharted>)");
        // The braces list name variants, so the last entry supplies al.Ok$up, al.Ok$over and
        // al.Ok$down, which the okButton style below refers to.
        defineSymbols(R"([{"name": "test.ClickMouse", "kind": "MovieClip", "bounds": [0, 0, 40, 40]},
            {"name": "al.Bg", "kind": "MovieClip", "bounds": [0, 0, 376, 227]},
            {"name": "al.Close", "kind": "SimpleButton", "bounds": [0, 0, 24, 24]},
            {"name": "al.Ok${up,over,down,disabled}", "kind": "MovieClip", "bounds": [0, 0, 80, 28]}])");
        setStyle("alert3", R"({"background": "al.Bg", "text": {"x": 20, "y": 40, "width": 336, "height": 120},
            "closeBtn": {"view": "al.Close", "property": {"x": 346, "y": 4}}, "okBtnStyle": "okButton", "flagY": 180})");
        setStyle("okButton", R"({"upSkin": "al.Ok$up", "overSkin": "al.Ok$over", "downSkin": "al.Ok$down"})");
        setText("201400", "Tap to go on");
        main = game::model::MainModelLocator::getInstance()->main;
        // The gate is static and outlives a test, so it is opened here and again in TearDown;
        // otherwise a test that ends with it shut would pass that on to the next.
        UnchartedInfoPanel::canMove() = true;
    }
    void TearDown() override {
        UnchartedInfoPanel::canMove() = true;
        WindowFixture::TearDown();
    }

    // A step met an event: the step request closed the gate, left the event and opened the panel.
    rt::Ref<UnchartedInfoPanel> step(const char16_t* event, const char16_t* detail = u"", const char16_t* battle = u"") {
        // The event fields have to be in the locator and the gate shut before show(). The recorded
        // calls are cleared too, so what a test reads afterwards belongs to this step alone.
        auto& locator = *game::model::MainModelLocator::getInstance();
        locator.unchartedEvent = event;
        locator.unchartedEventDetail = detail;
        locator.unchartedBattleID = battle;
        UnchartedInfoPanel::canMove() = false;
        testsupport::openerCalls().clear();
        UnchartedInfoPanel::show();
        return UnchartedInfoPanel::existing();
    }

    static void tap() {
        // The click is dispatched on the stage itself, with no pointer position or hit test. It
        // therefore reaches stage listeners even while the panel has its own mouse input switched
        // off.
        game::common::Common::ui()->stage()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }

    rt::Ref<game::components::Alert> alert() const {
        // Returns the first alert among the direct children of the top layer, or null when there
        // is none.
        for (std::int32_t i = 0; i < ui->topLayer->numChildren(); ++i)
            if (auto a = rt::as<game::components::Alert>(ui->topLayer->getChildAt(i))) return a;
        return nullptr;
    }

    rt::Ref<game::vo::main::MainVO> main;
};

TEST_F(UnchartedInfoPanelTest, TapsBeforeTheHintDoNothingAndTheFirstAfterItCloses) {
    struct Case {
        const char* name;
        const char16_t* detail;
        bool tapWhileTyping;
    };
    const char16_t* longText = u"A drifting crate bumps against the hull; the crew hauls it aboard.";
    // The three cases are the ways to get armed: by the end of the tween, by the end of the
    // typing, and by a tap that cuts the typing short.
    for (const Case& c : std::vector<Case>{{"an empty text", u"", false},
                                           {"a long text typed out", longText, false},
                                           {"a long text finished by a tap", longText, true}}) {
        SCOPED_TRACE(c.name);
        const auto panel = step(u"EVENT_SPA", c.detail);
        ASSERT_TRUE(panel);
        EXPECT_TRUE(panel->parent()) << "on the view-3 layer";
        EXPECT_EQ(panel->imgLoad->url(), game::utils::ImgUrlUtil::getGeneralPic(u"ch_pirates65X65"));
        EXPECT_EQ(panel->imgLoad->scaleX(), -1);
        advance(100);
        EXPECT_EQ(panel->state(), UnchartedInfoPanel::State::Entering);
        EXPECT_FALSE(panel->mouseEnabled());
        tap();
        // step() left the gate shut, so finding it still shut shows that the tap closed nothing.
        EXPECT_FALSE(UnchartedInfoPanel::canMove()) << "a tap during the tween";
        // Together with the 100 ms above this makes 550 ms, enough for the entry tween to end. An
        // empty text is armed at that point, while a long one has only begun to type.
        advance(450);
        EXPECT_TRUE(panel->mouseEnabled());
        const bool empty = rt::String(c.detail).isEmpty();
        EXPECT_EQ(panel->armed(), empty);
        EXPECT_EQ(panel->textLink->visible(), empty);
        if (!empty) {
            advance(100);
            EXPECT_FALSE(panel->armed()) << "still typing";
            if (c.tapWhileTyping) {
                tap();
                EXPECT_TRUE(panel->armed()) << "the tap finished the text";
                EXPECT_FALSE(UnchartedInfoPanel::canMove()) << "the finishing tap does not close";
            } else {
                // Allows 25 ms per character plus two characters of slack. The text has 66
                // characters, so this is 25 * 68 = 1700 ms.
                advance(25.0 * (rt::String(longText).length() + 2));
                EXPECT_TRUE(panel->armed());
            }
            EXPECT_TRUE(panel->mouseClick()->visible());
        }
        tap();
        EXPECT_FALSE(panel->armed());
        EXPECT_FALSE(panel->textLink->visible());
        EXPECT_FALSE(panel->parent()) << "taken down";
        EXPECT_TRUE(UnchartedInfoPanel::canMove()) << "the next step may go";
        // Shut again by hand, because the close has just opened it: a second close would now show
        // as an open gate.
        UnchartedInfoPanel::canMove() = false;
        tap();
        EXPECT_FALSE(UnchartedInfoPanel::canMove()) << "one close per show";
        advance(600);
    }
}

// The close by kind: a battle keeps the gate shut and plays its battle; an unknown kind is told in
// an alert; a reward kind shows only the held tips now and keeps the rest for the chest; any other
// kind shows the held rewards whole.
TEST_F(UnchartedInfoPanelTest, TheCloseLeadsOnByKind) {
    struct Case {
        const char16_t* event;
        bool open;       // the gate afterwards
        bool fight;
        bool alerted;
        bool split;      // only the tips shown, the changes kept
    };
    const std::vector<Case> cases = {
        {u"EVENT_BATTLE", false, true, false, false},  {u"EVENT_SPA", true, false, false, false},
        {u"EVENT_TRAP", true, false, false, false},    {u"", true, false, false, false},
        {u"EVENT_BONUS", true, false, false, true},    {u"EVENT_MIRACLE", true, false, false, true},
        {u"EVENT_TREASURE", true, false, false, true}, {u"EVENT_GAME_BONUS", true, false, false, true},
        {u"EVENT_SOMETHING_NEW", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.event).toUtf8());
        main->unchartedResult = game::vo::common::ResultVO::getInstanceByObject(testsupport::json(
            R"({"changes":[{"type":"COINS","amount":300,"is_add":true,"title":"Coins"}],"tips":["a tip"]})"));
        // A second reference, so that the result can still be compared and its tips counted after
        // the panel has dealt with the one in the model.
        const auto held = main->unchartedResult;
        ASSERT_TRUE(held->tips && held->tips->length() == 1);
        // Every case carries the battle id, so only the event kind decides whether a battle is
        // played. With an empty detail the panel is armed at the end of the tween, and the single
        // tap below closes it.
        ASSERT_TRUE(step(c.event, u"", u"b-9"));
        advance(600);
        tap();
        EXPECT_EQ(UnchartedInfoPanel::canMove(), c.open);
        std::size_t fights = 0;
        // Each call that mentions the battle id adds one, so a battle started twice would fail as
        // well as one not started.
        for (const auto& call : testsupport::openerCalls()) fights += call.find("b-9") != std::string::npos;
        EXPECT_EQ(fights, c.fight ? 1u : 0u) << ::testing::PrintToString(testsupport::openerCalls());
        const auto a = alert();
        EXPECT_EQ(static_cast<bool>(a), c.alerted);
        // A leftover alert would be found by alert() in the next case and be taken for its own.
        if (a) a->clear();
        if (c.split) {
            // Comparing the pointers shows that the very same result object is still held; its
            // tips are emptied because they have been shown.
            EXPECT_EQ(main->unchartedResult.get(), held.get()) << "the rest waits for the chest";
            EXPECT_EQ(held->tips->length(), 0u);
        } else {
            EXPECT_FALSE(main->unchartedResult) << "shown once, whole";
        }
        UnchartedInfoPanel::canMove() = true;
        advance(3000);
    }
}

// Taken down while it types, or destroyed, the panel leaves no stage listener and closes nothing.
TEST_F(UnchartedInfoPanelTest, APanelThatGoesLeavesNothingBehind) {
    const auto stage = game::common::Common::ui()->stage();
    // Without a clean start the later checks for a missing listener would say nothing about this
    // panel.
    ASSERT_FALSE(stage->hasEventListener(rt::MouseEvent::CLICK));
    auto panel = step(u"EVENT_SPA", u"A long text that is still being typed when the scene goes away.");
    ASSERT_TRUE(panel);
    // Past the entry tween but well short of the end of the text, whose 63 characters need about
    // 1.6 s at 25 ms each.
    advance(650);
    ASSERT_EQ(panel->state(), UnchartedInfoPanel::State::Typing);
    panel->parent()->removeChild(panel);
    // Longer than the rest of the text would take, so typing that had gone on after the removal
    // would have finished and armed the panel by now.
    advance(5000);
    EXPECT_EQ(panel->state(), UnchartedInfoPanel::State::Hidden);
    EXPECT_FALSE(stage->hasEventListener(rt::MouseEvent::CLICK));

    panel = step(u"EVENT_SPA");
    ASSERT_TRUE(panel);
    advance(600);
    ASSERT_TRUE(panel->armed());
    EXPECT_TRUE(stage->hasEventListener(rt::MouseEvent::CLICK));
    // Three owners have to let go before the panel can be destroyed: the singleton registry, the
    // parent on the display list and the local reference. The weak pointer watches this without
    // keeping the panel alive.
    rt::Singletons::drop<UnchartedInfoPanel>();
    std::weak_ptr<UnchartedInfoPanel> held = panel.shared();
    panel->parent()->removeChild(panel);
    panel = nullptr;
    EXPECT_TRUE(held.expired()) << "destroyed while armed";
    EXPECT_FALSE(stage->hasEventListener(rt::MouseEvent::CLICK)) << "gone with the panel";
    // The gate has been shut since the last step(), so a handler that survived the panel would
    // show by opening it.
    tap();
    EXPECT_FALSE(UnchartedInfoPanel::canMove());
}

}  // namespace
