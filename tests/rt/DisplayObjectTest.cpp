// The display list: membership and its events, bounds, scaling, masks, coordinates.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rt/Array.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/ColorTransform.h"
#include "rt/GlowFilter.h"
#include "rt/Shape.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/ManualClockFixture.h"

using namespace rt;

namespace {

// Checks the runtime's display tree by building small trees of sprites and comparing events,
// indices, sizes and coordinates with values worked out by hand. The box helper draws one w by h
// rectangle from the local origin and then moves the sprite, so its bounds in its parent are (x,
// y, w, h) until a test scales, rotates, masks or scrolls it. Recorder turns dispatches into an
// ordered text log, so a single comparison checks both who heard an event and when. Tests that
// need stage events or a root attach their tree to the object from Stage::getInstance().
Ref<Sprite> box(const char16_t* name, double x, double y, double w, double h) {
    auto s = make<Sprite>();
    s->setName(name);
    s->graphicsRef().beginFill(0xFF0000);
    s->graphicsRef().drawRect(0, 0, w, h);
    s->graphicsRef().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// Records "<event type>@<current target name>" for the listed types on each object.
struct Recorder {
    // One log is shared by every watched object, which is what makes the order between objects
    // visible. The listeners capture this Recorder by pointer, so it must stay in place and alive
    // while a watched object can still dispatch.
    std::vector<std::string> log;
    void watch(DisplayObject& d, std::initializer_list<const char16_t*> types) {
        for (const char16_t* t : types)
            d.addEventListener(t, [this](Event& e) {
                // The current target is the object whose listener is running, not the one the
                // event started from, so a bubbling event is logged under each watched object it
                // passes.
                auto* cur = e.currentTargetAs<DisplayObject>();
                log.push_back(e.type().toUtf8() + "@" + (cur ? cur->name().toUtf8() : "?"));
            });
    }
};

class DisplayTest : public ManualClockFixture {};

TEST_F(DisplayTest, AddingAChildAgainMovesItToTheTopWithoutEvents) {
    auto parent = make<Sprite>();
    auto a = box(u"a", 0, 0, 1, 1), b = box(u"b", 0, 0, 1, 1), c = box(u"c", 0, 0, 1, 1);
    parent->addChild(a);
    parent->addChild(b);
    parent->addChild(c);
    Recorder rec;
    rec.watch(*a, {Event::ADDED, Event::REMOVED});
    parent->addChild(a);
    // Taking a out of index 0 closes the gap, leaving b at 0 and c at 1, so a lands at 2 and the
    // count stays 3.
    EXPECT_EQ(parent->getChildIndex(a), 2);
    EXPECT_EQ(parent->getChildAt(0), b);
    EXPECT_TRUE(rec.log.empty());

    // From another container: removed there, added here.
    auto other = make<Sprite>();
    // No explicit removal comes first: addChild itself takes b out of parent, which keeps c and a.
    other->addChild(b);
    EXPECT_EQ(parent->numChildren(), 2);
    EXPECT_EQ(b->parent(), other);
    parent->addChildAt(b, 0);
    EXPECT_EQ(other->numChildren(), 0);
    EXPECT_EQ(parent->getChildIndex(b), 0);
}

TEST_F(DisplayTest, AddedBubblesAndStageEventsReachTheWholeSubtree) {
    auto stage = Stage::getInstance();
    auto root = box(u"root", 0, 0, 1, 1);
    stage->addChild(root);
    auto panel = box(u"panel", 0, 0, 1, 1);
    auto inner = box(u"inner", 0, 0, 1, 1);
    auto leaf = box(u"leaf", 0, 0, 1, 1);
    panel->addChild(inner);
    inner->addChild(leaf);

    Recorder rec;
    rec.watch(*root, {Event::ADDED});
    // The inner tree was joined before any listener existed, so the log starts empty and holds
    // only what the move of panel causes.
    for (DisplayObject* d : {panel.get(), inner.get(), leaf.get()})
        rec.watch(*d, {Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE});
    rec.watch(*panel, {Event::ADDED, Event::REMOVED});

    root->addChild(panel);
    // The added event finishes bubbling from panel to root before any stage event goes out. Stage
    // events then visit a parent before its children, and each object hears only its own.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"added@panel", "added@root", "addedToStage@panel",
                                                 "addedToStage@inner", "addedToStage@leaf"}));
    EXPECT_EQ(leaf->stage(), stage);
    EXPECT_EQ(leaf->root(), root);

    rec.log.clear();
    root->removeChild(panel);
    // The removed event comes before the stage events, which again run from parent to child. Root
    // listens only for ADDED here, so the log says nothing about removed reaching it.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"removed@panel", "removedFromStage@panel",
                                                 "removedFromStage@inner", "removedFromStage@leaf"}));
    EXPECT_EQ(leaf->stage(), nullptr);
    EXPECT_EQ(leaf->root(), nullptr);

    // Off-stage moves give no stage events.
    rec.log.clear();
    auto loose = make<Sprite>();
    // The stage listeners on panel, inner and leaf are still registered, so their absence from the
    // log shows that no such event was sent.
    loose->addChild(panel);
    EXPECT_EQ(rec.log, (std::vector<std::string>{"added@panel"}));
}

