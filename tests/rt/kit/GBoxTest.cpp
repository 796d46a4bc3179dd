// Layout boxes place their visible children in child order; nested views are laid out first.
#include <gtest/gtest.h>

#include "rt/Graphics.h"
#include "rt/kit/GBox.h"

using namespace rt;

namespace {

// Lays out filled sprites of known size in horizontal and vertical boxes and checks where they end
// up. The tests add children or change their visibility, call layout() on the outermost box and
// then read x or y.
Ref<Sprite> block(double w, double h, bool visible = true) {
    auto s = make<Sprite>();
    s->graphics()->beginFill(0);
    s->graphics()->drawRect(0, 0, w, h);
    s->setVisible(visible);
    return s;
}

TEST(GBoxTest, ChildrenInOrderAndAnInvisibleChildTakesNoRoom) {
    struct Case {
        bool horizontal;
        std::vector<double> expected;  // the positions along the box of the three children
    };
    for (const Case& c : {Case{true, {0, 10, 10}}, Case{false, {0, 5, 5}}}) {
        SCOPED_TRACE(c.horizontal ? "GHBox" : "GVBox");
        Ref<kit::GBox> box = c.horizontal ? Ref<kit::GBox>(make<kit::GHBox>()) : Ref<kit::GBox>(make<kit::GVBox>());
        auto a = block(10, 5), hidden = block(40, 40, false), b = block(20, 8);
        box->addChild(a);
        box->addChild(hidden);
        box->addChild(b);
        box->layout();
        const auto at = [&](const Ref<Sprite>& s) { return c.horizontal ? s->x() : s->y(); };
        EXPECT_EQ(at(a), c.expected[0]);
        EXPECT_EQ(at(b), c.expected[2]) << "the hidden child takes no room";
        hidden->setVisible(true);
        box->layout();
        // The three blocks now follow one another: 10 + 40 = 50 across, or 5 + 40 = 45 down.
        EXPECT_EQ(at(b), c.horizontal ? 50 : 45) << "shown again, it takes its room";
    }
}

TEST(GBoxTest, NestedViewsAreLaidOutFirst) {
    auto outer = make<kit::GVBox>();
    auto plain = make<kit::GView>();
    auto line = make<kit::GHBox>();
    auto a = block(10, 30), b = block(10, 30);
    line->addChild(a);
    line->addChild(b);
    plain->addChild(line);
    auto below = block(5, 5);
    outer->addChild(plain);
    outer->addChild(below);
    // Only the outer box is told to lay out, so the call has to reach line through plain. The two
    // blocks then stand side by side, 30 high, which puts below at y 30.
    outer->layout();
    EXPECT_EQ(b->x(), 10);
    EXPECT_EQ(below->y(), 30);
}

}  // namespace
