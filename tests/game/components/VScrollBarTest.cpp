// The track scroll bar (and its configured form VScrollBar2) through real input: thumb to
// content, the wheel, the 5-pixel snaps by track clicks, the press-and-hold repeat on the
// clock, dragging, autoDisplay, size, and bars gone during a hold or a drag.
#include <gtest/gtest.h>

#include "game/components/Button.h"
#include "game/components/VScrollBar.h"
#include "game/ui/VScrollBar2.h"
#include "rt/Error.h"
#include "rt/Event.h"
#include "rt/Graphics.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/Timing.h"
#include "support/UiFixture.h"

using game::components::VScrollBar;

namespace {

// Drives scroll bars with simulated mouse input and a stepped clock, then checks where the thumb
// and the content end up. Each test builds its area and content from plain filled boxes on one
// layer and hands them to a bar through init, so every expected number follows from the box sizes.
// Input goes through stage coordinates, which makes the positions set up in the fixtures part of
// each test. The later tests drop bars in mid-gesture and then build one from symbols and a style
// instead of by hand.
rt::Ref<rt::Sprite> box(const char16_t* name, double w, double h) {
    auto s = rt::make<rt::Sprite>();
    s->setName(name);
    s->graphics()->beginFill(0x808080, 1);
    s->graphics()->drawRect(0, 0, w, h);
    s->graphics()->endFill();
    return s;
}

// With the content 600 high in an area of 200, 400 pixels scroll over a thumb travel of 200 - 40 =
// 160, so one pixel of thumb moves the content 2.5 pixels the other way. The expected values in
// the tests rest on this ratio.
class VScrollBarTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        setStageSize(1000, 600);
        stage()->setFrameRate(100);  // 10 ms frames, so the repeat times are exact
        // The area at (0, 0) in the layer, the bar at (300, 0): track 200, thumb 40, arrows
        // beside the track.
        area = box(u"area", 200, 200);
        ui->view3Layer->addChild(area);
        content = box(u"content", 200, 600);
        // Added after the area at the same place, so it lies on top and a wheel turn at (100, 100)
        // lands on it.
        ui->view3Layer->addChild(content);
        bar = rt::make<VScrollBar>();
        bar->setName(u"vbar");
        bar->setX(300);
        bar->track = box(u"track", 10, 200);
        bar->thumb = box(u"thumb", 10, 40);
        bar->arrowUp = box(u"arrowUp", 10, 10);
        bar->arrowUp->setX(20);
        bar->arrowDown = box(u"arrowDown", 10, 10);
        bar->arrowDown->setX(20);
        bar->arrowDown->setY(190);
        // The thumb goes in after the track so that it lies above it: a press where both overlap
        // reaches the thumb and starts a drag, not a track click.
        for (const auto& part : {rt::Ref<rt::DisplayObject>(bar->track), rt::Ref<rt::DisplayObject>(bar->thumb),
                                 bar->arrowUp, bar->arrowDown})
            bar->addChild(part);
        ui->view3Layer->addChild(bar);
        bar->init(content, area);
    }
    // 305 is the bar's x of 300 plus half the track's width of 10; the bar stands at y 0, so y is
    // also the place on the track. The arrows start at 320, out of the way.
    void clickTrack(double y) { input().click(305, y); }
    double thumbY() const { return bar->thumb->y(); }

    rt::Ref<rt::Sprite> area, content;
    rt::Ref<VScrollBar> bar;
};

}  // namespace

TEST_F(VScrollBarTest, TheThumbsPlaceOnTheTrackGivesTheContentsPlace) {
    clickTrack(120);  // the thumb's bottom to 120
    EXPECT_EQ(thumbY(), 80);
    EXPECT_EQ(content->y(), -200);
    clickTrack(199);  // within 5 pixels of the end: snapped
    EXPECT_EQ(thumbY(), 160);
    EXPECT_EQ(content->y(), -400);

    struct Case {
        double thumbAt, clickAt, thumbTo;
    };
    // Down: the bottom goes to the click, the last 5 pixels snap; up: the top, the first 5 snap.
    for (const Case& c : {Case{0, 195, 155}, Case{0, 196, 160}, Case{100, 6, 6}, Case{100, 4, 0}}) {
        // Only sets the starting place, so each case stands alone. The click must miss the thumb:
        // from 100 it covers 100 to 140, and a click at 6 lies above it.
        bar->thumb->setY(c.thumbAt);
        clickTrack(c.clickAt);
        EXPECT_EQ(thumbY(), c.thumbTo) << c.thumbAt << " -> click at " << c.clickAt;
    }
}

