// The content scroll bar through clicks on its arrows, the wheel and drags of its thumb: the
// measures of a hand-over, line steps to the end and back, drags clamped at both ends,
// setSpriteInitY, content that fits, the division guards (line height 0, no room to travel),
// the hover flag, a bar gone while it drags, create()'s stand-in when the skin is missing, and
// the bundled skin laid out along the list it scrolls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/common/Constants.h"
#include "game/components/MyScrollBar.h"
#include "game/utils/SystemManager.h"
#include "rt/Error.h"
#include "rt/Graphics.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Rectangle.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/UiFixture.h"

using game::common::Constants;
using game::components::MyScrollBar;
using game::utils::SystemManager;

namespace {

// The tests build a bar on a small skin with round sizes, so that the expected positions can be
// worked out by hand, and then act on it through the input driver. The bar takes the content over
// as its child and moves it against a fixed mask, so a test reads the scroll position from
// content->y(), which runs from 0 down to a negative end.
class MyScrollBarTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Up 10 high at 0; the track starts 5 below it, so with a visible height of 100 the
        // arrows stand 120 apart. The thumb's room reaches past the down arrow's top, so the
        // arrows lie over the thumb's ends, where a tap on an arrow lands.
        defineSymbols(R"([{"name": "sb.Skin", "kind": "MovieClip", "bounds": [0, 0, 10, 10], "children": [
                            {"name": "BG", "type": "MovieClip", "bounds": [0, 0, 10, 100]},
                            {"name": "Bar", "type": "MovieClip", "bounds": [0, 0, 10, 30]},
                            {"name": "Up", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
                            {"name": "Down", "type": "MovieClip", "bounds": [0, 0, 10, 10]}]}])");
        layout("0", "-5");
        setStageSize(1000, 600);
    }
    // Replaces the shared GameUI document from which a bar takes its skin and measures, so it has
    // to be called before the bar is made.
    void layout(const char* bgHeight, const char* bgInstance) {
        Constants::UIC_GAME_UI() = rt::XML::parse(rt::String(u"<GameUI><scrollBar view=\"sb.Skin\" bgHeight=\"") +
                                                  rt::String::fromUtf8(bgHeight) + u"\" barInstance=\"0\" bgInstance=\"" +
                                                  rt::String::fromUtf8(bgInstance) + u"\"/></GameUI>");
    }
    // The filled rectangle gives the sprite a height to measure and an area for the pointer to
    // hit. It is 80 wide, which the expected x positions rely on.
    static rt::Ref<rt::Sprite> block(double h) {
        auto s = rt::make<rt::Sprite>();
        s->setName(u"content");
        s->graphics()->beginFill(0x336699, 1);
        s->graphics()->drawRect(0, 0, 80, h);
        s->graphics()->endFill();
        return s;
    }
    // A bar at (200, 100) scrolling content of that height in 100, handed over with setSource.
    rt::Ref<MyScrollBar> placed(double contentHeight, int lineHeight = 20) {
        auto bar = rt::make<MyScrollBar>();
        bar->setName(u"sb");
        bar->setX(200);
        bar->setY(100);
        ui->view3Layer->addChild(bar);
        // The visible height is set before the hand-over, because setSource works out the thumb
        // and the lowest content position from it.
        bar->setHeight(100, 20);
        content = block(contentHeight);
        bar->setSource(content, lineHeight);
        return bar;
    }
    void down(int n = 1) {
        // Clicks go to the arrow by its display path, so the path depends on the name "sb" and on
        // there being one such bar in the layer.
        for (int i = 0; i < n; ++i) input().clickOn(u"view3Layer.sb.scrollBar.Down");
    }
    void up(int n = 1) {
        for (int i = 0; i < n; ++i) input().clickOn(u"view3Layer.sb.scrollBar.Up");
    }
    // Held by the fixture as well as by the bar, so a test can still read it after the bar has
    // taken it. A test that wants it destroyed has to reset it here too.
    rt::Ref<rt::Sprite> content;
};

}  // namespace

