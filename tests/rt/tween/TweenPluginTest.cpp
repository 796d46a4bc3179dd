// The plugins' end values (zero-length tweens set them at once) and their paths.
#include <gtest/gtest.h>

#include <cmath>

#include "rt/Array.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/ColorTransform.h"
#include "rt/DropShadowFilter.h"
#include "rt/DynObject.h"
#include "rt/GlowFilter.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/tween/ColorMatrix.h"
#include "rt/tween/TweenMax.h"
#include "rt/tween/TweenVars.h"
#include "support/ManualClockFixture.h"

using namespace rt;
using namespace rt::tween;

namespace {

// Checks tween properties that do more than move one number: visibility, frames, tints, filters,
// curved paths and array elements. A test sets up its target, tweens it and reads the result back
// through the target's own state. Several tests run tweens one after another on the same sprite,
// so a later check also shows whether the earlier effect was replaced or left behind. Linear
// easing is used where a value is checked midway, which keeps the expected numbers simple
// fractions.
class TweenPluginTest : public ManualClockFixture {
protected:
    // The list holds filters by their base type, so each is cast in turn and the first match is
    // returned. With no match the result is null, which callers check before reading fields.
    template <class F>
    static Ref<F> firstFilter(const Ref<Sprite>& s) {
        for (const Ref<BitmapFilter>& f : s->filterList())
            if (auto m = as<F>(f)) return m;
        return nullptr;
    }
    // Builds the form the bezier properties take: an array of objects with an x and a y, in path
    // order.
    static Ref<Array> points(std::initializer_list<std::pair<double, double>> xy) {
        Ref<Array> a = make<Array>();
        for (auto [x, y] : xy) a->push(props({{u"x", x}, {u"y", y}}));
        return a;
    }
};

TEST_F(TweenPluginTest, AutoAlphaHidesAtZeroAndShowsAbove) {
    struct Case {
        double startAlpha;
        bool startVisible;
        double end;
        bool visibleAtEnd;
    } cases[] = {{1, true, 0, false}, {0, false, 0.7, true}, {1, true, 0.5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        Ref<Sprite> s = make<Sprite>();
        s->setAlpha(c.startAlpha);
        s->setVisible(c.startVisible);
        TweenMax::to(s, 0.5, {{u"autoAlpha", c.end}});
        // One frame is enough for alpha to leave its start value. The sprite that began hidden at
        // alpha 0 must already show, and the one fading to 0 must not hide before the end.
        advance(50);
        EXPECT_TRUE(s->visible()) << "visible while the alpha is above 0";
        advance(500);
        EXPECT_DOUBLE_EQ(s->alpha(), c.end);
        EXPECT_EQ(s->visible(), c.visibleAtEnd);
    }
}

TEST_F(TweenPluginTest, VisibleShowsAtTheStartAndHidesAtTheEnd) {
    Ref<Sprite> s = make<Sprite>();
    TweenMax::to(s, 1, {{u"visible", false}});
    advance(500);
    EXPECT_TRUE(s->visible());
    advance(500);
    EXPECT_FALSE(s->visible());
    TweenMax::to(s, 1, {{u"visible", true}});
    advance(50);
    EXPECT_TRUE(s->visible());
}

TEST_F(TweenPluginTest, FramePlaysAMovieClipThroughItsFrames) {
    Timeline timeline;
    timeline.totalFrames = 40;
    Ref<MovieClip> mc = make<MovieClip>(timeline);
    // Stops the clip on its first frame so that it does not play by itself; the frame number then
    // depends on the tween alone.
    mc->gotoAndStop(Value(1));
    TweenMax::to(mc, 1, {{u"frame", 40}, {u"ease", Linear::easeNone}});
    advance(500);
    EXPECT_EQ(mc->currentFrame(), 21);  // round(1 + 39 * 0.5)
    advance(500);
    EXPECT_EQ(mc->currentFrame(), 40);
    TweenMax::to(mc, 0, {{u"frame", 99}});
    EXPECT_EQ(mc->currentFrame(), 40);  // kept within the clip
}

TEST_F(TweenPluginTest, ScaleAndScaleXY) {
    Ref<Sprite> s = make<Sprite>();
    TweenMax::to(s, 0, {{u"scale", 2}});
    EXPECT_DOUBLE_EQ(s->scaleX(), 2);
    EXPECT_DOUBLE_EQ(s->scaleY(), 2);
    TweenMax::to(s, 0, {{u"scaleX", -1}, {u"scaleY", 0.5}});
    EXPECT_DOUBLE_EQ(s->scaleX(), -1);
    EXPECT_DOUBLE_EQ(s->scaleY(), 0.5);
}

TEST_F(TweenPluginTest, ShortRotationTurnsTheShortWay) {
    Ref<Sprite> s = make<Sprite>();
    s->setRotation(10);
    TweenMax::to(s, 1, {{u"shortRotation", props({{u"rotation", 270}})}, {u"ease", Linear::easeNone}});
    advance(500);
    // 270 degrees is the same direction as -90, which is 100 degrees from 10 instead of 260. Half
    // of that turn gives 10 - 50 = -40.
    EXPECT_NEAR(s->rotation(), -40, 1e-9);  // 10 -> -90, not 10 -> 270
    advance(500);
    EXPECT_NEAR(s->rotation(), -90, 1e-9);
}

TEST_F(TweenPluginTest, TintRemoveTintAndColorTransform) {
    Ref<Sprite> s = make<Sprite>();
    // A plain tint replaces the colour completely: the multipliers drop to 0 and the offsets
    // become the channels of the tint, here 255, 0 and 0.
    TweenMax::to(s, 0, {{u"tint", 0xFF0000}});
    ColorTransform ct = s->colorTransform();
    EXPECT_DOUBLE_EQ(ct.redMultiplier, 0);
    EXPECT_DOUBLE_EQ(ct.redOffset, 255);
    EXPECT_DOUBLE_EQ(ct.greenOffset, 0);

    TweenMax::to(s, 0, {{u"removeTint", true}});
    EXPECT_TRUE(s->colorTransform().isIdentity());

    TweenMax::to(s, 0, {{u"colorTransform", props({{u"tint", 0x33CC00}, {u"tintAmount", 0.6}})}});
    ct = s->colorTransform();
    // An amount of 0.6 keeps 1 - 0.6 = 0.4 of the original colour and adds 0.6 of each tint
    // channel as an offset.
    EXPECT_NEAR(ct.redMultiplier, 0.4, 1e-12);
    EXPECT_NEAR(ct.redOffset, 0x33 * 0.6, 1e-9);
    EXPECT_NEAR(ct.greenOffset, 0xCC * 0.6, 1e-9);
    EXPECT_NEAR(ct.blueOffset, 0, 1e-12);

    TweenMax::to(s, 0, {{u"colorTransform", props({{u"tint", 0xFFCC00}, {u"tintAmount", 0.5}, {u"brightness", 0.5}})}});
    ct = s->colorTransform();
    // Brightness scales what the tint has left, both multiplier and offset: 0.5 * 0.5 = 0.25 and
    // 255 * 0.5 * 0.5 = 63.75.
    EXPECT_NEAR(ct.redMultiplier, 0.25, 1e-12);
    EXPECT_NEAR(ct.redOffset, 255 * 0.25, 1e-9);

    // With an amount of 0 the tint colour has no weight, so the result is the identity whichever
    // colour is named.
    TweenMax::to(s, 0, {{u"colorTransform", props({{u"tint", 0xE04E05}, {u"tintAmount", 0}})}});
    EXPECT_TRUE(s->colorTransform().isIdentity());
}

TEST_F(TweenPluginTest, TintFlashWithYoyoAndAnOddRepeatEndsUntinted) {
    Ref<Sprite> s = make<Sprite>();
    TweenMax::fromTo(s, 0.6, {{u"colorTransform", props({{u"tint", 0xFFFFFF}, {u"tintAmount", 0}})}},
                     {{u"colorTransform", props({{u"tint", 0x33CC00}, {u"tintAmount", 0.6}})},
                      {u"yoyo", true}, {u"repeat", 5}});
    // The end of the first cycle, where the tint is at full amount. Five repeats make six cycles,
    // or 3.6 s, and the last one runs backwards to the start value, whose amount is 0.
    advance(600);
    EXPECT_NEAR(s->colorTransform().redMultiplier, 0.4, 1e-9);
    advance(5000);
    EXPECT_TRUE(s->colorTransform().isIdentity());
}

// A text shown (autoAlpha to 1) as its flash starts, both made while it was hidden at alpha 0:
// the flash tints it and leaves it shown. A colour transform that names the alpha still drives it.
TEST_F(TweenPluginTest, AFlashKeepsTheAlphaItDoesNotName) {
    for (const char16_t* key : {u"colorTransform", u"tint"}) {
        SCOPED_TRACE(rt::String(key).toUtf8());
        Ref<Sprite> s = make<Sprite>();
        s->setVisible(false);
        s->setAlpha(0);
        TweenVars shown{{u"autoAlpha", 1}};
        shown.delay = 0.5;
        TweenMax::to(s, 0, shown);
        // The key is compared as a string view so that the characters decide; comparing the raw
        // pointers would depend on how the literals are stored.
        const Value to = key == std::u16string_view(u"tint") ? Value(0xFF73C7) : props({{u"tint", 0xFF73C7}, {u"tintAmount", 0.6}});
        const Value from = key == std::u16string_view(u"tint") ? Value(0xFFFFFF) : props({{u"tint", 0}, {u"tintAmount", 0}});
        TweenVars flash{{key, to}, {u"yoyo", true}, {u"repeat", 1}};
        flash.delay = 0.5;
        TweenMax::fromTo(s, 0.2, {{key, from}}, flash);
        // The sprite is shown at 500 ms, when the flash also starts, so this is halfway through
        // its first 200 ms pass. If the flash wrote back the alpha of 0 from its creation, the
        // text would vanish here.
        advance(600);
        EXPECT_TRUE(s->visible());
        EXPECT_DOUBLE_EQ(s->alpha(), 1) << "mid-flash";
        advance(400);
        EXPECT_DOUBLE_EQ(s->alpha(), 1) << "after the flash";
    }
    Ref<Sprite> s = make<Sprite>();
    TweenMax::to(s, 1, {{u"colorTransform", props({{u"alphaMultiplier", 0}})}, {u"ease", Linear::easeNone}});
    advance(500);
    // Here alphaMultiplier is named, so the tween does own the alpha and takes it from 1 to 0; the
    // sprite's alpha reads that same multiplier.
    EXPECT_NEAR(s->alpha(), 0.5, 1e-9);
}

TEST_F(TweenPluginTest, GlowAndDropShadowFilters) {
    Ref<Sprite> s = make<Sprite>();
    TweenMax::to(s, 0, {{u"glowFilter", props({{u"color", 0xFCFF00}, {u"blurX", 5}, {u"blurY", 5},
                                                {u"strength", 3}, {u"quality", 3}, {u"alpha", 1}})}});
    Ref<GlowFilter> g = firstFilter<GlowFilter>(s);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->color, 0xFCFF00u);
    EXPECT_DOUBLE_EQ(g->blurX, 5);
    EXPECT_DOUBLE_EQ(g->strength, 3);
    EXPECT_EQ(g->quality, 3);
    EXPECT_DOUBLE_EQ(g->alpha, 1);

    // Fading it out keeps one glow; the colour goes by channel.
    TweenMax::to(s, 1, {{u"glowFilter", props({{u"alpha", 0}, {u"color", 0x000000}})}, {u"ease", Linear::easeNone}});
    advance(500);
    g = firstFilter<GlowFilter>(s);
    EXPECT_EQ(s->filterList().size(), 1u);
    EXPECT_DOUBLE_EQ(g->alpha, 0.5);
    // Each channel is halved and rounded by itself: 0xFC becomes 0x7E, 0xFF becomes 127.5 and so
    // 0x80, and blue stays 0.
    EXPECT_EQ(g->color, 0x7E8000u);
    TweenMax::to(s, 0, {{u"glowFilter", props({{u"remove", true}})}});
    EXPECT_TRUE(s->filterList().empty());

    TweenMax::to(s, 0, {{u"dropShadowFilter", props({{u"distance", 6}, {u"alpha", 0.5}, {u"angle", 90}})}});
    Ref<DropShadowFilter> d = firstFilter<DropShadowFilter>(s);
    ASSERT_TRUE(d);
    EXPECT_DOUBLE_EQ(d->distance, 6);
    EXPECT_DOUBLE_EQ(d->alpha, 0.5);
    EXPECT_DOUBLE_EQ(d->angle, 90);
}

TEST_F(TweenPluginTest, ColorMatrixFilterAdjustments) {
    Ref<Sprite> s = make<Sprite>();
    TweenMax::to(s, 0, {{u"colorMatrixFilter", props({{u"saturation", 0}})}});
    Ref<ColorMatrixFilter> f = firstFilter<ColorMatrixFilter>(s);
    ASSERT_TRUE(f);
    // Grey: every channel is the luminance.
    EXPECT_EQ(f->applyTo(0xFFFF0000u), 0xFF363636u);

    TweenMax::to(s, 0, {{u"colorMatrixFilter", props({{u"colorize", 0xFF0000}, {u"amount", 1}})}});
    f = firstFilter<ColorMatrixFilter>(s);
    ColorMatrix::Values m = f->values();
    EXPECT_NEAR(m[0] + m[1] + m[2], 1, 1e-9);  // red takes the luminance
    EXPECT_EQ(f->applyTo(0xFFFFFFFFu) & 0xFFFFu, 0u);  // green and blue go
    EXPECT_EQ(s->filterList().size(), 1u);

    TweenMax::to(s, 0, {{u"colorMatrixFilter", props({{u"brightness", 2}})}});
    // Each channel is doubled, 0x20 to 0x40 and so on. Nothing of the red colorize is left, so a
    // new value replaces the former matrix and is not added to it.
    EXPECT_EQ(firstFilter<ColorMatrixFilter>(s)->applyTo(0xFF204060u), 0xFF4080C0u);

    TweenMax::to(s, 0, {{u"colorMatrixFilter", props({{u"contrast", 2}})}});
    // Contrast stretches the distance from the middle value 0x80. 0x60 lies 0x20 below it and
    // moves to 0x40 below, 0x80 stays, and 0 cannot go lower.
    EXPECT_EQ(firstFilter<ColorMatrixFilter>(s)->applyTo(0xFF608000u), 0xFF408000u);

    TweenMax::to(s, 0, {{u"colorMatrixFilter", props({{u"hue", 180}})}});
    // Half a turn takes red to its opposite, cyan. Green and blue each get twice red's luminance
    // share, 2 * 0x36 = 0x6C, and red ends at 0.
    EXPECT_EQ(firstFilter<ColorMatrixFilter>(s)->applyTo(0xFFFF0000u), 0xFF006C6Cu);

    // An empty value ends as no colour filter at all.
    TweenMax::to(s, 0, {{u"colorMatrixFilter", props({})}});
    EXPECT_TRUE(s->filterList().empty());
}

TEST_F(TweenPluginTest, BezierSteersAndBezierThroughPassesThePoints) {
    Ref<Sprite> s = make<Sprite>();
    // The sprite's position is the start and the last point is the end; the point between them
    // only pulls the curve. That is why y peaks at 0.5 * 100 = 50.
    TweenMax::to(s, 1, {{u"bezier", points({{100, 100}, {200, 0}})}, {u"ease", Linear::easeNone}});
    advance(500);
    EXPECT_NEAR(s->x(), 100, 1e-9);  // quadratic midpoint: 0.25 * 0 + 0.5 * 100 + 0.25 * 200
    EXPECT_NEAR(s->y(), 50, 1e-9);
    advance(500);
    EXPECT_NEAR(s->x(), 200, 1e-9);
    EXPECT_NEAR(s->y(), 0, 1e-9);

    Ref<Sprite> t = make<Sprite>();
    TweenMax::to(t, 1, {{u"bezierThrough", points({{100, 100}, {200, 0}})}, {u"orientToBezier", true},
                        {u"ease", Linear::easeNone}});
    advance(500);
    EXPECT_NEAR(t->x(), 100, 1e-9);
    EXPECT_NEAR(t->y(), 100, 1e-9);
    EXPECT_NEAR(t->rotation(), 0, 1e-9);  // level at the top of the arc
    advance(500);
    EXPECT_NEAR(t->x(), 200, 1e-9);
    // To pass (100, 100) at half time the curve needs its control point at (100, 200). It arrives
    // at (200, 0) from there in the direction (100, -200), which gives the angle of atan2(-2, 1).
    EXPECT_NEAR(t->rotation(), -std::atan2(2, 1) * 180 / 3.141592653589793, 1e-6);

    // Through several points: each one is passed.
    Ref<Sprite> u = make<Sprite>();
    // Three points over 3 s make three equal parts, so one point is reached at the end of each
    // second.
    TweenMax::to(u, 3, {{u"bezierThrough", points({{10, 0}, {20, 10}, {30, 0}})}, {u"ease", Linear::easeNone}});
    advance(1000);
    EXPECT_NEAR(u->x(), 10, 1e-9);
    advance(1000);
    EXPECT_NEAR(u->y(), 10, 1e-9);
}

TEST_F(TweenPluginTest, MotionBlurLeavesTheMotion) {
    Ref<Sprite> s = make<Sprite>();
    TweenMax::to(s, 0.5, {{u"x", 40}, {u"motionBlur", true}});
    advance(500);
    EXPECT_DOUBLE_EQ(s->x(), 40);
    // Whatever blur is applied on the way must be gone at the end, and the sprite then has no
    // filter at all.
    EXPECT_TRUE(s->filterList().empty());
}

TEST_F(TweenPluginTest, EndArrayTweensTheElements) {
    Ref<Array> a = make<Array>(std::initializer_list<Value>{0, 10});
    TweenMax::to(a, 1, {{u"endArray", make<Array>(std::initializer_list<Value>{100, 20})}, {u"ease", Linear::easeNone}});
    // The elements move in place and independently, each from its own start: 0 towards 100 is at
    // 50, and 10 towards 20 is at 15.
    advance(500);
    EXPECT_DOUBLE_EQ(toNumber(a->get(0)), 50);
    EXPECT_DOUBLE_EQ(toNumber(a->get(1)), 15);
}

}  // namespace