TEST_F(VScrollBarTest, TheWheelOnTheContentStepsTheThumbByLineScrollSize) {
    input().wheel(100, 100, -3);
    EXPECT_EQ(thumbY(), 6);  // its bottom to 0 + 40 + 6
    EXPECT_EQ(content->y(), -15);
    input().wheel(100, 100, 3);
    EXPECT_EQ(thumbY(), 0);
    EXPECT_EQ(content->y(), 0);
}

TEST_F(VScrollBarTest, HoldingAnArrowStepsAtOnceAfterTheDelayThenEveryIntervalUntilTheRelease) {
    // The clock has to start on a frame boundary, or the 490 and 10 ms steps below would not fall
    // just before and on the repeat.
    ASSERT_EQ(rt::getTimer() % 10, 0);
    input().pressOn(u"view3Layer.vbar.arrowDown");
    EXPECT_EQ(thumbY(), 6);
    advance(490);
    EXPECT_EQ(thumbY(), 6);
    advance(10);
    EXPECT_EQ(thumbY(), 12) << "the first repeat at 500 ms";
    advance(90);
    EXPECT_EQ(thumbY(), 12);
    advance(10);
    EXPECT_EQ(thumbY(), 18);
    advance(100);
    EXPECT_EQ(thumbY(), 24);
    input().release(700, 500);  // anywhere
    advance(500);
    EXPECT_EQ(thumbY(), 24);

    input().pressOn(u"view3Layer.vbar.arrowUp");
    EXPECT_EQ(thumbY(), 18);
    input().releaseOn(u"view3Layer.vbar.arrowUp");
}

TEST_F(VScrollBarTest, DraggingTheThumbMovesTheContentWithinTheTrack) {
    // The press at 20 grabs the thumb inside its 0 to 40, and moving 80 down puts it at 80. The
    // next drag starts at 100, inside its new 80 to 120, and runs far past the track to show the
    // stop at 160.
    input().drag(305, 20, 305, 100);
    EXPECT_EQ(thumbY(), 80);
    EXPECT_EQ(content->y(), -200);
    input().drag(305, 100, 305, 590);
    EXPECT_EQ(thumbY(), 160);
    EXPECT_EQ(content->y(), -400);
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_MOVE));
}

