// Which object the pointer hits, and hitTestPoint / hitTestObject.
#include <gtest/gtest.h>

#include "rt/InputDriver.h"
#include "rt/Shape.h"
#include "rt/Singletons.h"
#include "rt/SimpleButton.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/ManualClockFixture.h"

using namespace rt;

namespace {

Ref<Sprite> box(const char16_t* name, double x, double y, double w, double h) {
    auto s = make<Sprite>();
    s->setName(name);
    s->graphicsRef().beginFill(0x00FF00);
    s->graphicsRef().drawRect(0, 0, w, h);
    s->setX(x);
    s->setY(y);
    return s;
}

class HitTestTest : public ManualClockFixture {
protected:
    // over is added after under, so it is in front where they overlap, from 50 to 110 on both
    // axes. TargetRules calls this again for each case, so it must rebuild the whole tree after a
    // reset.
    void SetUp() override {
        ManualClockFixture::SetUp();
        stage = Stage::getInstance();
        // panel (0,0 200x200) holds under (10,10 100x100) and over (50,50 100x100) on top.
        panel = box(u"panel", 0, 0, 200, 200);
        under = box(u"under", 10, 10, 100, 100);
        over = box(u"over", 50, 50, 100, 100);
        panel->addChild(under);
        panel->addChild(over);
        stage->addChild(panel);
    }
    // Names the target at a stage position. The stage is recognised by its address, and a point
    // that meets nothing else is expected to land on it, so the result is dereferenced without a
    // null check.
    std::u16string hit(double x, double y) {
        InteractiveObject* t = stage->input().hitTarget(x, y);
        return t == stage.get() ? u"stage" : std::u16string(t->name().view());
    }
    Ref<Stage> stage;
    Ref<Sprite> panel, under, over;
};

TEST_F(HitTestTest, TargetRules) {
    struct Case {
        const char* what;
        // Runs after the rebuild. The lambdas capture this, so they change the current panel,
        // under and over, not those present when the table was made.
        std::function<void()> setup;
        double x, y;
        std::u16string want;
    };
    // The wanted names follow from the squares: (140, 140) is inside over, which ends at 150, but
    // past under, which ends at 110, so with over disabled only panel is left.
    const Case cases[] = {
        {"top child wins where they overlap", [] {}, 60, 60, u"over"},
        {"lower child outside the overlap", [] {}, 20, 20, u"under"},
        {"container's own graphics", [] {}, 180, 10, u"panel"},
        {"nothing: the stage", [] {}, 500, 500, u"stage"},
        {"alpha 0 still hits", [this] { over->setAlpha(0); }, 60, 60, u"over"},
        {"invisible does not", [this] { over->setVisible(false); }, 60, 60, u"under"},
        {"invisible container hides its children", [this] { panel->setVisible(false); }, 60, 60, u"stage"},
        {"mouse-disabled lets lower siblings through", [this] { over->setMouseEnabled(false); }, 60, 60, u"under"},
        {"mouse-disabled with nothing beneath goes to the container",
         [this] { over->setMouseEnabled(false); }, 140, 140, u"panel"},
        {"mouseChildren false: the container is the target",
         [this] { panel->setMouseChildren(false); }, 60, 60, u"panel"},
        {"mouseChildren false and disabled: passes to the stage",
         [this] { panel->setMouseChildren(false); panel->setMouseEnabled(false); }, 60, 60, u"stage"},
        {"a shape child makes its container the target",
         [this] {
             // Drawn at 300 to 310 inside over, which sits at 50, the shape covers 350 to 360 on
             // the stage. That is outside over's own square, so only the child can account for the
             // hit.
             auto sh = make<Shape>();
             sh->graphicsRef().beginFill(0);
             sh->graphicsRef().drawRect(300, 300, 10, 10);
             over->addChild(sh);
         },
         305 + 50, 305 + 50, u"over"},
        {"outside the scrollRect",
         [this] { panel->setScrollRect(make<Rectangle>(0, 0, 30, 30)); }, 60, 60, u"stage"},
        {"outside the mask",
         [this] {
             // The mask leaves over only the square from 50 to 55, so (100, 100) falls through to
             // under.
             auto m = box(u"m", 0, 0, 55, 55);
             stage->addChild(m);
             over->setMask(m);
         },
         100, 100, u"under"},
        {"the mask itself is never hit",
         [this] {
             auto m = box(u"m", 400, 400, 50, 50);
             stage->addChild(m);
             over->setMask(m);
         },
         410, 410, u"stage"},
    };
    for (const Case& c : cases) {
        // The reset must come before SetUp, which fetches the stage from getInstance; otherwise
        // masks and flags from the previous case would carry over.
        Singletons::reset();  // a fresh stage and tree per case
        SetUp();
        c.setup();
        EXPECT_EQ(hit(c.x, c.y), c.want) << c.what;
    }
}

TEST_F(HitTestTest, HitAreaReplacesTheSpritesShape) {
    auto area = box(u"area", 300, 300, 20, 20);
    // An invisible, mouse-disabled area still lends its shape. Its own position counts, so (305,
    // 305) hits under although it lies outside the squares of both under and panel.
    area->setVisible(false);
    area->setMouseEnabled(false);
    stage->addChild(area);
    under->setHitArea(area);
    EXPECT_EQ(hit(20, 20), u"panel");  // under's own graphics no longer count
    EXPECT_EQ(hit(305, 305), u"under");
}

TEST_F(HitTestTest, CirclesAreHitByShape) {
    auto dot = make<Sprite>();
    dot->setName(u"dot");
    dot->graphicsRef().beginFill(0);
    dot->graphicsRef().drawCircle(0, 0, 10);
    dot->setX(600);
    dot->setY(600);
    stage->addChild(dot);
    // Offset (5, 5) is about 7.1 from the centre, inside radius 10; (9, 9) is about 12.7 away but
    // still within the bounds. The last argument of hitTestPoint selects shape over bounds.
    EXPECT_EQ(hit(605, 605), u"dot");
    EXPECT_EQ(hit(609, 609), u"stage");  // inside the bounds, outside the circle
    EXPECT_TRUE(dot->hitTestPoint(609, 609, false));
    EXPECT_FALSE(dot->hitTestPoint(609, 609, true));
}

// A filled path is hit inside its outlines only (even-odd), its stroke by half its thickness; a
// path with only a line style by its bounds.
TEST_F(HitTestTest, PathsAreHitByTheirOutlines) {
    // Centre (20, 10), half-width 20, half-height 10. For (3, 3) the sum 17/20 + 7/10 is 1.55,
    // more than 1, so the point is in the bounds but outside the edges.
    auto diamond = [](Graphics& g) {
        g.moveTo(20, 0);
        g.lineTo(40, 10);
        g.lineTo(20, 20);
        g.lineTo(0, 10);
        g.lineTo(20, 0);
    };
    struct Case {
        const char* what;
        std::function<void(Graphics&)> draw;
        double x, y;
        bool hit;
    };
    // The curve peaks at y = 20 where x = 20, so (20, 18) is inside; at x = 3 it has only reached
    // about 5.6. A stroke of 4 extends 2 beyond the edge, enough for (20, -1).
    const Case cases[] = {
        {"a diamond at its centre", [&](Graphics& g) { g.beginFill(0); diamond(g); g.endFill(); }, 20, 10, true},
        {"a diamond's bounds corner", [&](Graphics& g) { g.beginFill(0); diamond(g); g.endFill(); }, 3, 3, false},
        {"a fill still open", [&](Graphics& g) { g.beginFill(0); diamond(g); }, 3, 3, false},
        {"an outline closed back to its start", [](Graphics& g) { g.beginFill(0); g.lineTo(40, 0); g.lineTo(0, 20); g.endFill(); }, 5, 5, true},
        {"the hole of a second outline",
         [&](Graphics& g) {
             g.beginFill(0);
             // Draws 0 to 40 by 0 to 20, then 10 to 30 by 5 to 15. The centre is inside both, an
             // even count, so it is a hole. Neither outline draws its last side; the fill closes
             // it.
             for (const double d : {0.0, 10.0}) {
                 g.moveTo(d, d / 2);
                 g.lineTo(40 - d, d / 2);
                 g.lineTo(40 - d, 20 - d / 2);
                 g.lineTo(d, 20 - d / 2);
             }
             g.endFill();
         },
         20, 10, false},
        {"a curve's bulge",
         [](Graphics& g) { g.beginFill(0); g.moveTo(0, 0); g.curveTo(20, 40, 40, 0); g.lineTo(0, 0); g.endFill(); }, 20, 18, true},
        {"outside a curve's bulge",
         [](Graphics& g) { g.beginFill(0); g.moveTo(0, 0); g.curveTo(20, 40, 40, 0); g.lineTo(0, 0); g.endFill(); }, 3, 18, false},
        {"just outside the fill, on its stroke",
         [&](Graphics& g) { g.lineStyle(4); g.beginFill(0); diamond(g); g.endFill(); }, 20, -1, true},
        {"a line-only path by its bounds", [&](Graphics& g) { g.lineStyle(1); diamond(g); }, 3, 3, true},
    };
    for (const Case& c : cases) {
        auto s = make<Sprite>();
        s->setName(u"path");
        c.draw(s->graphicsRef());
        s->setX(600);
        s->setY(600);
        stage->addChild(s);
        EXPECT_EQ(hit(600 + c.x, 600 + c.y), c.hit ? u"path" : u"stage") << c.what;
        // All cases share one tree, so a path left behind would catch later points that should
        // miss and reach the stage.
        stage->removeChild(s);
    }
}

TEST_F(HitTestTest, HitTestPointAndObject) {
    // Scaling keeps over's left edge at 50, so it now spans 50 to 250: 240 is in, 260 is out.
    over->setScaleX(2);
    EXPECT_TRUE(over->hitTestPoint(240, 60, true));
    EXPECT_FALSE(over->hitTestPoint(260, 60, true));
    EXPECT_TRUE(under->hitTestObject(over));
    auto far = box(u"far", 1000, 0, 10, 10);
    stage->addChild(far);
    EXPECT_FALSE(far->hitTestObject(over));
}

TEST_F(HitTestTest, SimpleButtonIsHitByItsHitState) {
    auto up = box(u"up", 0, 0, 50, 20);
    auto hitState = box(u"hitShape", 0, 0, 50, 20);
    auto b = make<SimpleButton>(up, box(u"overS", 0, 0, 50, 20), box(u"downS", 0, 0, 50, 20), hitState);
    b->setName(u"btn");
    b->setX(700);
    b->setY(10);
    stage->addChild(b);
    EXPECT_EQ(hit(710, 15), u"btn");
    EXPECT_DOUBLE_EQ(b->width(), 50);
    // The up state still covers the point but does not count: without a hit state the button
    // cannot be hit.
    b->setHitTestState(nullptr);
    EXPECT_EQ(hit(710, 15), u"stage");
}

}  // namespace
