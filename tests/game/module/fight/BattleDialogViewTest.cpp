// The battle's speech box: a line fades in, types itself (a tap completes it), waits, fades out
// and only then calls its function; the portrait falls back to "ch_pirates"; clear and leaving
// the stage stop it without the call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/model/FightModelLocator.h"
#include "game/module/fight/BattleDialogView.h"
#include "game/utils/MoveHtmlText.h"
#include "game/vo/battle/BattleDialogVO.h"
#include "rt/InputDriver.h"
#include "rt/XML.h"
#include "support/UiFixture.h"

namespace {

using game::common::Constants;
using game::model::FightModelLocator;
using game::module::fight::BattleDialogView;
using game::vo::battle::BattleDialogVO;

// Takes the speech box through its stages by stepping time a known number of milliseconds and
// reading the view's public state between steps. SetUp provides one symbol and a small layout,
// then puts a fresh view on view3Layer; say starts a line whose function raises closed. The stage
// shows from outside: a filled portrait address means the fade-in is over, closing() that the
// pause runs, a raised closed that the fade-out has ended. Typing can be timed exactly only from
// the moment untilShown returns.
class BattleDialogViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Symbol and layout go in before the view is made, because the view is built from them on
        // construction: its x of 300 and the background's x of 1 are read back without any step.
        defineSymbols(R"([{"name": "test.DialogBg", "kind": "MovieClip", "bounds": [0, 0, 600, 160]}])");
        Constants::UIC_FIGHT() = rt::XML::parseUtf8(R"(<Fight><battleDialog property='{"x": 300, "y": 500}'>
            <background view="test.DialogBg" property='{"x": 1}'/><roleName property='{"x": 200}'/>
            <roleHead property='{"y": -60}'/><dialogtx property='{"x": 200, "y": 40, "width": 380}'/>
          </battleDialog></Fight>)");
        fight = FightModelLocator::getInstance();
        view = rt::make<BattleDialogView>();
        ui->view3Layer->addChild(view);
    }
    static rt::Ref<BattleDialogVO> line(const char16_t* actor, const char16_t* talk) {
        auto l = rt::make<BattleDialogVO>();
        l->actor = actor;
        l->talk = talk;
        return l;
    }
    void say(const char16_t* actor = u"Anna", const char16_t* talk = u"Hello", const char16_t* head = u"ch_anna") {
        view->setData(line(actor, talk), head, [this] { ++closed; });
    }
    // The model keeps its times in seconds, while advance takes milliseconds.
    double fadeMs() const { return fight->time407 * 1000; }
    double frameMs() { return 1000.0 / loop().frameRate(); }
    // Runs until the fade-in has completed (the portrait asked for); the time it took.
    double untilShown() {
        // Counts steps of 1 ms. An address that is already set gives 0 at once, and the 2000 limit
        // ends the wait when no portrait is ever asked for, leaving the caller's checks to fail.
        double t = 0;
        while (view->roleHeadImg->url().isEmpty() && t < 2000) advance(1), ++t;
        return t;
    }
    double pauseMs() const { return fight->time406 * 1000; }
    rt::Ref<FightModelLocator> fight;
    rt::Ref<BattleDialogView> view;
    int closed = 0;
};

TEST_F(BattleDialogViewTest, BuildsItsPartsInOrderHidden) {
    std::vector<std::string> names;
    for (int i = 0; i < view->numChildren(); ++i) names.push_back(view->getChildAt(i)->name().toUtf8());
    EXPECT_EQ(names, (std::vector<std::string>{"dialogBg", "roleNametext", "roleHeadImg", "dialogtxt"}));
    EXPECT_EQ(view->name(), u"battleDialog");
    EXPECT_EQ(view->x(), 300);
    EXPECT_EQ(view->_dialogBg->x(), 1);
    EXPECT_EQ(view->_dialogtxt->delay(), 35u);
    EXPECT_FALSE(view->visible());
}

TEST_F(BattleDialogViewTest, PortraitNames) {
    // A plain name starting with "ch_" is kept; an empty one, one without the prefix and one with
    // path characters all fall back. Each pass also cuts off the line before it, so the address
    // has to be emptied by setData for untilShown to wait again.
    for (auto [given, shown] : std::vector<std::pair<const char16_t*, const char16_t*>>{
             {u"ch_anna", u"ch_anna"}, {u"", u"ch_pirates"}, {u"anna", u"ch_pirates"}, {u"ch_../a", u"ch_pirates"}}) {
        say(u"Anna", u"Hi", given);
        EXPECT_EQ(view->headString(), rt::String(shown)) << rt::String(given).toUtf8();
        untilShown();
        EXPECT_NE(view->roleHeadImg->url().indexOf(u"portraits/200/" + rt::String(shown) + u".png"), -1)
            << view->roleHeadImg->url().toUtf8();
    }
}