// Going on stage walks the children there were at the start (a few or many): one that a
// listener took out meanwhile is not put on stage, one it added gets its event once, from its
// own addition; a child whose last holder let it go stays alive while it is visited.
TEST_F(DisplayTest, StageListenersThatChangeTheListMeetTheChildrenOfTheStart) {
    for (int count : {3, 8, 9, 12}) {
        SCOPED_TRACE(count);
        auto stage = Stage::getInstance();
        auto panel = box(u"panel", 0, 0, 1, 1);
        std::vector<Ref<Sprite>> kids;
        for (int i = 0; i < count; ++i) {
            kids.push_back(box(u"k", 0, 0, 1, 1));
            kids.back()->setName(String::fromUtf8("k" + std::to_string(i)));
            panel->addChild(kids.back());
        }
        auto late = box(u"late", 0, 0, 1, 1);
        // A weak reference watches the last child without keeping it alive, so the check below can
        // tell whether the walk released it.
        std::weak_ptr<Object> lastGone = kids.back().shared();
        // Runs while panel's children are being visited. It detaches the last child and drops the
        // test's own reference to it, then adds a new child to a panel that is already on stage,
        // so late gets its event inside this call.
        kids.front()->addEventListener(Event::ADDED_TO_STAGE, [&](Event&) {
            panel->removeChild(kids.back());
            kids.pop_back();  // nothing else holds it now
            panel->addChild(late);
        });
        Recorder rec;
        for (const auto& k : kids) rec.watch(*k, {Event::ADDED_TO_STAGE});
        rec.watch(*late, {Event::ADDED_TO_STAGE});
        stage->addChild(panel);
        // The listener runs before the recorder on k0.
        std::vector<std::string> expected{"addedToStage@late", "addedToStage@k0"};
        // The range skips k0, which is already listed, and the last child, which was removed
        // before its turn. With count 3 only k1 is added, giving late, k0, k1.
        for (int i = 1; i < count - 1; ++i) expected.push_back("addedToStage@k" + std::to_string(i));
        EXPECT_EQ(rec.log, expected);
        EXPECT_TRUE(lastGone.expired());
        EXPECT_EQ(late->stage(), stage);
        // Empties the shared stage of this round's panel, so that the next count does not run with
        // earlier panels still attached.
        stage->removeChild(panel);
    }
}

TEST_F(DisplayTest, TheMainDocumentStaysRootWhenSomethingGoesBelowIt) {
    auto stage = Stage::getInstance();
    auto main = make<Sprite>();
    stage->addChild(main);
    auto background = make<Sprite>();
    // This pushes main to index 1. The root must therefore not be taken from whatever sits at
    // index 0, and background must not count as its own root although it is a direct child of the
    // stage.
    stage->addChildAt(background, 0);
    EXPECT_EQ(background->root(), main);
    EXPECT_EQ(stage->root(), stage);
}