TEST_F(MyScrollBarTest, AHandOverMeasuresTheRoomTheThumbAndTheLowestContentY) {
    auto bar = placed(300);
    EXPECT_TRUE(bar->scrollBar->visible());
    EXPECT_EQ(std::fabs(bar->up()->y() - bar->down()->y()), 120);
    EXPECT_EQ(bar->scrollBarMaxHeight(), 117);
    // The thumb takes the visible share of its room: 117 * 100 / 300 = 39.
    EXPECT_EQ(bar->bar()->height(), 39);
    EXPECT_EQ(bar->cmcNowY(), 0);
    // The visible height less the content's height: 100 - 300 = -200. At that y the content's
    // bottom edge meets the bottom of the visible part.
    EXPECT_EQ(bar->cmcMaxY(), -200);
    // The thumb rests 2 above the track's top, an offset that the later checks of its upper end
    // repeat.
    EXPECT_EQ(bar->barDefaultY(), bar->bg()->y() - 2);
    EXPECT_EQ(content->x(), -80) << "left of the skin";
    EXPECT_EQ(content->mask(), rt::Ref<rt::DisplayObject>(bar->getChildByName(u"bgShape")));
    EXPECT_EQ(bar->getChildAt(0)->name(), u"scrollBG");
    // The skin is the topmost child, above the content, so its arrows and thumb are not covered by
    // what they scroll.
    EXPECT_EQ(bar->getChildAt(bar->numChildren() - 1), bar->scrollBar);
    EXPECT_EQ(MyScrollBar::instance(), bar);
}

TEST_F(MyScrollBarTest, ArrowsAndTheWheelStepALineUntilTheEndsAndTheThumbGoesOnToItsEnd) {
    auto bar = placed(300);
    const double top = bar->bar()->y();
    down();
    // The thumb has 117 - 39 = 78 to travel and the content 200 / 20 = 10 lines to go, so a step
    // is 7.8, cut to 7 whole pixels.
    EXPECT_EQ(bar->bar()->y(), top + 7);
    EXPECT_EQ(content->y(), -20);
    down(9);
    EXPECT_EQ(content->y(), bar->cmcMaxY());
    EXPECT_EQ(bar->bar()->y(), top + 70);
    // Ten steps bring the content to its end but the thumb only to top + 70, because of the cut
    // pixels. Further clicks move the thumb alone: to top + 77, then to its limit at top + 80,
    // where it stays.
    down(3);
    EXPECT_EQ(content->y(), bar->cmcMaxY());
    const double end = bar->scrollBarMaxHeight() - bar->bar()->height() + bar->bg()->y();
    EXPECT_EQ(bar->bar()->y(), end) << "the thumb at the end of its room";

    up();
    EXPECT_EQ(content->y(), -180);
    EXPECT_EQ(bar->bar()->y(), end - 7);
    // The content covers x 120 to 200 on the stage and shows from y 100 to 200, so (150, 150) lies
    // over it. A wheel delta of 3 still moves a single line, from -180 to -160: its sign matters
    // here, not its size.
    input().wheel(150, 150, 3);  // over the content: up
    EXPECT_EQ(content->y(), -160);
    input().wheel(150, 150, -3);
    EXPECT_EQ(content->y(), -180);
    // Nine lines lead from -180 back to 0. The clicks beyond that check that neither the content
    // nor the thumb goes past its start.
    up(20);
    EXPECT_EQ(content->y(), 0);
    EXPECT_EQ(bar->bar()->y(), top);
}

TEST_F(MyScrollBarTest, DraggingTheThumbClampsAtTheTopAndPastTheEnd) {
    auto bar = placed(300);
    // Moves the thumb off its start first, so that the upward drag has a distance to cover before
    // it is clamped.
    down(3);
    const rt::Point at = bar->bar()->localToGlobal(rt::Point(5, 15));
    input().drag(at.x, at.y, at.x, 0);
    EXPECT_EQ(content->y(), bar->cmcNowY());
    EXPECT_EQ(bar->bar()->y(), bar->bg()->y() - 2);
    EXPECT_EQ(bar->bar()->x(), bar->bg()->x()) << "the thumb moves only along its track";

    // The grip point is worked out again because the first drag has moved the thumb.
    const rt::Point from = bar->bar()->localToGlobal(rt::Point(5, 15));
    input().drag(from.x, from.y, from.x, 590);  // released far below the bar
    EXPECT_EQ(content->y(), bar->cmcMaxY());
    EXPECT_EQ(bar->bar()->y(), bar->scrollBarMaxHeight() - bar->bar()->height() + bar->bg()->y());
    // The release happened far outside the bar, yet the drag has ended and the stage's move
    // listener is gone. Otherwise the thumb would go on following the pointer with the button up.
    EXPECT_FALSE(bar->bar()->isDragging());
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_MOVE));
}

