// The shared glows as a player sees them: the glow filter a view ends up wearing after the
// hover glow (in its own colour or the yellow), a settings tween at a quality of its own, a
// soft tween over a glow already worn, and a lit slot.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/effects/ASStyle.h"
#include "game/utils/Glow.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/DynObject.h"
#include "rt/GlowFilter.h"
#include "rt/Sprite.h"
#include "rt/tween/TweenMax.h"
#include "support/UiFixture.h"

namespace {

namespace glow = game::utils::glow;

class GlowTest : public UiFixture {};

// The values expected on the worn filter; one blur number stands for both axes.
struct GlowSeen {
    std::uint32_t color;
    double alpha, blur, strength;
    std::int32_t quality;
};

void expectWornGlow(const rt::Sprite& view, const GlowSeen& want) {
    // Exactly one filter is allowed, so a glow stacked on another filter fails here. The assertion
    // also leaves the helper before an empty list is indexed.
    ASSERT_EQ(view.filterList().size(), 1u);
    const auto g = rt::as<rt::GlowFilter>(view.filterList()[0]);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->color, want.color);
    EXPECT_DOUBLE_EQ(g->alpha, want.alpha);
    EXPECT_DOUBLE_EQ(g->blurX, want.blur);
    EXPECT_DOUBLE_EQ(g->blurY, want.blur);
    EXPECT_DOUBLE_EQ(g->strength, want.strength);
    EXPECT_EQ(g->quality, want.quality);
}

void glowTweenTo(const rt::Ref<rt::Sprite>& view, const rt::Ref<rt::DynObject>& vars) {
    // With a duration of 0 the end values are on the view when the call returns, so the test can
    // read the filters without moving a clock.
    rt::tween::TweenMax::to(view, 0, {{u"glowFilter", rt::Value(vars)}});
}

TEST_F(GlowTest, EachGlowEndsOnTheViewWithItsOwnColourStrengthAndQuality) {
    using Q = std::int32_t;
    constexpr Q HIGH = rt::BitmapFilterQuality::HIGH;
    struct Case {
        const char* what;
        std::vector<rt::Ref<rt::BitmapFilter>> worn;
        std::function<void(const rt::Ref<rt::Sprite>&)> apply;
        GlowSeen seen;
    };
    // Each case starts from the filters in "worn", applies one glow and states the filter left at
    // the end. Soft settings name colour, alpha and blur but not strength or quality, so these
    // come from the glow already worn: strength 8 and quality 1 stay while blur goes from 2 to 30.
    // On a bare view they are the filter's own defaults, 2 and 1.
    const std::vector<Case> cases = {
        {"the hover glow, yellow", {}, [](auto& v) { glow::hover(v, 1); }, {0xFCFF00, 1, 5, 3, HIGH}},
        {"the hover glow gone on roll-out", {}, [](auto& v) {
             glow::hover(v, 1);
             // Rolling out brings alpha to 0 but leaves the filter on the view, so the helper
             // still finds one filter with its colour, blur and strength.
             glow::hover(v, 0);
         },
         {0xFCFF00, 0, 5, 3, HIGH}},
        {"the hover glow in cyan", {}, [](auto& v) { glow::hover(v, 1, 0x00FFFF); }, {0x00FFFF, 1, 5, 3, HIGH}},
        {"settings at medium quality", {},
         [](auto& v) { glowTweenTo(v, glow::vars(glow::HOVER_COLOR, 1, 5, 3, rt::BitmapFilterQuality::MEDIUM)); },
         {0xFCFF00, 1, 5, 3, Q{2}}},
        {"a soft glow keeps the worn strength and quality",
         {rt::make<rt::GlowFilter>(0x112233, 0.5, 2, 2, 8, rt::BitmapFilterQuality::LOW)},
         [](auto& v) { glowTweenTo(v, glow::attentionVars(1)); }, {0xFFCC00, 1, 30, 8, Q{1}}},
        {"a soft glow on a bare view takes the filter's defaults", {},
         [](auto& v) { glowTweenTo(v, glow::softVars(0xFFFF66, 1, 8)); }, {0xFFFF66, 1, 8, 2, Q{1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new view for each case, because a glow worn from the case before would supply its
        // strength and quality to the next.
        auto view = rt::make<rt::Sprite>();
        view->setFilterList(c.worn);
        c.apply(view);
        expectWornGlow(*view, c.seen);
    }
}

TEST_F(GlowTest, ALitSlotWearsTheHoverGlowAloneAndNoSlotIsLeftAsItWas) {
    auto slot = rt::make<rt::Sprite>();
    // The slot starts with a grey filter, and lighting it must replace that filter: the helper
    // accepts a list of one glow only.
    slot->setFilterList({game::effects::ASStyle::GRAY_FILTER()});
    glow::light(slot, 1);
    expectWornGlow(*slot, {0xFCFF00, 1, 5, 3, rt::BitmapFilterQuality::HIGH});
    // Both functions must accept a null view and do nothing visible, so callers may pass an empty
    // slot.
    EXPECT_NO_THROW(glow::light(nullptr, 1));
    EXPECT_NO_THROW(glow::hover(nullptr, 1));
}

}  // namespace