TEST_F(DisplayTest, ContainerErrorsUseThePlatformTexts) {
    auto p = make<Sprite>();
    auto child = make<Sprite>();
    auto grandChild = make<Sprite>();
    p->addChild(child);
    child->addChild(grandChild);
    auto stranger = make<Sprite>();

    struct Case {
        const char* what;
        // The lambdas capture the local sprites by reference and work on one tree, p > child >
        // grandChild. Each operation must fail without changing it, or the later cases would start
        // from a different tree.
        std::function<void()> op;
        std::u16string message;
    };
    const std::u16string notChild = u"Error #2025: The supplied DisplayObject must be a child of the caller.";
    const std::u16string range = u"Error #2006: The supplied index is out of bounds.";
    std::vector<Case> cases = {
        {"removeChild of a stranger", [&] { p->removeChild(stranger); }, notChild},
        {"getChildIndex of a grandchild", [&] { p->getChildIndex(grandChild); }, notChild},
        {"setChildIndex of a stranger", [&] { p->setChildIndex(stranger, 0); }, notChild},
        {"removeChildAt past the end", [&] { p->removeChildAt(1); }, range},
        {"getChildAt negative", [&] { p->getChildAt(-1); }, range},
        {"addChildAt past the end", [&] { p->addChildAt(stranger, 2); }, range},
        {"removeChildren bad range", [&] { p->removeChildren(0, 5); }, range},
        {"add to itself", [&] { p->addChild(p); },
         u"Error #2024: An object cannot be added as a child of itself."},
        {"add to a descendant", [&] { grandChild->addChild(p); },
         u"Error #2150: An object cannot be added as a child to one of it's children (or children's children, etc.)."},
        {"add the stage", [&] { p->addChild(Stage::getInstance()); },
         u"Error #2071: The Stage class does not implement this property or method."},
    };
    for (const Case& c : cases) {
        try {
            c.op();
            // Reached only when the operation returned normally. An exception that is not an Error
            // escapes this handler and fails the test through the framework.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.message().view(), c.message) << c.what;
        }
    }
    // The table catches the common base class and compares texts only, so the concrete exception
    // types are checked separately here.
    EXPECT_THROW(p->removeChild(stranger), ArgumentError);
    EXPECT_THROW(p->removeChildAt(9), RangeError);
    // Nothing was changed by the failed calls.
    EXPECT_EQ(p->numChildren(), 1);
    EXPECT_EQ(child->numChildren(), 1);
    // An object on the stage is no stage: it moves.
    Stage::getInstance()->addChild(stranger);
    p->addChild(stranger);
    EXPECT_EQ(stranger->parent().get(), p.get());
}

TEST_F(DisplayTest, RemoveChildrenSwapAndByName) {
    auto p = make<Sprite>();
    for (const char16_t* n : {u"a", u"b", u"c", u"d"}) p->addChild(box(n, 0, 0, 1, 1));
    // The order goes from a b c d to d b c a, and swapping b with c then gives d c b a.
    p->swapChildrenAt(0, 3);
    EXPECT_EQ(p->getChildAt(0)->name(), String(u"d"));
    p->swapChildren(p->getChildByName(u"b"), p->getChildByName(u"c"));
    EXPECT_EQ(p->getChildIndex(p->getChildByName(u"c")), 1);
    EXPECT_EQ(p->getChildByName(u"zz"), nullptr);
    // Both ends are included: indices 1 and 2 hold c and b, which leaves d and a.
    p->removeChildren(1, 2);
    ASSERT_EQ(p->numChildren(), 2);
    EXPECT_EQ(p->getChildAt(1)->name(), String(u"a"));
    p->removeChildren();
    EXPECT_EQ(p->numChildren(), 0);
    p->removeChildren();  // empty: nothing to do
    EXPECT_TRUE(p->contains(p));
}

