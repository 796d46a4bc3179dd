// The tool-tip panel driven by real pointer moves: its delay, fades, pointer following and
// edge flips, the ways it hides, its style and label wrapping, and the binding that gives a
// plain display object a tip (one per live target, freed with it).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/components/ToolTip.h"
#include "game/display/GameTextField.h"
#include "game/utils/Log.h"
#include "game/utils/ToolTipUtil.h"
#include "rt/HtmlText.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/MarkupTexts.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"

using game::common::CommonNew;
using game::components::ToolTip;
using game::display::GameTextField;
using game::utils::ToolTipUtil;

// The tests place a field or sprite on the panel layer, move the simulated pointer onto it,
// advance the clock and then read the one shared panel. A tip counts as shown from the roll-over
// on, while the panel is still transparent, and stops counting as shown before the panel has left
// the top layer; the two are therefore checked separately. Time moves only through advance, so a
// check depends on all the advances before it. The build chosen by web or app must be set before a
// tip is given, because the listeners are registered at that moment.
static_assert(ClosedSingleton<game::components::ToolTip>);

namespace {

class ToolTipTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        setStageSize(1000, 600);
        web();
        // Fields that name no style are shown with this one. The paddings differ on all four
        // sides, so a size check that mixed up two of them would fail.
        setStyle("toolTip1", R"({"paddingLeft": 4, "paddingTop": 3, "paddingRight": 5, "paddingBottom": 6,
            "background": "TipSkin", "x": 4, "y": 4, "right": 4, "bottom": 4, "bgWidth": 16, "bgHeight": 16})");
        // The name must match the style's background, and the size its bgWidth and bgHeight.
        defineSymbols(R"([{"name": "TipSkin", "kind": "BitmapData", "size": [16, 16]}])");
    }
    // A tipped field on the panel layer at (x, y).
    rt::Ref<GameTextField> tipped(const rt::String& tip, double x = 100, double y = 100) {
        auto f = rt::make<GameTextField>();
        f->setText(u"a field");
        f->setToolTip(tip);
        f->setX(x);
        f->setY(y);
        ui->view3Layer->addChild(f);
        return f;
    }
    rt::Ref<ToolTip> panel() { return ToolTip::getInstance(); }
    // Stays true through the fade-out, after isShow has turned false, so callers advance the clock
    // before expecting false.
    bool onTop() { return panel()->parent() == ui->topLayer; }
    std::vector<std::string> logs;
    void captureLog() {
        game::utils::Log::setTraceSink([this](const rt::String& l) { logs.push_back(l.toUtf8()); });
    }
};

}  // namespace

TEST_F(ToolTipTest, ShowsAfterTheDelayFollowsThePointerAndHidesByItself) {
    auto f = tipped(u"Hello");
    // Starting outside the field makes the next move a real roll-over.
    input().move(0, 0);
    input().move(110, 105);
    EXPECT_TRUE(ToolTip::isShow());
    EXPECT_TRUE(onTop());
    EXPECT_EQ(panel()->label()->rt::TextField::text(), u"Hello");
    EXPECT_EQ(panel()->panelWidth(), 4 + panel()->label()->width() + 5);
    EXPECT_EQ(panel()->panelHeight(), 3 + panel()->label()->height() + 6);
    advance(390);
    EXPECT_EQ(panel()->alpha(), 0);  // 0.4 s before the fade-in starts
    // 790 ms have now passed: the 400 ms delay and the 300 ms fade-in end at 700.
    advance(400);
    EXPECT_EQ(panel()->alpha(), 1);
    input().move(112, 108);
    EXPECT_EQ(panel()->x(), 112);
    // The panel hangs 20 pixels below the pointer: 108 + 20.
    EXPECT_EQ(panel()->y(), 128);
    // Now at 5690 ms, 10 ms before the full display ends (700 + 5000). The next 300 ms lead to
    // 5990, past the end of the fade-out at 5900.
    advance(4900);  // fully shown for 5 s
    EXPECT_EQ(panel()->alpha(), 1);
    advance(300);   // then the 0.2 s fade-out: hide
    EXPECT_FALSE(ToolTip::isShow());
    advance(500);
    EXPECT_FALSE(onTop());
}