// A list of 10,000 rows: its thumb is still tall enough to see and hold, a press at its centre
// takes it, and a drag carries the content to its end and back to its top.
TEST_F(MyScrollBarTest, ALongListsThumbCanBeSeenHeldAndDraggedToBothEnds) {
    // The content is 200,000 high, so the visible share alone would give a thumb of 117 * 100 /
    // 200000, about 0.06 of a pixel. The least height has to take over.
    auto bar = placed(10000 * 20);
    const auto& thumb = bar->bar();
    EXPECT_EQ(thumb->height(), MyScrollBar::LEAST_THUMB_HEIGHT);
    const rt::Rectangle track = bar->bg()->getBounds(stage().get());
    const rt::Rectangle held = thumb->getBounds(stage().get());
    EXPECT_TRUE(thumb->visible() && held.width > 0);
    // The tolerance of 2 allows for the thumb's resting place just above the track.
    EXPECT_GE(held.y, track.y - 2) << "within its track";
    EXPECT_LE(held.y + held.height, track.y + track.height + 2);
    const rt::Point centre(held.x + held.width / 2, held.y + held.height / 2);
    EXPECT_EQ(input().hitTarget(centre.x, centre.y), thumb.get()) << "the finger at its centre lands on it";

    input().drag(centre.x, centre.y, centre.x, 590);
    EXPECT_EQ(content->y(), bar->cmcMaxY()) << "the last row";
    EXPECT_EQ(thumb->y(), bar->scrollBarMaxHeight() - thumb->height() + bar->bg()->y()) << "the thumb at the track's end";
    // There the down arrow lies over the thumb's foot: the finger takes the part that shows.
    const rt::Rectangle atEnd = thumb->getBounds(stage().get());
    // The part that shows runs from the thumb's top to its foot or to the arrow's top, whichever
    // comes first. The next grip is taken in the middle of that part, since the thumb's own centre
    // could lie under the arrow.
    const double shows = std::min(atEnd.y + atEnd.height, bar->down()->getBounds(stage().get()).y) - atEnd.y;
    EXPECT_GE(shows, MyScrollBar::LEAST_THUMB_HEIGHT / 2);
    const rt::Point end(atEnd.x + atEnd.width / 2, atEnd.y + shows / 2);
    EXPECT_EQ(input().hitTarget(end.x, end.y), thumb.get());
    input().drag(end.x, end.y, end.x, 0);
    EXPECT_EQ(content->y(), bar->cmcNowY()) << "the first row";
    EXPECT_EQ(thumb->y(), bar->bg()->y() - 2);
}

TEST_F(MyScrollBarTest, SetSpriteInitYClampsAndDoesNothingWhileHidden) {
    auto bar = placed(300);
    bar->setSpriteInitY(-100);
    EXPECT_EQ(content->y(), -100);
    // Half of the content's 200 is scrolled, so the thumb stands half of its 78 down: 100 * 78 /
    // 200 = 39. Unlike an arrow step, this position is set in proportion and not by adding whole
    // steps.
    EXPECT_DOUBLE_EQ(bar->bar()->y(), bar->barDefaultY() + 100.0 * 78 / 200);
    // Out of range in both directions: a positive y is brought back to 0, and -900 to the lowest
    // position, -200.
    bar->setSpriteInitY(50);
    EXPECT_EQ(content->y(), 0);
    bar->setSpriteInitY(-900);
    EXPECT_EQ(content->y(), -200);
    // Back to the start, so that setMaxY has to move the content for the next check to hold.
    bar->setSpriteInitY(0);
    bar->setMaxY();
    EXPECT_EQ(content->y(), -200);
    // After clear() the bar counts as hidden, so the following call must leave the content at -200
    // although -50 lies within the range.
    bar->clear();
    bar->setSpriteInitY(-50);
    EXPECT_EQ(content->y(), -200);
}

TEST_F(MyScrollBarTest, ContentThatFitsHidesTheSkinAndArrowsAndWheelDoNothing) {
    // The content's 80 is less than the visible 100, so there is nothing to scroll.
    auto bar = placed(80);
    EXPECT_FALSE(bar->scrollBar->visible());
    // The mask is fitted to the content even without a visible skin; a mask of the wrong width
    // would cut content that fits.
    EXPECT_EQ(bar->getChildByName(u"bgShape")->width(), content->width());
    input().wheel(150, 130, -3);
    bar->scrollBar->setVisible(true);  // shown by an owner: the arrows still do nothing
    down();
    up();
    EXPECT_EQ(content->y(), 0);
}