TEST_F(DisplayTest, BoundsCountInvisibleChildrenAndScale) {
    auto p = make<Sprite>();
    p->addChild(box(u"a", 10, 10, 100, 50));
    auto hidden = box(u"hidden", 200, 0, 20, 20);
    hidden->setVisible(false);
    p->addChild(hidden);
    // The children span x from 10 to 110 and from 200 to 220, so the union is 10..220, or 210
    // wide. Leaving out the hidden one would give 100.
    EXPECT_DOUBLE_EQ(p->width(), 210);
    EXPECT_DOUBLE_EQ(p->height(), 60);  // 0..60: the hidden box starts at the top

    p->setScaleX(-2);
    p->setX(500);
    // The local span 10..220 times -2 is -440..-20, and moving it by 500 gives 60..480. Mirroring
    // swaps the edges, so the left one comes from the local right edge.
    Rectangle b = p->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(b.x, 500 - 440);
    EXPECT_DOUBLE_EQ(b.width, 420);
    EXPECT_DOUBLE_EQ(p->width(), 420);

    // An alpha-0 fill counts (a layer sized by an invisible rectangle).
    auto layer = make<Sprite>();
    layer->graphicsRef().beginFill(0, 0);
    layer->graphicsRef().drawRect(0, 0, 800, 480);
    EXPECT_DOUBLE_EQ(layer->width(), 800);
}

TEST_F(DisplayTest, MasksClipAndScrollRectFixesTheSize) {
    auto p = make<Sprite>();
    p->addChild(box(u"content", 0, 0, 300, 300));
    auto m = box(u"mask", 50, 50, 100, 80);
    // The mask shares content's parent, so both use the same coordinates: 0..300 cut by 50..150
    // across and 50..130 down leaves 100 by 80.
    p->addChild(m);
    auto content = p->getChildByName(u"content");
    content->setMask(m);
    EXPECT_DOUBLE_EQ(content->width(), 100);
    EXPECT_DOUBLE_EQ(content->height(), 80);
    // Setting the mask also records the link in the other direction, from the mask to the object
    // it clips.
    EXPECT_EQ(m->maskedObject(), content.get());
    content->setMask(nullptr);
    EXPECT_DOUBLE_EQ(content->width(), 300);

    auto scroller = box(u"scroller", 0, 0, 1000, 1000);
    scroller->setScrollRect(make<Rectangle>(100, 200, 320, 240));
    EXPECT_DOUBLE_EQ(scroller->width(), 320);
    EXPECT_DOUBLE_EQ(scroller->height(), 240);
    // The scrolled content moves by the rectangle's origin.
    Point g = scroller->localToGlobal(Point(100, 200));
    EXPECT_DOUBLE_EQ(g.x, 0);
    EXPECT_DOUBLE_EQ(g.y, 0);
    // A copy comes back.
    scroller->scrollRect()->width = 5;
    EXPECT_DOUBLE_EQ(scroller->scrollRect()->width, 320);
}

TEST_F(DisplayTest, SettingWidthAndHeightRescales) {
    struct Case {
        double contentW, scaleX, setW, wantScaleX;
    };
    const Case cases[] = {
        {100, 1, 50, 0.5},
        {100, 2, 300, 3},
        {100, -1, 50, -0.5},  // the mirror stays
        {0, 1, 50, 1},        // nothing to scale: unchanged
    };
    for (const Case& c : cases) {
        auto s = make<Sprite>();
        if (c.contentW > 0) {
            s->graphicsRef().beginFill(0);
            s->graphicsRef().drawRect(0, 0, c.contentW, 10);
        }
        s->setScaleX(c.scaleX);
        // The new scale is the wanted width over the unscaled content width, with the old sign
        // kept: 300 / 100 is 3 whatever the earlier scale of 2. Empty content would mean dividing
        // by zero, so its scale is left alone.
        s->setWidth(c.setW);
        EXPECT_DOUBLE_EQ(s->scaleX(), c.wantScaleX) << c.contentW << " " << c.scaleX;
        if (c.contentW > 0) {
            EXPECT_DOUBLE_EQ(s->width(), c.setW);
        } else {
            EXPECT_DOUBLE_EQ(s->width(), 0);
        }
    }
    auto s = box(u"s", 0, 0, 10, 40);
    s->setHeight(10);
    EXPECT_DOUBLE_EQ(s->scaleY(), 0.25);
}

TEST_F(DisplayTest, RotationIsNormalisedAndRotatesBounds) {
    auto s = box(u"s", 0, 0, 100, 20);
    // Angles are brought back by whole turns: 270 - 360 is -90 and 540 - 360 is 180, which stays
    // positive.
    const std::pair<double, double> cases[] = {{270, -90}, {-270, 90}, {540, 180}, {45, 45}, {720, 0}};
    for (auto [in, want] : cases) {
        s->setRotation(in);
        EXPECT_DOUBLE_EQ(s->rotation(), want) << in;
    }
    s->setRotation(90);
    EXPECT_DOUBLE_EQ(s->width(), 20);
    EXPECT_DOUBLE_EQ(s->height(), 100);
}

