// The new-player guide's overlay on the manual clock: the arrow of a placement's kind at its
// point, bobbing along its axis, the fades of show and hide, the game stage's bounds, the
// direction that keeps the arrow where it stood, the application layout's values and the
// caption's snapshot; the arrows' orientation and caption, the speech box's height; the overlay
// destroyed with its tweens pending.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/guide/Guide.h"
#include "game/module/guide/GuideArrow1.h"
#include "game/module/guide/GuideArrow2.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/guide/GuideTextArea.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "rt/Point.h"
#include "rt/Singletons.h"
#include "rt/XML.h"
#include "rt/tween/TweenMax.h"
#include "support/FakeGameUI.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

namespace {

using game::common::CommonNew;
using game::module::guide::Guide;
using game::module::guide::GuideArrow;
using game::module::guide::GuideArrow1;
using game::module::guide::GuideArrow2;
using game::module::guide::GuideManager;
using game::module::guide::GuideTextArea;
using game::vo::guide::GuidePositionVO;

// The kind comes first and the direction second: placement(1, 4, ...) is a horizontal arrow of
// direction 4. The other fields of the placement keep their defaults unless a test sets them.
rt::Ref<GuidePositionVO> placement(std::uint32_t arrowType, std::uint32_t arrow, std::int32_t x, std::int32_t y,
                                   const rt::String& arrowTextID = u"040202") {
    auto p = rt::make<GuidePositionVO>();
    p->arrowType = arrowType;
    p->arrow = arrow;
    p->arrowX = x;
    p->arrowY = y;
    p->arrowTextID = arrowTextID;
    return p;
}

// Tests give the overlay a placement, call show() or hide(), move the clock and read the position,
// alpha and visibility. The overlay is a singleton: a test that needs a new one for each case
// drops it at the case's end, and the next guide() makes another.
class GuideOverlayTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        web();
        // Set before the overlay is made, because the bounds that decide whether an arrow shows
        // come from the game stage's size.
        setStageSize(1000, 600);
        // The skins named in the document are taken from this library, so it is defined before an
        // arrow is built.
        defineContentLibrary("assets/swf/GuideView.swf", "guideView");
        game::common::Constants::UIC_GUIDE() = testsupport::bundledUiConfig("Guide.xml");
        for (const char* id : {"040202", "040219", "040275", "040285"}) setText(id, std::string("text ") + id);
    }
    void TearDown() override {
        // The document is static and would otherwise reach the tests that run after this one.
        game::common::Constants::UIC_GUIDE() = nullptr;
        UiFixture::TearDown();
    }
    static rt::Ref<Guide> guide() { return Guide::instance(); }
    // The overlay's alpha and visibility after ms more.
    void after(double ms) { advance(ms); }
    // The smallest and the largest value of an arrow's coordinate over 1.2 s of bobbing.
    template <class F>
    std::pair<double, double> range(F read) {
        // Sixty steps of 20 ms. The extremes are those of the samples, not of the movement itself,
        // so tests ask for more than 109 where the far end is 110.
        double lo = read(), hi = read();
        for (int i = 0; i < 60; ++i) {
            advance(20);
            lo = std::min(lo, read());
            hi = std::max(hi, read());
        }
        return {lo, hi};
    }
};

// ---- the overlay ----------------------------------------------------------------------------