TEST_F(ToolTipTest, NearTheEdgesThePanelFlipsWithoutAMargin) {
    const double w = CommonNew::gameStageWidth();
    const double h = CommonNew::gameStageHeight();
    auto f = tipped(u"A tip near the corner", w - 50, h - 20);
    input().move(w - 45, h - 15);
    // The second move stays on the field, so the flip is checked while the panel follows the
    // pointer, not just on its first placing.
    input().move(w - 44, h - 14);
    // Unflipped, the panel would start at the pointer, 44 pixels from the right edge, and 20 below
    // it, already past the bottom. Flipped, its right and bottom edges meet the pointer exactly.
    EXPECT_EQ(panel()->x(), w - 44 - panel()->panelWidth());
    EXPECT_EQ(panel()->y(), h - 14 - panel()->panelHeight());
}

TEST_F(ToolTipTest, RollingOutHidesAndInTheAppBuildSoDoesLiftingTheFinger) {
    auto f = tipped(u"Hello");
    input().move(110, 105);
    input().move(500, 500);
    EXPECT_FALSE(ToolTip::isShow());
    advance(1000);
    EXPECT_FALSE(onTop());

    // Must come before the next field is made: the build decides at registration whether the field
    // listens for MOUSE_UP.
    app();
    auto g = tipped(u"Device", 100, 300);
    EXPECT_TRUE(g->hasEventListener(rt::MouseEvent::MOUSE_UP));
    EXPECT_FALSE(f->hasEventListener(rt::MouseEvent::MOUSE_UP));  // registered in the web build
    input().move(110, 305);
    EXPECT_TRUE(ToolTip::isShow());
    input().press(110, 305);
    // The pointer is still over the field, so the hiding comes from the release and not from a
    // roll-out.
    input().release(110, 305);
    EXPECT_FALSE(ToolTip::isShow());
}

TEST_F(ToolTipTest, AnEmptyTipWhileShowingHidesAtOnceAndDropsTheListeners) {
    auto f = tipped(u"Hello");
    input().move(110, 105);
    ASSERT_TRUE(ToolTip::isShow());
    f->setToolTip(u"");
    EXPECT_FALSE(ToolTip::isShow());
    EXPECT_FALSE(f->hasEventListener(rt::MouseEvent::ROLL_OVER));
    EXPECT_FALSE(f->hasEventListener(rt::MouseEvent::ROLL_OUT));
    // The stage listener may outlast this call while the panel fades out, but not once the panel
    // has no parent.
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_MOVE) &&
                 panel()->parent() == nullptr);
}

TEST_F(ToolTipTest, LabelMaxWidthWrapsALongTip) {
    const rt::String tip = u"a tip that is much wider than sixty pixels";
    auto f = tipped(tip);
    input().move(110, 105);
    EXPECT_EQ(panel()->label()->numLines(), 1);  // no maximum: one line
    input().move(500, 500);
    advance(1000);

    setStyle("narrow", R"({"paddingLeft": 2, "labelMaxWidth": 60, "background": "TipSkin", "bgWidth": 16, "bgHeight": 16})");
    auto g = tipped(tip, 100, 300);
    // Set after the tip but before the roll-over, and still used for the panel.
    g->setToolTipStyle(u"narrow");
    input().move(110, 305);
    EXPECT_EQ(panel()->label()->width(), 60);
    EXPECT_GT(panel()->label()->numLines(), 1);
    EXPECT_EQ(panel()->label()->x(), 2);
}