TEST_F(DisplayTest, LocalToGlobalThroughNestedScales) {
    auto stage = Stage::getInstance();
    auto outer = box(u"outer", 100, 50, 10, 10);
    outer->setScaleX(2);
    outer->setScaleY(3);
    auto inner = box(u"inner", 10, 10, 10, 10);
    inner->setScaleX(0.5);
    inner->setScaleY(-1);
    outer->addChild(inner);
    stage->addChild(outer);

    Point g = inner->localToGlobal(Point(4, 2));
    // inner: (10 + 4*0.5, 10 - 2) = (12, 8); outer: (100 + 24, 50 + 24)
    EXPECT_DOUBLE_EQ(g.x, 124);
    EXPECT_DOUBLE_EQ(g.y, 74);
    // The way back undoes outer first: (24 / 2, 24 / 3) is (12, 8), then inner: (2 / 0.5, -2 / -1)
    // is (4, 2). The divisions may round, hence the tolerance.
    Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 4, 1e-9);
    EXPECT_NEAR(back.y, 2, 1e-9);

    // Measured in outer's space, so outer's own position and scale play no part. Inner spans x
    // 10..15, and its mirrored height runs from 10 up to 0, which makes 0 the top.
    Rectangle b = inner->getBounds(outer);
    EXPECT_DOUBLE_EQ(b.x, 10);
    EXPECT_DOUBLE_EQ(b.y, 0);
    EXPECT_DOUBLE_EQ(b.width, 5);
    EXPECT_DOUBLE_EQ(b.height, 10);
}

TEST_F(DisplayTest, GraphicsBoundsCountHalfTheLine) {
    auto s = make<Shape>();
    Graphics& g = s->graphicsRef();
    g.lineStyle(4, 0);
    g.drawRect(0, 0, 100, 50);
    // Passing the object itself gives bounds in its own coordinates. A line of 4 reaches 2 beyond
    // each edge, so x runs from -2 to 102.
    EXPECT_DOUBLE_EQ(s->getBounds(s.get()).x, -2);
    EXPECT_DOUBLE_EQ(s->width(), 104);
    // Clearing drops the line style with the shapes: the circle below ends at exactly 60, where a
    // remaining line of 4 would give 62.
    g.clear();
    EXPECT_DOUBLE_EQ(s->width(), 0);
    g.beginFill(0);
    g.drawCircle(50, 50, 10);
    g.moveTo(0, 0);
    // At the halfway point x is 2 * 0.5 * 0.5 * 100 = 50. Bounds taken from the control point
    // instead would put the right edge at 100.
    g.curveTo(100, 100, 0, 0);  // the curve reaches x = 50
    g.endFill();
    EXPECT_DOUBLE_EQ(s->getBounds(s.get()).right(), 60);
    EXPECT_DOUBLE_EQ(s->getBounds(s.get()).left(), 0);
    // The five are beginFill, drawCircle, moveTo, curveTo and endFill; the commands from before
    // the clear are gone.
    EXPECT_EQ(g.commands().size(), 5u);
}

TEST_F(DisplayTest, FiltersAreCopies) {
    auto s = make<Sprite>();
    auto glow = make<GlowFilter>(0xFCFF00, 1, 5, 5, 3);
    s->setFilters(make<Array>(std::vector<Value>{Value(glow)}));
    // The filter was copied when it was set, so this later change must not reach the sprite, which
    // keeps strength 3.
    glow->strength = 9;
    ASSERT_EQ(s->filterList().size(), 1u);
    EXPECT_DOUBLE_EQ(as<GlowFilter>(s->filterList()[0])->strength, 3);
    // Reading copies as well: changing blurX in the returned array leaves the stored 5 as it was.
    Ref<Array> got = s->filters();
    got->get(0).as<GlowFilter>()->blurX = 99;
    EXPECT_DOUBLE_EQ(as<GlowFilter>(s->filterList()[0])->blurX, 5);
    EXPECT_THROW(s->setFilters(make<Array>(std::vector<Value>{Value(1)})), ArgumentError);
    s->setFilters(nullptr);
    EXPECT_TRUE(s->filterList().empty());
}