TEST_F(GuideOverlayTest, ThePlacementsKindChoosesTheArrowThatBobsAlongItsAxis) {
    struct Case {
        const char* what;
        std::uint32_t kind;
        bool horizontal;
    } cases[] = {{"kind 1: the horizontal arrow along x", 1, true},
                 {"kind 2: the vertical arrow along y", 2, false},
                 {"kind 3: the vertical arrow along y", 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = guide();
        // Direction 4 belongs to the horizontal arrow and 3 to the vertical one. The arrow starts
        // at the placement's point and bobs up to 10 px further along its axis, from 100 to 110 or
        // from 200 to 210.
        g->guidePositionVO(placement(c.kind, c.horizontal ? 4 : 3, 100, 200));
        const rt::Ref<GuideArrow> shown = c.horizontal ? rt::Ref<GuideArrow>(g->guideArrow1()) : g->guideArrow2();
        const rt::Ref<GuideArrow> other = c.horizontal ? rt::Ref<GuideArrow>(g->guideArrow2()) : g->guideArrow1();
        EXPECT_TRUE(shown->visible());
        EXPECT_FALSE(other->visible());
        EXPECT_EQ(shown->x(), 100);
        EXPECT_EQ(shown->y(), 200);
        EXPECT_EQ(rt::as<GuideArrow>(g->guideArrow()), shown);
        // show() was not called: a placement on the stage starts the bobbing by itself.
        ASSERT_TRUE(g->yoyo());
        const auto [lo, hi] = range([&] { return c.horizontal ? shown->x() : shown->y(); });
        EXPECT_GE(lo, c.horizontal ? 100 : 200);
        EXPECT_LE(hi, c.horizontal ? 110 : 210);
        EXPECT_GT(hi, c.horizontal ? 109 : 209) << "it reaches the far end";
        EXPECT_LT(lo, c.horizontal ? 101 : 201) << "and comes back";
        EXPECT_EQ(c.horizontal ? shown->y() : shown->x(), c.horizontal ? 200 : 100) << "the other axis stays";
        // The 1.2 s spent on sampling the movement are also more than enough for the fade-in to
        // end.
        EXPECT_EQ(g->alpha(), 1) << "the bobbing's start fades the overlay in";
        EXPECT_TRUE(g->visible());
        EXPECT_FALSE(g->guideTextArea()->visible()) << "the speech box stays hidden";
        for (const rt::Sprite* s : {static_cast<const rt::Sprite*>(g.get()), static_cast<const rt::Sprite*>(shown.get())})
            EXPECT_FALSE(s->mouseEnabled() || s->mouseChildren()) << "clicks go through to the control beneath";
        // The next case must not find the arrow, the tweens or the alpha of this one.
        rt::Singletons::drop<Guide>();
    }
}

TEST_F(GuideOverlayTest, NoPlacementOrAnotherKindShowsNoArrow) {
    // A null placement, kind 0 and kind 4. Each has to leave the overlay without an arrow and
    // without a bobbing tween.
    for (const auto& p : {rt::Ref<GuidePositionVO>(), placement(0, 0, 100, 200), placement(4, 3, 100, 200)}) {
        auto g = guide();
        g->guidePositionVO(p);
        EXPECT_FALSE(g->guideArrow());
        EXPECT_FALSE(g->yoyo());
        // Even an explicit show() has no arrow to fade in, so the alpha stays at 0.
        g->show();
        advance(1000);
        EXPECT_EQ(g->alpha(), 0) << "nothing fades in";
        rt::Singletons::drop<Guide>();
    }
}

TEST_F(GuideOverlayTest, OnlyAnArrowOnTheGameStageFadesInAndBobs) {
    // Read from the stage, not written as numbers, since the cases stand exactly on the edge. Both
    // edges belong to the stage: x = W still shows and W + 1 does not, 0 shows and -1 does not.
    const double W = CommonNew::gameStageWidth(), H = CommonNew::gameStageHeight();
    struct Case {
        const char* what;
        double x, y;
        bool shows;
    } cases[] = {{"the stage's right edge", W, 10, true},   {"a pixel beyond it", W + 1, 10, false},
                 {"the bottom edge", 10, H, true},          {"a pixel below it", 10, H + 1, false},
                 {"the top-left corner", 0, 0, true},       {"left of the stage", -1, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto g = guide();
        g->guidePositionVO(placement(1, 4, static_cast<std::int32_t>(c.x), static_cast<std::int32_t>(c.y)));
        // The bounds decide only about showing; the arrow's position is set for a point outside
        // too.
        EXPECT_EQ(g->guideArrow1()->x(), c.x) << "placed either way";
        g->show();
        advance(400);
        // An arrow off the stage gets no bobbing, and without it show() leaves the alpha at 0.
        EXPECT_EQ(static_cast<bool>(g->yoyo()), c.shows);
        EXPECT_EQ(g->alpha(), c.shows ? 1 : 0);
        rt::Singletons::drop<Guide>();
    }
}

TEST_F(GuideOverlayTest, ShowWhileTheGuideIsForbiddenStaysInvisible) {
    auto g = guide();
    // Forbidden before the placement arrives, since a placement on the stage would otherwise start
    // the fade-in itself.
    GuideManager::getInstance()->canShowGuide = false;
    g->guidePositionVO(placement(1, 4, 100, 200));
    g->show();
    advance(1000);
    EXPECT_FALSE(g->visible()) << "the bobbing's start does not fade it in either";
    GuideManager::getInstance()->canShowGuide = true;
    // No show() follows: once the guide is allowed again, the new placement alone brings the
    // overlay back.
    g->guidePositionVO(placement(1, 4, 300, 200));
    advance(400);
    EXPECT_TRUE(g->visible()) << "a later placement on the stage fades it in";
    EXPECT_EQ(g->alpha(), 1);
}

TEST_F(GuideOverlayTest, HideFadesOutAndStopsBothTweensAndShowFadesInAgain) {
    auto g = guide();
    g->guidePositionVO(placement(1, 4, 100, 200));
    g->show();
    advance(400);
    ASSERT_EQ(g->alpha(), 1);
    g->hide();
    // The bobbing is given up at the call, not when the fade-out ends.
    EXPECT_FALSE(g->yoyo());
    advance(400);
    EXPECT_EQ(g->alpha(), 0);
    EXPECT_FALSE(g->visible());
    // Taken after the fade-out. A bobbing still running would move the arrow within the next 600
    // ms.
    const double x = g->guideArrow1()->x();
    advance(600);
    EXPECT_EQ(g->guideArrow1()->x(), x) << "the arrow no longer bobs";

    g->hide();
    advance(100);  // half way out
    // show() comes only 100 ms after hide(). A fade-out left running beside the fade-in would end
    // by making the overlay invisible again.
    g->show();
    advance(400);
    EXPECT_EQ(g->alpha(), 1) << "the fade-out is stopped and the fade-in runs";
    EXPECT_TRUE(g->visible());
    EXPECT_EQ(g->parent(), nullptr) << "hiding never removed it from anywhere";
}

TEST_F(GuideOverlayTest, DirectionZeroKeepsTheArrowWhereItStood) {
    auto g = guide();
    g->guidePositionVO(placement(1, 4, 100, 200));
    // Direction 0 makes the placement's own point (300, 300) count for nothing. The clock has not
    // moved since the first placement, so the arrow still stands exactly at (100, 200).
    g->guidePositionVO(placement(1, 0, 300, 300));
    EXPECT_EQ(g->guideArrow1()->x(), 100);
    EXPECT_EQ(g->guideArrow1()->y(), 200);
    // The range has to be 100 to 110 again, measured from the point where the arrow stood.
    const auto [lo, hi] = range([&] { return g->guideArrow1()->x(); });
    EXPECT_GE(lo, 100);
    EXPECT_LE(hi, 110) << "the bobbing starts again from there";
}

// The bundled document dresses a downward arrow's caption 20 px left of the arrow: by the
// stage's sides it moves in by what it would run past, and back to its place in the middle.
TEST_F(GuideOverlayTest, TheCaptionStaysOnTheGameStageBesideAnArrowAtItsSide) {
    const double W = CommonNew::gameStageWidth();
    auto g = guide();
    // Looks the caption up at each call, so every check reads its present position.
    const auto caption = [&] { return g->guideArrow2()->arrowGameTextField(); };
    g->guidePositionVO(placement(2, 3, 400, 300));
    const double width = caption()->width();
    ASSERT_GT(width, 40) << "a caption wider than the gap to the side";
    struct Case {
        const char* what;
        double x;
        double left;  // the caption's left in the overlay
    } cases[] = {{"by the right side", W - 30, W - width},
                 {"in the middle", 400, 380},
                 {"by the left side", 5, 0},
                 {"in the middle again", 400, 380}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g->guidePositionVO(placement(2, 3, static_cast<std::int32_t>(c.x), 300));
        // The caption's x is relative to its arrow, and the sum is its place in the overlay. This
        // arrow bobs along y, so its x stays comparable while the tween runs.
        EXPECT_DOUBLE_EQ(g->guideArrow2()->x() + caption()->x(), c.left);
        // show() draws the snapshot anew, so it takes the caption's position of this case.
        g->show();
        EXPECT_DOUBLE_EQ(g->guideArrow2()->x() + g->guideArrow2()->tempSprite()->x(), c.left) << "its snapshot with it";
    }
}

TEST_F(GuideOverlayTest, ThePlacementsCaptionAndTheSnapshotOutsideTheApplication) {
    auto g = guide();
    auto p = placement(1, 4, 100, 200, u"040219");
    g->guidePositionVO(p);
    EXPECT_EQ(g->guideArrow1()->arrowGameTextField()->text(), u"text 040219");
    // The same placement object is changed and given again: the overlay applies it anew and does
    // not skip it as already set.
    p->textID = u"040275";
    g->guidePositionVO(p);
    EXPECT_EQ(g->guideArrow1()->arrowGameTextField()->text(), u"text 040275") << "the placement's textID wins";
    EXPECT_EQ(g->textID(), u"040275");
    // A placement alone draws no snapshot; show() does.
    EXPECT_FALSE(g->guideArrow1()->tempSprite());
    g->show();
    auto arrow = g->guideArrow1();
    ASSERT_TRUE(arrow->tempSprite());
    EXPECT_EQ(arrow->tempSprite()->parent(), arrow);
    EXPECT_FALSE(arrow->arrowGameTextField()->visible()) << "the snapshot stands for the caption";
    // The snapshot is a child of the arrow, like the caption, so an equal x puts it in the
    // caption's place and it bobs along with the arrow.
    EXPECT_EQ(arrow->tempSprite()->x(), arrow->arrowGameTextField()->x());
}

TEST_F(GuideOverlayTest, InTheApplicationTheLayoutsValuesWinAndNoSnapshotIsDrawn) {
    auto hud = rt::make<testsupport::FakeGameUI>();
    hud->roleInfo = rt::make<game::module::gameUI::RoleInfo>();
    hud->point = rt::make<rt::Point>(500, 300);
    // With this bar hidden, the button the placement means is not on screen, so the layout points
    // to the HUD's change button instead.
    hud->rightButtonBarShown = false;
    ui->gameUI = hud;
    // Replaces the web mode that SetUp chose, and comes before the overlay is made and given its
    // placement.
    app();
    auto g = guide();
    auto p = placement(2, 3, 100, 200);
    p->bottomGameScale = 24;  // a right-hand bar button while that bar is hidden
    g->guidePositionVO(p);
    // The placement asked for kind 2, direction 3 and the text 040202. All three are replaced by
    // the layout's values 1, 2 and 040285.
    EXPECT_EQ(g->arrowType(), 1u);
    EXPECT_EQ(g->arrow(), 2u);
    EXPECT_EQ(g->textID(), u"040285");
    auto arrow = g->guideArrow1();
    EXPECT_TRUE(arrow->visible()) << "the layout's kind chooses the arrow";
    EXPECT_FALSE(g->guideArrow2()->visible());
    EXPECT_EQ(arrow->arrowGameTextField()->text(), u"text 040285");
    EXPECT_EQ(arrow->arrow()->scaleX(), -1) << "pointing the layout's way";
    // The HUD gives its point in stage coordinates; the overlay takes off the game stage's offset.
    // The placement's own x of 100 is not used.
    EXPECT_EQ(arrow->x(), 500 - CommonNew::gameStageX()) << "at the HUD's change button";
    g->show();
    // In the application the caption itself stays on show and no snapshot stands in for it.
    EXPECT_FALSE(arrow->tempSprite());
    EXPECT_TRUE(arrow->arrowGameTextField()->visible());
}

// ---- the arrows and the speech box --------------------------------------------------------------

TEST_F(GuideOverlayTest, AnArrowTurnsOnlyForItsKindAndDirections) {
    // The horizontal arrow turns only for kind 1 with direction 2 or 4, the vertical one only for
    // kind 2 with direction 1 or 3. Directions 2 and 1 mirror the skin to -1, directions 4 and 3
    // set it back to 1. Kind 3 uses the vertical arrow in the overlay, yet does not turn its skin.
    struct Case {
        const char* what;
        bool horizontal;
        std::uint32_t kind, direction;
        double scale;  // the skin's scale along the arrow's axis afterwards (it starts mirrored)
        const char16_t* text;
    } cases[] = {
        {"horizontal, direction 4", true, 1, 4, 1, u"text 040202"},
        {"horizontal, direction 2", true, 1, 2, -1, u"text 040202"},
        {"horizontal, direction 3 is not its own", true, 1, 3, -1, u"text 040202"},
        {"horizontal given kind 2", true, 2, 4, -1, u"text 040202"},
        {"vertical, direction 3", false, 2, 3, 1, u"text 040202"},
        {"vertical, direction 1", false, 2, 1, -1, u"text 040202"},
        {"vertical, direction 4 is not its own", false, 2, 4, -1, u"text 040202"},
        {"vertical given kind 3", false, 3, 3, -1, u"text 040202"},
        {"vertical given kind 1", false, 1, 3, -1, u"text 040202"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Ref<GuideArrow> a = c.horizontal ? rt::Ref<GuideArrow>(rt::make<GuideArrow1>()) : rt::make<GuideArrow2>();
        ASSERT_TRUE(a->arrow());
        // Mirrored first, through its own kind.
        a->setData(placement(c.horizontal ? 1 : 2, c.horizontal ? 2 : 1, 0, 0, u"040219"));
        auto skinScale = [&] { return c.horizontal ? a->arrow()->scaleX() : a->arrow()->scaleY(); };
        ASSERT_EQ(skinScale(), -1);
        a->setData(placement(c.kind, c.direction, 0, 0));
        EXPECT_EQ(skinScale(), c.scale);
        EXPECT_EQ(a->arrowGameTextField()->text(), c.text) << "the caption follows every call";
    }
}

TEST_F(GuideOverlayTest, ExplicitValuesWinOverThePlacement) {
    auto a = rt::make<GuideArrow1>();
    // Kind, direction and text given as arguments go before the placement's. Its kind 2 alone
    // would keep a horizontal arrow from turning; the explicit 1 lets direction 4 set the scale to
    // 1.
    a->setData(placement(2, 2, 0, 0, u"040219"), 1, 4, u"040202");
    EXPECT_EQ(a->arrowGameTextField()->text(), u"text 040202");
    EXPECT_EQ(a->arrow()->scaleX(), 1);
    // Only the text is left out, so only the text comes from the placement: the direction is the
    // explicit 2, which mirrors the skin, and not the placement's 4.
    a->setData(placement(2, 4, 0, 0, u"040219"), 1, 2);
    EXPECT_EQ(a->arrowGameTextField()->text(), u"text 040219") << "an empty text id takes the placement's";
    EXPECT_EQ(a->arrow()->scaleX(), -1);
}

TEST_F(GuideOverlayTest, TheCaptionIsDressedByTheDocument) {
    // Set before the arrow is made, which reads the document while it is built. The number at the
    // end of arrowTextPosition is the direction the position belongs to.
    game::common::Constants::UIC_GUIDE() = rt::XML::parse(
        u"<Guide><arrow1 view=\"guide.Arrow1\"/><arrowText property='{\"size\": 17}' arrowTextPosition2='{\"x\": -44}' "
        u"arrowTextPosition4='not json'/></Guide>");
    auto a = rt::make<GuideArrow1>();
    // The general property is applied at construction, before a placement has been given.
    EXPECT_EQ(a->arrowGameTextField()->size(), 17);
    a->setData(placement(1, 2, 0, 0));
    // Direction 2 takes the position from arrowTextPosition2.
    EXPECT_EQ(a->arrowGameTextField()->x(), -44);
    a->setData(placement(1, 4, 0, 0));
    EXPECT_EQ(a->arrowGameTextField()->x(), -44) << "an attribute that is not JSON applies nothing";
    // The unreadable position stops nothing else: the skin still turns for direction 4.
    EXPECT_EQ(a->arrow()->scaleX(), 1);

    game::common::Constants::UIC_GUIDE() = nullptr;
    auto bare = rt::make<GuideArrow2>();
    EXPECT_FALSE(bare->arrow()) << "no document: no skin";
    // Without a skin there is nothing to turn, but the caption has to be set all the same.
    bare->setData(placement(2, 1, 0, 0));
    EXPECT_EQ(bare->arrowGameTextField()->text(), u"text 040202");
    EXPECT_FALSE(rt::make<GuideTextArea>()->bgLayer());
    // The box fits its background to the text, and here there is no background to fit. The call
    // must get through without one.
    rt::make<GuideTextArea>()->setText(u"no background");
}

TEST_F(GuideOverlayTest, TheSnapshotReplacesTheCaptionOnce) {
    auto a = rt::make<GuideArrow1>();
    a->setData(placement(1, 4, 0, 0));
    const int before = a->numChildren();
    a->drawTempSprite();
    // Held by a reference, so the replaced snapshot can still be asked for its parent below.
    auto first = a->tempSprite();
    a->drawTempSprite();
    // Two calls, but one child more: the second takes the first snapshot out before adding its
    // own.
    EXPECT_EQ(a->numChildren(), before + 1) << "one snapshot child";
    EXPECT_NE(a->tempSprite(), first);
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(a->getChildAt(a->numChildren() - 1), a->tempSprite()) << "above skin and caption";
    EXPECT_EQ(a->getChildIndex(a->arrowGameTextField()), a->getChildIndex(a->arrow()) + 1);
    // setData() brings the caption back to view and keeps the old snapshot. The next
    // drawTempSprite() replaces that snapshot with one of the new caption.
    a->setData(placement(1, 4, 0, 0));
    EXPECT_EQ(a->tempSprite()->parent(), a) << "setData leaves the snapshot";
    EXPECT_TRUE(a->arrowGameTextField()->visible());
}

TEST_F(GuideOverlayTest, TheSpeechBoxFitsItsBackgroundToTheText) {
    auto box = rt::make<GuideTextArea>();
    ASSERT_TRUE(box->bgLayer());
    EXPECT_EQ(box->bgLayer()->width(), 312);
    box->setText(u"");
    // The least height, used also for an empty text.
    EXPECT_EQ(box->bgLayer()->height(), 90);
    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "a few words of the guide ";
    box->setText(rt::String::fromUtf8(longText));
    const double th = box->gameTextField()->textHeight();
    // Makes sure that the text's height plus 10 is above the least height of 90; otherwise the
    // next check would measure the minimum and not the fit.
    ASSERT_GT(th, 80);
    EXPECT_EQ(box->bgLayer()->height(), th + 10);
    // A scaleX of -1 turns the picture to the left of its x. It shares the x of 120 with the text,
    // which runs to the right from there.
    EXPECT_EQ(box->gameLoader()->scaleX(), -1);
    EXPECT_EQ(box->gameLoader()->x(), 120);
    EXPECT_EQ(box->gameLoader()->y(), -38);
    EXPECT_EQ(box->gameTextField()->x(), 120);
}

// ---- lifetime -------------------------------------------------------------------------------

TEST_F(GuideOverlayTest, DestroyedWithItsTweensPendingItLeavesNothingBehind) {
    struct Case {
        const char* what;
        double before;  // ms run before the overlay is dropped
        bool hide;
    } cases[] = {{"bobbing, the fade-in not started", 0, false},
                 {"bobbing, fading in", 100, false},
                 {"bobbing, faded in", 500, false},
                 {"fading out", 500, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Weak pointers, since a strong one would itself keep the overlay or its arrow alive and
        // hide what the test looks for.
        std::weak_ptr<rt::Object> overlay, arrow;
        {
            // The inner block ends the local reference to the overlay before the drop, so what
            // could still hold it afterwards is a tween or a callback.
            auto g = guide();
            g->guidePositionVO(placement(1, 4, 100, 200));
            g->show();
            advance(c.before);
            // Hiding starts the fade-out, and no time passes before the drop, so this case ends
            // with that tween pending.
            if (c.hide) g->hide();
            overlay = g.shared();
            arrow = rt::Ref<GuideArrow1>(g->guideArrow1()).shared();
        }
        rt::Singletons::drop<Guide>();
        // Gives a tween or timer that was left behind the time to run. An error raised by it would
        // appear in loopErrors().
        advance(1000);
        EXPECT_TRUE(overlay.expired());
        EXPECT_TRUE(arrow.expired()) << "no bobbing holds the arrow";
        EXPECT_TRUE(loopErrors().empty());
    }
}

}  // namespace