TEST_F(ToolTipTest, ACutMarkupFieldTipsItsWholeVisibleText) {
    auto f = rt::make<GameTextField>();
    // Comes before the text, so that the font tag is read as markup and not shown.
    f->setTextType(u"htmlText");
    f->setWidth(64);
    f->setText(u"<font color='#ff0000'>a red label far too long</font>");
    // No tip is set here: cutting the text to seven characters and dots is what gives the field
    // one.
    ASSERT_EQ(f->rt::TextField::text(), u"a red l...");
    f->setX(100);
    f->setY(100);
    ui->view3Layer->addChild(f);
    input().move(110, 105);
    advance(1000);
    EXPECT_TRUE(onTop());
    EXPECT_EQ(panel()->label()->rt::TextField::text(), u"a red label far too long");
}

// A server's text cut in a field, set as plain text or escaped into markup: the field shows its
// first characters and the tip shows all of them, neither as a link, bold or an entity.
TEST_F(ToolTipTest, ACutTextsTipShowsItAsTheFieldDoes) {
    for (const char* raw : testsupport::kMarkupTexts) {
        for (const bool markup : {false, true}) {
            SCOPED_TRACE(std::string(raw) + (markup ? " escaped into markup" : " as plain text"));
            const rt::String text = rt::String::fromUtf8(raw);
            auto f = rt::make<GameTextField>();
            f->setWidth(30);
            if (markup) f->setHtmlText(u"<font color='#ff0000'>" + rt::HtmlText::escape(text) + u"</font>");
            else f->setText(text);
            f->setX(100);
            f->setY(100);
            ui->view3Layer->addChild(f);
            const std::string shown = f->rt::TextField::text().toUtf8();
            // Keeps the subtraction below from wrapping round, and proves that something stands
            // before the dots.
            ASSERT_GT(shown.size(), 3u);
            // Compares bytes: a shown text of 7 bytes must be the first 4 of the raw text plus the
            // three dots.
            EXPECT_EQ(shown, std::string(raw).substr(0, shown.size() - 3) + "...");
            input().move(0, 0);
            input().move(105, 105);
            advance(1000);
            ASSERT_TRUE(ToolTip::isShow());
            EXPECT_EQ(panel()->label()->rt::TextField::text(), text);
            // Leaving and removing the field lets the next one, at the same place, get its own
            // roll-over.
            input().move(0, 0);
            ui->view3Layer->removeChild(f);
        }
    }
}

TEST_F(ToolTipTest, AMissingStyleLogsAndShowsNothing) {
    captureLog();
    auto f = tipped(u"Hello");
    f->setToolTipStyle(u"noSuchStyle");
    input().move(110, 105);
    EXPECT_FALSE(ToolTip::isShow());
    EXPECT_FALSE(onTop());
    ASSERT_FALSE(logs.empty());
    // Reads the last line logged, hence the check for an empty list first.
    EXPECT_NE(logs.back().find("Tooltip __style is null"), std::string::npos);
}

TEST_F(ToolTipTest, ATipFunctionIsAskedOnEachRollOver) {
    auto f = tipped(u"");
    int n = 0;
    // The counter shows one call per roll-over: a remembered text would repeat "call 1", and an
    // extra call would skip a number.
    f->setFunctionTip([&] { return rt::String(u"call ") + rt::toString(rt::Value(++n)); });
    for (int i = 1; i <= 2; ++i) {
        input().move(110, 105);
        EXPECT_EQ(panel()->label()->rt::TextField::text(), rt::String(u"call ") + rt::toString(rt::Value(i)));
        input().move(500, 500);
    }
}