TEST_F(MyScrollBarTest, SourceKeepsTheContentWhereItWasOnTheScreen) {
    auto bar = rt::make<MyScrollBar>();
    bar->setX(200);
    bar->setY(100);
    ui->view3Layer->addChild(bar);
    bar->setHeight(100, 20);
    content = block(300);
    content->setX(150);
    content->setY(120);
    ui->view3Layer->addChild(content);
    // Unlike setSource, which places the content beside the skin, source() keeps its place on the
    // screen. The content at (150, 120) in a bar at (200, 100) becomes (-50, 20).
    bar->source(content);
    EXPECT_EQ(content->parent(), rt::Ref<rt::DisplayObjectContainer>(bar));
    EXPECT_EQ(content->x(), -50);
    EXPECT_EQ(content->y(), 20);
    EXPECT_TRUE(bar->scrollBar->visible()) << "measured before the mask cuts it";
    // The start position counts towards the end: the content begins at 20 and has 300 - 100 = 200
    // to go, so it ends at -180.
    EXPECT_EQ(bar->cmcMaxY(), 20 - 200);
    content->setY(-60);
    content->graphics()->beginFill(0x336699, 1);
    content->graphics()->drawRect(0, 0, 80, 500);  // the content grew meanwhile
    content->graphics()->endFill();
    // The same content is handed over again after scrolling to -60 and growing to 500. It returns
    // to its first y of 20, not to where it was scrolled, and the distance becomes 500 - 100 =
    // 400.
    bar->source(content);  // again: back where it was handed over
    EXPECT_EQ(content->y(), 20);
    EXPECT_EQ(bar->cmcMaxY(), 20 - 400) << "measured whole, not cut by the mask it already wears";
    auto next = block(400);
    next->setX(210);
    next->setY(130);
    ui->view3Layer->addChild(next);
    bar->source(next);  // another content: the mask goes to it
    EXPECT_EQ(next->mask(), rt::Ref<rt::DisplayObject>(bar->getChildByName(u"bgShape")));
    // The mask moves to the new content's place in the bar: (210, 130) less the bar's (200, 100)
    // is (10, 30).
    EXPECT_EQ(bar->getChildByName(u"bgShape")->x(), 10);
    EXPECT_EQ(bar->getChildByName(u"bgShape")->y(), 30);
}

TEST_F(MyScrollBarTest, ALineHeightOfZeroAndNoRoomToTravelStayFinite) {
    auto bar = placed(300, 0);
    EXPECT_EQ(bar->cmcMaxY(), -200);
    down();
    // With a line height of 0 the number of lines cannot be found by division. The step falls back
    // to one pixel, so the arrows still work.
    EXPECT_EQ(content->y(), -1) << "one pixel a step";
    EXPECT_TRUE(std::isfinite(bar->bar()->y()));
    // Takes the first bar out before the next one is placed. Both are named "sb", and the click
    // path has to lead to the second.
    ui->view3Layer->removeChildren();

    layout("100", "5");  // the arrows on top of each other: the room is negative
    auto tight = placed(300);
    EXPECT_LE(tight->scrollBarMaxHeight(), 0);
    // With no room for the thumb, a set position, the arrows, the wheel and a drag must each leave
    // the content at its start and the thumb at its rest.
    tight->setSpriteInitY(-50);
    down(2);
    input().wheel(150, 150, -3);
    EXPECT_EQ(content->y(), tight->cmcNowY());
    EXPECT_EQ(tight->bar()->y(), tight->bg()->y() - 2);
    const rt::Point at = tight->bar()->localToGlobal(rt::Point(5, 0));
    input().drag(at.x, at.y, at.x, 400);
    EXPECT_EQ(content->y(), tight->cmcNowY());
    // Catches infinity and NaN alike, which a division by a room of zero could leave behind in a
    // position or in the thumb's height.
    for (double v : {tight->bar()->y(), tight->bar()->height(), content->y()}) EXPECT_TRUE(std::isfinite(v));
}