TEST_F(BattleDialogViewTest, OneLineFromFadeToCall) {
    say(u"Anna", u"Hello");
    EXPECT_EQ(view->roleNametext->text(), u"Anna");
    EXPECT_EQ(view->roleHeadImg->url(), u"") << "the portrait waits for the fade";
    advance(frameMs());
    EXPECT_TRUE(view->visible());
    const double shown = untilShown();
    // One frame has already run before the measuring starts, and the fade ends on a frame, so the
    // result may be a frame off either way.
    EXPECT_GE(shown, fadeMs() - frameMs());
    EXPECT_LE(shown, fadeMs() + frameMs());
    EXPECT_DOUBLE_EQ(view->alpha(), 1);
    // "Anna：Hello": ten visible characters, eleven steps of 35 ms and the step that ends it.
    advance(12 * 35 - 1);
    // Twelve steps of 35 ms make 420; at 419 the last one is still due.
    EXPECT_FALSE(view->closing());
    advance(1);
    // The talk ends the markup: nothing, not even a closing tag, follows its five letters.
    EXPECT_EQ(view->_dialogtxt->htmlText().indexOf(u"Hello"), view->_dialogtxt->htmlText().length() - 5);
    EXPECT_NE(view->_dialogtxt->htmlText().indexOf(u"#33cc00"), -1) << "the green name heads the line";
    EXPECT_NE(view->_dialogtxt->htmlText().indexOf(u"Anna</font>\uFF1AHello"), -1);
    ASSERT_TRUE(view->closing());
    advance(pauseMs() - 1);
    EXPECT_TRUE(view->closing());
    advance(1);
    EXPECT_FALSE(view->closing());
    EXPECT_EQ(view->_dialogtxt->htmlText(), u"") << "the text goes as the fade starts";
    EXPECT_EQ(closed, 0);
    advance(fadeMs() + frameMs());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(view->visible());
    advance(5000);
    EXPECT_EQ(closed, 1);
}

TEST_F(BattleDialogViewTest, ATapCompletesTheLineAndThePauseStillRuns) {
    say(u"Anna", u"A long line that types for a good while");
    untilShown();
    advance(40);
    EXPECT_FALSE(view->closing());
    // The point is far from the box's own 300, 500, so the tap need not hit the box.
    input().click(5, 5);
    ASSERT_TRUE(view->closing()) << "the whole line is shown at once";
    EXPECT_NE(view->_dialogtxt->htmlText().indexOf(u"good while"), -1);
    advance(pauseMs() - 1);
    EXPECT_TRUE(view->closing());
    // The same tolerance of one frame: no call a frame before the fade should end, the call by a
    // frame after.
    advance(1 + fadeMs() - frameMs());
    EXPECT_EQ(closed, 0);
    advance(2 * frameMs());
    EXPECT_EQ(closed, 1);
}

TEST_F(BattleDialogViewTest, ClearAndANewLineStopWithoutTheCall) {
    struct Case {
        const char* when;
        double after;  // ms after setData
    };
    // The labels depend on the model's times. "Anna：Hi" has seven visible characters, so it types
    // for 9 * 35 = 315 ms after the fade; the fade must be over by 200 ms and the typing by 800.
    for (const Case& c : std::vector<Case>{{"fading in", 10}, {"typing", 200}, {"pausing", 800}}) {
        closed = 0;
        say(u"Anna", u"Hi");
        advance(c.after);
        view->clear();
        EXPECT_FALSE(view->visible()) << c.when;
        EXPECT_EQ(view->_dialogtxt->htmlText(), u"") << c.when;
        advance(5000);
        EXPECT_EQ(closed, 0) << c.when;
    }
    say(u"Anna", u"Hi");
    advance(800);
    int second = 0;
    // This starts during the first line's pause. Each line has its own counter, so a leftover
    // close would show in closed.
    view->setData(line(u"Bo", u"Next"), u"", [&] { ++second; });
    advance(5000);
    EXPECT_EQ(closed, 0) << "the first line's close was cancelled";
    EXPECT_EQ(second, 1);
}

TEST_F(BattleDialogViewTest, DroppedWhileFadingTypingOrPausing) {
    for (double after : {10.0, 200.0, 800.0}) {
        closed = 0;
        // Once the layer and the fixture let go, only a leftover tween, timer or listener could
        // keep the view alive; an expired pointer proves there is none.
        std::weak_ptr<rt::Object> gone = view.shared();
        say();
        advance(after);
        ui->view3Layer->removeChild(view);
        view = nullptr;
        advance(5000);
        EXPECT_EQ(closed, 0) << after;
        EXPECT_TRUE(gone.expired()) << after;
        view = rt::make<BattleDialogView>();
        ui->view3Layer->addChild(view);
    }
    EXPECT_TRUE(loopErrors().empty());
}

}  // namespace
