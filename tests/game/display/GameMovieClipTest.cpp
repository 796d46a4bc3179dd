// The sprite-sheet clip (cells under a scroll rectangle, the timed run) and the bitmap-frame clip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/display/GameBitmapdataMovieClip.h"
#include "game/display/GameMovieClip.h"
#include "rt/Bitmap.h"
#include "rt/BitmapData.h"
#include "rt/Error.h"
#include "rt/Rectangle.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/SymbolFixture.h"

namespace {

using game::display::GameBitmapdataMovieClip;
using game::display::GameMovieClip;

// The sheets are sized against cells of 100 x 100: 400 x 200 gives four columns by two rows, 450 x
// 200 leaves half a column over, and 50 x 50 is smaller than one cell.
class GameMovieClipTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        defineSymbols(R"([
            {"name": "test.Sheet", "kind": "BitmapData", "size": [400, 200]},
            {"name": "test.WideSheet", "kind": "BitmapData", "size": [450, 200]},
            {"name": "test.SmallSheet", "kind": "BitmapData", "size": [50, 50]},
            {"name": "test.NoSheet", "kind": "MovieClip"}])");
    }
    static rt::Ref<GameMovieClip> sheet() { return rt::make<GameMovieClip>(u"test.Sheet", 100, 100); }
    // Tells which cell shows by where the sheet lies under the scroll rectangle. The sheet moves
    // left and up, so column c of row r, both counted from 0, reads as (-c * width, -r * height).
    static std::pair<double, double> cell(const rt::Ref<GameMovieClip>& clip) {
        return {clip->unitBitmap()->x(), clip->unitBitmap()->y()};
    }
    using Cell = std::pair<double, double>;
};

// Frames are whole columns times whole rows: 450 / 100 gives 4 and 200 / 100 gives 2, so 8 frames,
// while cells of 100 x 200 leave one row of 4. A class or size that yields no cell gives 0 frames,
// yet the scroll rectangle still has the requested size.
TEST_F(GameMovieClipTest, TheSheetGivesWholeCellsRowByRow) {
    struct Row {
        const char16_t* className;
        std::int32_t w, h, frames;
    } rows[] = {
        {u"test.Sheet", 100, 100, 8},
        {u"test.WideSheet", 100, 100, 8},  // the half column is ignored
        {u"test.Sheet", 100, 200, 4},
        {u"test.SmallSheet", 100, 100, 0},  // frames bigger than the sheet
        {u"test.NoSheet", 100, 100, 0},     // not a bitmap
        {u"test.Missing", 100, 100, 0},
        {u"test.Sheet", 0, 100, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(rt::String(row.className).toUtf8() + " " + std::to_string(row.w) + " x " + std::to_string(row.h));
        auto clip = rt::make<GameMovieClip>(row.className, row.w, row.h);
        EXPECT_EQ(clip->totalFrames(), row.frames);
        ASSERT_TRUE(clip->scrollRect());
        EXPECT_EQ(clip->scrollRect()->width, row.w);
        EXPECT_EQ(clip->scrollRect()->height, row.h);
        EXPECT_EQ(cell(clip), (Cell{0, 0}));
        EXPECT_FALSE(clip->mouseEnabled());
        EXPECT_FALSE(clip->mouseChildren());
    }
}

// Frames count from 1 along each row: frame 6 has index 5, column 1 of row 1, so the sheet moves
// to (-100, -100). Numbers below 1 become 1, and 99 becomes 8.
TEST_F(GameMovieClipTest, TheFrameNumberIsClampedAndShowsItsCellOnce) {
    auto clip = sheet();
    EXPECT_EQ(clip->unitBitmap()->bitmapData(), clip->bitmapData());
    EXPECT_EQ(clip->unitBitmap()->bitmapData()->width(), 400);
    struct Row {
        std::int32_t set, frame;
        Cell at;
    } rows[] = {{6, 6, {-100, -100}}, {0, 1, {0, 0}}, {99, 8, {-300, -100}}, {4, 4, {-300, 0}}, {-3, 1, {0, 0}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.set);
        clip->setCurrentFrame(row.set);
        EXPECT_EQ(clip->currentFrame(), row.frame);
        EXPECT_EQ(clip->frame(), row.frame);
        EXPECT_EQ(cell(clip), row.at);
    }
    const auto draws = clip->draws();
    // The loop ended on frame 1, so the first call is a real change and draws; the second asks for
    // the frame already shown and must not draw again.
    clip->setFrame(3);
    clip->setFrame(3);
    EXPECT_EQ(clip->draws(), draws + 1);
}

// The run's length is in seconds, spread over the frames: 2 s over 8 cells is 250 ms a tick. It
// starts from cell 0 whatever the current frame, so the first tick shows cell 1 and the eighth
// index 8, at (0, -200), below the 200-px sheet.
TEST_F(GameMovieClipTest, ATimedRunStepsEachCellThenCompletesAndLeavesTheClipEmpty) {
    auto clip = sheet();
    clip->setCurrentFrame(2);
    std::vector<std::vector<rt::Value>> calls;
    clip->playAction(2, [&](const std::vector<rt::Value>& p) { calls.push_back(p); }, {rt::Value(7), rt::Value(u"hit")});
    std::vector<Cell> shown;
    for (int tick = 1; tick <= 8; ++tick) {
        advance(249);
        EXPECT_EQ(shown.size(), static_cast<std::size_t>(tick - 1));
        advance(1);
        shown.push_back(cell(clip));
        EXPECT_EQ(calls.size(), tick == 8 ? 1u : 0u) << "tick " << tick;
    }
    EXPECT_EQ(shown, (std::vector<Cell>{{-100, 0}, {-200, 0}, {-300, 0}, {0, -100}, {-100, -100}, {-200, -100},
                                        {-300, -100}, {0, -200}}))
        << "the eighth tick moves past the last cell";
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].size(), 2u);
    EXPECT_EQ(rt::toNumber(calls[0][0]), 7);
    EXPECT_EQ(rt::toString(calls[0][1]), u"hit");
    EXPECT_EQ(clip->interval(), 0u);
    EXPECT_EQ(clip->currentFrame(), 2) << "the run leaves the frame number alone";
    // Time for four more ticks, had the timer not stopped.
    advance(1000);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(cell(clip), (Cell{0, -200}));

    // The next run starts from cell 0 again.
    clip->playAction(0.8);
    advance(100);
    EXPECT_EQ(cell(clip), (Cell{-100, 0}));
}