TEST_F(ToolTipTest, ABindingServesAPlainTarget) {
    auto icon = rt::make<rt::Sprite>();
    // A sprite with nothing drawn has no area for the pointer to hit.
    icon->graphics()->beginFill(0);
    icon->graphics()->drawRect(0, 0, 20, 20);
    icon->setX(200);
    icon->setY(200);
    ui->view3Layer->addChild(icon);

    auto binding = ToolTipUtil::getInstance(icon);
    EXPECT_EQ(ToolTipUtil::getInstance(icon), binding);
    binding->setToolTip(u"Icon");
    EXPECT_TRUE(icon->hasEventListener(rt::MouseEvent::ROLL_OVER));  // forwarded to the target
    input().move(205, 205);
    EXPECT_TRUE(ToolTip::isShow());
    EXPECT_EQ(panel()->label()->rt::TextField::text(), u"Icon");
    input().move(500, 500);

    // bind with only a target clears both and takes the panel's handlers away.
    ToolTipUtil::bind(icon, u"", [] { return rt::String(u"f"); });
    EXPECT_TRUE(icon->hasEventListener(rt::MouseEvent::ROLL_OVER));
    EXPECT_EQ(ToolTipUtil::bind(icon), binding);
    EXPECT_EQ(binding->toolTip(), u"");
    EXPECT_FALSE(binding->functionTip());
    EXPECT_FALSE(icon->hasEventListener(rt::MouseEvent::ROLL_OVER));

    // clear: the panel's listeners stay; the next entry makes a fresh binding with no tip and
    // shows nothing.
    binding->setToolTip(u"Icon");
    ToolTipUtil::clear(icon);
    EXPECT_TRUE(icon->hasEventListener(rt::MouseEvent::ROLL_OVER));
    input().move(205, 205);
    EXPECT_FALSE(ToolTip::isShow());
    auto fresh = ToolTipUtil::getInstance(icon);
    EXPECT_NE(fresh, binding);
    // Null, not empty: no tip was ever set on this binding, whereas bind with only a target left
    // an empty string.
    EXPECT_TRUE(fresh->toolTip().isNull());
}

TEST_F(ToolTipTest, TheAppBuildBindingSetsBothFadeTimesToZero) {
    ToolTipUtil::getInstance(rt::make<rt::Sprite>());
    EXPECT_EQ(ToolTipUtil::showEffDuration(), 0.3);  // web build
    app();
    // The fade times are shared, not kept per binding; they change when a binding is made in the
    // app build.
    ToolTipUtil::getInstance(rt::make<rt::Sprite>());
    EXPECT_EQ(ToolTipUtil::showEffDuration(), 0);
    EXPECT_EQ(ToolTipUtil::hideEffDuration(), 0);
}

TEST_F(ToolTipTest, ABindingGoesWithItsTarget) {
    auto icon = rt::make<rt::Sprite>();
    // Only a weak pointer is kept, so after this line the target alone keeps the binding alive. If
    // the binding held its target strongly in return, neither would be freed below.
    std::weak_ptr<ToolTipUtil> binding = ToolTipUtil::bind(icon, u"tip").shared();
    std::weak_ptr<rt::Sprite> target = icon.shared();
    EXPECT_FALSE(binding.expired());  // held by its live target
    icon = nullptr;
    EXPECT_TRUE(target.expired());
    EXPECT_TRUE(binding.expired());
}

TEST_F(ToolTipTest, ATippedFieldDestroyedWhileShowingIsHarmless) {
    auto f = tipped(u"Hello");
    input().move(110, 105);
    ASSERT_TRUE(ToolTip::isShow());
    ui->view3Layer->removeChild(f);
    std::weak_ptr<GameTextField> gone = f.shared();
    f = nullptr;
    input().move(120, 120);  // the pointer's chains let go of it by the second move
    input().move(130, 120);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(ToolTip::target(), nullptr);
    // Longer than a tip's whole run of 5.9 s (0.4 + 0.3 + 5 + 0.2), so the panel must end by its
    // own timing with no target left to roll out of.
    advance(6000);
    EXPECT_FALSE(ToolTip::isShow());
    advance(1000);
    EXPECT_FALSE(onTop());
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_MOVE));
}