TEST_F(VScrollBarTest, ContentThatShrinksToFitHidesTheBarAndGoesBackToTheAreasY) {
    // Scrolls to -200 first, so that the return to the area's y is a real move.
    clickTrack(120);
    content->setHeight(150);
    bar->change();
    for (const auto& part : {rt::Ref<rt::DisplayObject>(bar->track), rt::Ref<rt::DisplayObject>(bar->thumb),
                             bar->arrowUp, bar->arrowDown})
        EXPECT_FALSE(part->visible()) << part->name().toUtf8();
    EXPECT_EQ(content->y(), area->y());
    EXPECT_EQ(thumbY(), bar->track->y());
    EXPECT_FALSE(content->hasEventListener(rt::MouseEvent::MOUSE_WHEEL));
    EXPECT_FALSE(bar->thumb->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
}

TEST_F(VScrollBarTest, AThumbAsTallAsTheTrackLeavesTheContentAtTheAreasY) {
    // Leaves the thumb no travel (200 - 200 = 0), so its place cannot be turned into a share of
    // the content's overflow.
    bar->thumb->setHeight(200);
    bar->change();
    input().wheel(100, 100, -3);
    EXPECT_EQ(content->y(), area->y());
}

TEST_F(VScrollBarTest, BarsGoneDuringAHoldOrADragAreHarmless) {
    input().pressOn(u"view3Layer.vbar.arrowDown");
    ui->view3Layer->removeChild(bar);  // leaving the stage ends the repeat
    advance(1000);
    EXPECT_EQ(thumbY(), 6);
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));
    input().release(10, 10);

    ui->view3Layer->addChild(bar);
    input().pressOn(u"view3Layer.vbar.arrowDown");
    ui->view3Layer->removeChild(bar);
    // Drops the fixture's own reference while the arrow is still held; thumbY() reads through bar
    // and must not be called after this.
    bar.reset();
    advance(1000);
    input().release(10, 10);

    auto other = rt::make<VScrollBar>();
    other->track = box(u"track", 10, 200);
    other->thumb = box(u"thumb", 10, 40);
    other->addChild(other->track);
    other->addChild(other->thumb);
    other->setName(u"other");
    ui->view3Layer->addChild(other);
    other->init(content, area);
    input().press(5, 20);
    input().move(5, 60);
    EXPECT_TRUE(other->thumb->isDragging());
    ui->view3Layer->removeChild(other);
    // Keeps the thumb alive past its bar, so its drag state can still be read.
    auto thumb = other->thumb;
    other.reset();
    EXPECT_FALSE(thumb->isDragging());
    input().move(5, 80);
    input().release(5, 80);
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_MOVE));
}

namespace {

class VScrollBar2Test : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        setStageSize(1000, 600);
        defineSymbols(R"([{"name": "vs.Track", "kind": "Sprite", "bounds": [0, 0, 10, 200]},
                          {"name": "vs.Thumb{Up,Over,Down}", "kind": "Sprite", "bounds": [0, 0, 10, 40]}])");
        setStyle("vScrollBar2", R"({"track": "vs.Track", "thumb": {"upSkin": "vs.ThumbUp", "overSkin": "vs.ThumbOver", "downSkin": "vs.ThumbDown"}})");
    }
};

}  // namespace

TEST_F(VScrollBar2Test, SizeShorterThanTheThumbsBottomMovesToTheEnd) {
    auto area = box(u"area", 200, 200);
    auto content = box(u"content", 200, 600);
    ui->view3Layer->addChild(area);
    ui->view3Layer->addChild(content);
    auto bar = rt::make<game::ui::VScrollBar2>();
    bar->setName(u"vbar2");
    bar->setX(300);
    ui->view3Layer->addChild(bar);
    EXPECT_TRUE(rt::as<game::components::Button>(bar->thumb));
    EXPECT_EQ(bar->track->name(), u"track");
    EXPECT_FALSE(bar->arrowUp);
    bar->init(content, area);
    input().click(305, 160);  // the thumb to 120
    EXPECT_EQ(bar->thumb->y(), 120);
    // The travel shrinks to 100 - 40 = 60, so the thumb at 120 is pulled back to 60.
    bar->size(100);  // the whole thumb below the new end
    EXPECT_EQ(bar->track->height(), 100);
    EXPECT_EQ(bar->thumb->y(), 60);
    EXPECT_EQ(content->y(), -400) << "at the end, not past it";
    bar->size(200);
    // Needed before the click at 80: the thumb still covers 60 to 100, and that click would land
    // on it instead of the track.
    input().click(305, 20);  // the thumb to the top
    input().click(305, 80);  // its bottom to 80
    EXPECT_EQ(bar->thumb->y(), 40);
    // The travel is now 70 - 40 = 30, less than the thumb's 40.
    bar->size(70);           // its bottom below the new end, its top above
    EXPECT_EQ(bar->thumb->y(), 30);
    EXPECT_EQ(content->y(), -400);
    bar->size(300);  // longer: stays
    EXPECT_EQ(bar->thumb->y(), 30);

    // Comes last because it replaces the style with one that has no track and no thumb skins;
    // making a bar from it must throw.
    setStyle("vScrollBar2", R"({"thumb": {}})");
    EXPECT_THROW(rt::make<game::ui::VScrollBar2>(), rt::Error);
}