TEST_F(MyScrollBarTest, TheHoverFlagFollowsThePointerAndIsClearedWhenTheBarLeavesOrGoes) {
    auto bar = placed(300);
    EXPECT_FALSE(SystemManager::IS_IN_SCROLLBAR());
    input().moveOn(u"view3Layer.sb.scrollBar.BG");
    EXPECT_TRUE(SystemManager::IS_IN_SCROLLBAR());
    input().move(700, 500);
    EXPECT_FALSE(SystemManager::IS_IN_SCROLLBAR());

    // The pointer stays over the bar while the bar is removed, so the flag cannot depend on the
    // pointer moving away. It is shared through SystemManager and would outlast the bar.
    input().moveOn(u"view3Layer.sb.scrollBar.BG");
    ui->view3Layer->removeChild(bar);
    EXPECT_FALSE(SystemManager::IS_IN_SCROLLBAR()) << "otherwise the map's wheel zoom stays off";
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));

    ui->view3Layer->addChild(bar);
    input().moveOn(u"view3Layer.sb.scrollBar.BG");
    ui->view3Layer->removeChildren();
    // Here the last reference goes as well: the layer has let go of the bar, and now the test
    // does. The flag must be clear after the bar's destruction too.
    bar.reset();
    EXPECT_FALSE(SystemManager::IS_IN_SCROLLBAR());
}

TEST_F(MyScrollBarTest, ABarGoneDuringAThumbDragIsHarmless) {
    auto bar = placed(300);
    const rt::Point at = bar->bar()->localToGlobal(rt::Point(5, 15));
    // A press and a move without a release leave the drag open, so the bar goes while its stage
    // listeners are still in use.
    input().press(at.x, at.y);
    input().move(at.x, at.y + 20);
    EXPECT_TRUE(bar->bar()->isDragging());
    ui->view3Layer->removeChildren();
    bar.reset();
    // The content goes too, so the later move and release find neither the bar nor what it
    // scrolled.
    content.reset();
    input().move(at.x, at.y + 40);
    input().release(at.x, at.y + 40);
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_MOVE));
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));
    // instance() does not keep the bar alive: it is empty once the last reference has gone.
    EXPECT_FALSE(MyScrollBar::instance());
}

TEST_F(MyScrollBarTest, ADocumentWithoutTheScrollBarOrASkinWithoutItsPartsIsAnError) {
    Constants::UIC_GAME_UI() = rt::XML::parse(u"<GameUI/>");
    // The constructor throws when the document lacks the element, and below also when the skin has
    // Up but not the other parts. create() is the way to get a bar without an exception, as the
    // next test shows.
    EXPECT_THROW(rt::make<MyScrollBar>(), rt::Error);
    defineSymbols(R"([{"name": "sb.Half", "kind": "MovieClip", "children": [{"name": "Up", "type": "MovieClip"}]}])", "half");
    Constants::UIC_GAME_UI() = rt::XML::parse(u"<GameUI><scrollBar view=\"sb.Half\"/></GameUI>");
    EXPECT_THROW(rt::make<MyScrollBar>(), rt::Error);
}

TEST_F(MyScrollBarTest, CreateGivesTheSkinnedBarOrAnInvisibleStandInThatLeavesItsContentAlone) {
    // Kept in a variable through the loop, because instance() would be empty once this bar had
    // gone, and the check at the end of each case needs it to be found.
    auto skinned = MyScrollBar::create();
    EXPECT_FALSE(skinned->isStandIn());
    EXPECT_TRUE(skinned->scrollBar);
    EXPECT_EQ(MyScrollBar::instance(), skinned);

    struct Case {
        const char* what;
        const char16_t* document;
    };
    defineSymbols(R"([{"name": "sb.Half", "kind": "MovieClip", "children": [{"name": "Up", "type": "MovieClip"}]}])", "half");
    for (const Case& c : {Case{"no scrollBar element", u"<GameUI/>"},
                          Case{"a skin without its parts", u"<GameUI><scrollBar view=\"sb.Half\"/></GameUI>"}}) {
        SCOPED_TRACE(c.what);
        Constants::UIC_GAME_UI() = rt::XML::parse(c.document);
        // Taken before create(), so that only messages logged by this call can satisfy the check.
        const std::size_t logged = logs().size();
        auto bar = MyScrollBar::create();
        ASSERT_TRUE(bar);
        EXPECT_TRUE(bar->isStandIn());
        EXPECT_GT(logs().size(), logged) << "the missing skin is logged";
        EXPECT_FALSE(bar->visible());
        EXPECT_EQ(bar->numChildren(), 0);
        bar->setName(u"sb");
        bar->setX(200);
        bar->setY(100);
        ui->view3Layer->addChild(bar);
        content = block(300);
        content->setX(150);
        content->setY(120);
        ui->view3Layer->addChild(content);
        // Everything a view asks of its bar: the content stays where the view put it, whole.
        bar->setHeight(100, 20);
        bar->source(content);
        bar->setSource(content, 20);
        bar->setSpriteInitY(-50);
        bar->setMaxY();
        bar->clear();
        EXPECT_EQ(content->parent(), rt::Ref<rt::DisplayObjectContainer>(ui->view3Layer));
        EXPECT_EQ(content->x(), 150);
        EXPECT_EQ(content->y(), 120);
        EXPECT_FALSE(content->mask());
        EXPECT_EQ(bar->numChildren(), 0);
        EXPECT_FALSE(bar->displaySprite());
        // The content still covers (200, 150), as it spans x 150 to 230 from y 120 down, so a
        // wheel handler on it would be reached.
        input().wheel(200, 150, -3);
        EXPECT_EQ(content->y(), 120);
        EXPECT_EQ(MyScrollBar::instance(), skinned) << "a stand-in is no bar to find";
        // Clears the layer for the next case, which adds its own bar under the same name.
        ui->view3Layer->removeChildren();
    }
}

