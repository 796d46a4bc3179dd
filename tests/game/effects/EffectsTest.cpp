// The shared filters and the hover look, driven by the pointer.
#include <gtest/gtest.h>

#include "game/effects/ASStyle.h"
#include "game/effects/InteractiveEffect.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/ColorTransform.h"
#include "rt/GlowFilter.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "support/UiFixture.h"

using game::effects::ASStyle;
using game::effects::InteractiveEffect;

namespace {

class EffectsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        target = rt::make<rt::Sprite>();
        target->setName(u"target");
        target->graphics()->beginFill(0x336699);
        // The square covers 100 to 150 both ways, so over() at (125, 125) hits its middle and
        // away() at (10, 10) misses it. Moving the square means moving those two points as well.
        target->graphics()->drawRect(100, 100, 50, 50);
        target->graphics()->endFill();
        stage()->addChild(target);
    }
    // The kinds of the target's filters, in order.
    std::vector<std::string> looks() const {
        std::vector<std::string> out;
        // Gray is told from other matrix filters by its second value, compared exactly with
        // 0.6094. A change to that number in the filter makes it read as "other" here.
        for (const auto& f : target->filterList()) {
            if (rt::is<rt::GlowFilter>(f)) out.push_back("GLOW");
            else if (auto m = rt::as<rt::ColorMatrixFilter>(f); m && m->values()[1] == 0.6094) out.push_back("GRAY");
            else out.push_back("other");
        }
        return out;
    }
    void over() { input().move(125, 125); }
    void away() { input().move(10, 10); }

    rt::Ref<rt::Sprite> target;
};

TEST_F(EffectsTest, ByDefaultTheTargetBrightensWhileThePointerIsOver) {
    InteractiveEffect::attach(target);  // not kept: the target's listeners hold it
    over();
    auto ct = target->colorTransform();
    EXPECT_EQ(ct.redOffset, 40);
    EXPECT_EQ(ct.greenOffset, 40);
    EXPECT_EQ(ct.blueOffset, 40);
    EXPECT_EQ(ct.alphaOffset, 0);
    EXPECT_TRUE(looks().empty());
    away();
    EXPECT_TRUE(target->colorTransform().isIdentity());
}

TEST_F(EffectsTest, GreyAndGlowWhileOverWhenAsked) {
    auto fx = InteractiveEffect::attach(target);
    // Both flags are set after attach, so the effect has to read them when the pointer arrives and
    // not when it is attached.
    fx->overGray = true;
    fx->overGlow2 = true;
    over();
    // The whole list is compared, so the order counts too: gray comes first and the glow is laid
    // on top of it.
    EXPECT_EQ(looks(), (std::vector<std::string>{"GRAY", "GLOW"}));
    away();
    EXPECT_TRUE(looks().empty());
}

TEST_F(EffectsTest, SelectedHoldsTheGlowThroughMovesUntilUnselected) {
    auto fx = InteractiveEffect::attach(target);
    fx->selected(true);
    // Two rounds show that coming over again neither adds a second glow nor brightens the target,
    // and that leaving does not take the glow off.
    for (int i = 0; i < 2; ++i) {
        over();
        EXPECT_EQ(looks(), (std::vector<std::string>{"GLOW"}));
        EXPECT_TRUE(target->colorTransform().isIdentity());
        away();
        EXPECT_EQ(looks(), (std::vector<std::string>{"GLOW"}));
    }
    fx->selected(false);
    EXPECT_TRUE(looks().empty()) << "clear empties the filters";
    over();
    EXPECT_EQ(target->colorTransform().redOffset, 40) << "the hover look is back";
}

TEST_F(EffectsTest, ClearDetachesAndRebornAttachesAgain) {
    auto fx = InteractiveEffect::attach(target);
    over();
    // The pointer is still over the target here, so clear itself has to take the brightening off
    // without waiting for the pointer to leave.
    fx->clear();
    EXPECT_TRUE(target->colorTransform().isIdentity());
    // Leaving and coming back gives a listener that was still attached the chance to brighten the
    // target again.
    away();
    over();
    EXPECT_TRUE(target->colorTransform().isIdentity());
    // The pointer is moved off before reborn so that the next over() is a real entry into the
    // target.
    away();
    fx->reborn();
    over();
    EXPECT_EQ(target->colorTransform().redOffset, 40);
}

TEST_F(EffectsTest, TheEffectGoesWithItsTarget) {
    // The reference returned by attach is a temporary that ends with this statement, and a weak
    // pointer holds nothing. The effect is then alive only through its target.
    std::weak_ptr<rt::Object> effect = InteractiveEffect::attach(target).shared();
    EXPECT_FALSE(effect.expired());
    stage()->removeChild(target);
    // The stage's child list and this field both hold the target, so both must let go before it
    // can be destroyed.
    target = nullptr;
    EXPECT_TRUE(effect.expired());
}

TEST(ASStyleTest, FiltersAndTransformMatchTheirValues) {
    using V = std::vector<double>;
    auto values = [](const rt::Ref<rt::ColorMatrixFilter>& f) { return V(f->values().begin(), f->values().end()); };
    EXPECT_EQ(values(ASStyle::getColorFolter(0xFF0000)),
              (V{1, 0.59, 0.11, 0, 0, 0, 0.59, 0.11, 0, 0, 0, 0.59, 0.11, 0, 0, 0, 0, 0, 1, 0}));
    // The values lie in rows of five, so 0, 5 and 10 start the red, green and blue rows. Each
    // takes its own byte of the colour over 255: 0x33 is 51, which gives 0.2.
    EXPECT_EQ(values(ASStyle::getColorFolter(0x336699))[0], 0x33 / 255.0);
    EXPECT_EQ(values(ASStyle::getColorFolter(0x336699))[5], 0x66 / 255.0);
    EXPECT_EQ(values(ASStyle::getColorFolter(0x336699))[10], 0x99 / 255.0);
    EXPECT_EQ(values(ASStyle::GRAY_HEIGHT_FILTER())[4], -50);
    EXPECT_EQ(values(ASStyle::SOUL_FILTER())[1], 0.2);
    EXPECT_EQ(values(ASStyle::BRIGHT_FILTER())[0], 1.5);

    auto stroke = ASStyle::getStrokeFilter();
    EXPECT_EQ(stroke->color, 0u) << "black by default";
    EXPECT_EQ(stroke->alpha, 1);
    EXPECT_EQ(stroke->blurX, 2);
    EXPECT_EQ(stroke->blurY, 2);
    EXPECT_EQ(stroke->strength, 16);
    EXPECT_EQ(stroke->quality, 1);
    EXPECT_FALSE(stroke->inner);
    EXPECT_FALSE(stroke->knockout);
    // The first filter is still held, so the second cannot merely have been given its address
    // again.
    EXPECT_NE(ASStyle::getStrokeFilter().get(), stroke.get()) << "a new one each time";

    auto glow = ASStyle::GLOW_FILTER();
    EXPECT_EQ(glow->color, 0xFFFFCCu);
    EXPECT_EQ(glow->blurX, 6);
    EXPECT_EQ(glow->strength, 2);
    EXPECT_EQ(ASStyle::GLOW_FILTER().get(), glow.get()) << "shared";
    EXPECT_EQ(ASStyle::COLOR_TRANSFORM()->redOffset, 40);
}

}  // namespace