TEST_F(DisplayTest, PropertiesByName) {
    auto s = box(u"s", 0, 0, 100, 100);
    setProperty(*s, u"x", Value(12));
    // Values given by name are converted to the property's type: this text becomes the number 0.5,
    // and the 0 given to visible becomes false.
    setProperty(*s, u"alpha", Value(u"0.5"));
    // Goes through the same rescaling as setWidth, so 50 over a content width of 100 shows up as
    // scaleX 0.5.
    setProperty(*s, u"width", Value(50));
    setProperty(*s, u"visible", Value(0));
    EXPECT_DOUBLE_EQ(s->x(), 12);
    EXPECT_DOUBLE_EQ(s->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(s->scaleX(), 0.5);
    EXPECT_FALSE(s->visible());
    EXPECT_DOUBLE_EQ(toNumber(getProperty(*s, u"height")), 100);
    EXPECT_NE(ClassRegistry::find(u"flash.display.Sprite"), nullptr);
    EXPECT_TRUE(is<Sprite>(ClassRegistry::create(u"flash.display.Sprite")));
    // Colour transform and alpha are one value.
    ColorTransform ct = s->colorTransform();
    EXPECT_DOUBLE_EQ(ct.alphaMultiplier, 0.5);
    ct.alphaMultiplier = 0.25;
    s->setColorTransform(ct);
    EXPECT_DOUBLE_EQ(s->alpha(), 0.25);
}

TEST_F(DisplayTest, BitmapDataPixelsAndDispose) {
    auto bd = make<BitmapData>(4, 3, true, 0x00000000);
    bd->fillRect(Rectangle(1, 1, 2, 2), 0xFF112233);
    EXPECT_EQ(bd->getPixel32(1, 1), 0xFF112233u);
    EXPECT_EQ(bd->getPixel(2, 2), 0x112233u);
    EXPECT_EQ(bd->getPixel32(0, 0), 0u);
    EXPECT_EQ(bd->getPixel32(99, 0), 0u);  // outside
    bd->setPixel32(3, 0, 0x80FFFFFF);
    auto opaque = make<BitmapData>(4, 3, false, 0);
    // The source area starts at column 2, so the half-transparent white pixel at (3, 0) lands at
    // (1, 0).
    opaque->copyPixels(*bd, Rectangle(2, 0, 2, 2), Point(0, 0));
    EXPECT_EQ(opaque->getPixel32(1, 0), 0xFFFFFFFFu);  // opaque keeps alpha FF
    // The clone must be taken before dispose, after which even reading the width throws; it owns
    // its pixels and outlives the original.
    auto copy = bd->clone();
    bd->dispose();
    EXPECT_EQ(copy->getPixel32(1, 1), 0xFF112233u);
    EXPECT_THROW(bd->getPixel32(0, 0), ArgumentError);
    EXPECT_THROW(bd->width(), ArgumentError);
    EXPECT_THROW(make<BitmapData>(0, 10), ArgumentError);
    EXPECT_THROW(make<BitmapData>(9000, 10), ArgumentError);

    // draw: a placeholder over the source's bounds.
    auto canvas = make<BitmapData>(10, 10, true, 0);
    auto s = box(u"s", 0, 0, 4, 2);
    // A pure move by (3, 3): the 4 by 2 box covers columns 3 to 6 and rows 3 to 4, so (6, 4) is
    // its last pixel and (7, 3) lies just outside.
    Matrix at(1, 0, 0, 1, 3, 3);
    canvas->draw(*s, &at);
    EXPECT_EQ(canvas->getPixel32(3, 3), BitmapData::kPlaceholderColor);
    EXPECT_EQ(canvas->getPixel32(6, 4), BitmapData::kPlaceholderColor);
    EXPECT_EQ(canvas->getPixel32(7, 3), 0u);
    auto bmp = make<Bitmap>(copy);
    EXPECT_DOUBLE_EQ(bmp->width(), 4);
}

}  // namespace