// The bundled skin and layout: the arrows end the list's visible height at its top and bottom,
// the track runs between them, the thumb travels within it, and a player's tap on the down arrow
// (at its point on the stage) scrolls the list.
TEST_F(MyScrollBarTest, TheBundledSkinEndsAtTheBottomOfTheListItScrolls) {
    defineContentLibrary("assets/swf/GameUIView.swf", "GameUIView");
    Constants::UIC_GAME_UI() =
        rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/GameUI.xml"));
    const rt::Ref<rt::Stage> on = stage();
    for (int visible : {170, 190, 550}) {
        SCOPED_TRACE(visible);
        auto bar = rt::make<MyScrollBar>();
        bar->setName(u"sb");
        bar->setX(300);
        bar->setY(40);
        ui->view3Layer->addChild(bar);
        bar->setHeight(visible, 20);
        // Three times the visible height, so the skin shows at each of the sizes and the content
        // has room to scroll.
        content = block(visible * 3);
        bar->setSource(content, 20);
        ASSERT_TRUE(bar->scrollBar->visible());
        // The parts have different parents, so their bounds are taken in stage coordinates to be
        // comparable. The mask shape stands for the visible list.
        const rt::Rectangle list = bar->getChildByName(u"bgShape")->getBounds(on.get());
        const rt::Rectangle up = bar->up()->getBounds(on.get()), down = bar->down()->getBounds(on.get());
        const rt::Rectangle track = bar->bg()->getBounds(on.get());
        // The bar stands at y 40, so a visible height of 170 has to end at 210.
        EXPECT_EQ(list.y + list.height, 40 + visible);
        EXPECT_EQ(down.y + down.height, list.y + list.height) << "the down arrow ends at the list's bottom";
        EXPECT_EQ(up.y, list.y);
        EXPECT_EQ(track.y, up.y + up.height) << "the track starts below the up arrow";
        // The track may run beneath the down arrow but not beyond its foot, so it leaves no gap
        // and nothing sticks out.
        EXPECT_GE(track.y + track.height, down.y) << "and runs to the down arrow";
        EXPECT_LE(track.y + track.height, down.y + down.height);
        const rt::Rectangle skin = bar->scrollBar->getBounds(on.get());
        EXPECT_EQ(skin.y + skin.height, list.y + list.height) << "nothing of the skin hangs below the list";

        // Clicks at a point rather than by path, so whatever lies on top there receives it. A
        // thumb or track covering the arrow would make this fail.
        input().click(down.x + down.width / 2, down.y + down.height / 2);
        EXPECT_EQ(content->y(), -20) << "the tap at the down arrow's point scrolls a line";
        // Sends the thumb to its lowest place, where it would stick out first if its room were too
        // long for the skin.
        bar->setMaxY();
        const rt::Rectangle thumb = bar->bar()->getBounds(on.get());
        EXPECT_GE(thumb.y, track.y - 2);
        EXPECT_LE(thumb.y + thumb.height, down.y + down.height) << "the thumb ends within the bar";
        ui->view3Layer->removeChildren();
    }
}