// A run started during another goes on from the cell reached, not from cell 0. After 500 ms two
// cells are done, so the second completion is due 6 x 250 = 1500 ms later, pinned by the steps of
// 1499 and 1. The replaced completion is dropped.
TEST_F(GameMovieClipTest, ASecondRunMidRunReplacesTheFirstAndCompletesOnce) {
    auto clip = sheet();
    int first = 0, second = 0;
    clip->playAction(2, [&](const auto&) { ++first; });
    advance(500);  // two cells on
    clip->playAction(2, [&](const auto&) { ++second; });
    advance(1499);
    EXPECT_EQ(second, 0);
    advance(1);
    EXPECT_EQ(second, 1) << "six cells to go at 250 ms";
    advance(5000);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// With no frames the completion runs inside playAction and no timer starts, so callers must be
// ready for it before the call returns. Clamping gives frame 0 here, not 1.
TEST_F(GameMovieClipTest, AClipWithoutFramesCompletesAtOnce) {
    auto clip = rt::make<GameMovieClip>(u"test.Missing", 100, 100);
    int calls = 0;
    clip->playAction(2, [&](const auto&) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clip->interval(), 0u);
    clip->playAction(2);  // no completion
    clip->setCurrentFrame(3);
    EXPECT_EQ(clip->currentFrame(), 0);
}

TEST_F(GameMovieClipTest, AClipLeavingTheStageOrDestroyedMidRunStopsQuietly) {
    auto parent = rt::make<rt::Sprite>();
    rt::Stage::getInstance()->addChild(parent);
    auto removed = sheet();
    parent->addChild(removed);
    int calls = 0;
    removed->playAction(2, [&](const auto&) { ++calls; });
    advance(250);
    parent->removeChild(removed);
    EXPECT_EQ(removed->interval(), 0u);

    auto destroyed = sheet();
    destroyed->playAction(2, [&](const auto&) { ++calls; });
    advance(250);
    // Drops the test's reference with seven ticks to go; the 3000 ms that follow outlast the rest
    // of either run.
    destroyed.reset();
    advance(3000);
    EXPECT_EQ(calls, 0);
}

TEST_F(GameMovieClipTest, ACompletionMayDropTheClip) {
    auto clip = sheet();
    int calls = 0;
    // The capture is by reference, so reset gives up the test's hold on the clip while its
    // completion is still running.
    clip->playAction(0.8, [&](const auto&) {
        ++calls;
        clip.reset();
    });
    advance(800);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(clip);
    advance(1000);
}

// Frame numbers count from 1 here too, so setFrame(2) shows frames[1], and 9 is clamped to 3.
TEST_F(GameMovieClipTest, ABitmapFrameClipIsSetByItsOwner) {
    std::vector<rt::Ref<rt::BitmapData>> frames;
    for (int i = 0; i < 3; ++i) frames.push_back(rt::make<rt::BitmapData>(10, 10));
    auto clip = rt::make<GameBitmapdataMovieClip>(frames);
    EXPECT_FALSE(clip->enabledTick());
    EXPECT_EQ(clip->frame(), 1);
    clip->setFrame(2);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(clip->bitmapData(), frames[1]);
    rt::Stage::getInstance()->addChild(clip);
    pulses(5);
    EXPECT_EQ(clip->frame(), 2) << "no ticking of its own";
    clip->setFrame(9);
    EXPECT_EQ(clip->frame(), 3);
    EXPECT_FALSE(clip->border);

    for (const auto& bad : {std::vector<rt::Ref<rt::BitmapData>>{}, std::vector<rt::Ref<rt::BitmapData>>{nullptr}})
        EXPECT_THROW(rt::make<GameBitmapdataMovieClip>(bad), rt::ArgumentError);
}

}  // namespace
