// The cell drag: the inclusive hit test, the first target hit, the click rule on the server
// clock, the cell following the pointer and going home in its tween, and a cell gone mid-drag.
#include <gtest/gtest.h>

#include <vector>

#include "game/utils/CellDrag.h"
#include "rt/InputDriver.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/UiFixture.h"

namespace {

using game::utils::CellDrag;

class CellDragTest : public UiFixture {
protected:
    rt::Ref<rt::Sprite> box(double x, double y, double w, double h) {
        auto s = rt::make<rt::Sprite>();
        s->graphics()->beginFill(0);
        s->graphics()->drawRect(0, 0, w, h);
        s->setX(x);
        s->setY(y);
        return s;
    }
};

TEST_F(CellDragTest, AHitIncludesTheRightAndBottomEdges) {
    auto slot = box(10, 20, 30, 40);
    const struct {
        double x, y;
        bool hit;
    } rows[] = {{10, 20, true}, {40, 60, true}, {25, 40, true}, {40.5, 60, false},
                {40, 60.5, false}, {9.9, 30, false}, {20, 19.9, false}};
    for (const auto& r : rows) EXPECT_EQ(CellDrag::hit(*slot, r.x, r.y), r.hit) << r.x << "," << r.y;
    std::vector<rt::Ref<rt::DisplayObject>> targets = {nullptr, box(0, 0, 10, 10), box(5, 5, 10, 10)};
    EXPECT_EQ(CellDrag::hitIndex(targets, 7, 7), 1) << "the first hit";
    EXPECT_EQ(CellDrag::hitIndex(targets, 15, 15), 2);
    EXPECT_EQ(CellDrag::hitIndex(targets, 16, 16), -1);
}

TEST_F(CellDragTest, TheCellFollowsThePointerAndAShortPressIsAClick) {
    auto& stage = *rt::Stage::getInstance();
    auto board = rt::make<rt::Sprite>();
    stage.addChild(board);
    auto cell = box(0, 0, 20, 20);
    board->addChild(cell);
    std::vector<rt::Ref<rt::DisplayObject>> slots = {box(100, 100, 40, 40), box(200, 100, 40, 40)};
    for (auto& s : slots) board->addChild(s);
    const struct {
        double pressMs;
        double dropX, dropY;
        std::int32_t target;
        bool click;
    } rows[] = {{250, 5, 5, -1, true}, {300, 5, 5, -1, false}, {100, 240, 140, 1, true}, {600, 120, 100, 0, false}};
    for (const auto& r : rows) {
        CellDrag drag;
        input().move(5, 5);
        drag.press(cell);
        EXPECT_EQ(drag.cell().get(), cell.get());
        input().move(r.dropX, r.dropY);
        advance(r.pressMs);
        const auto got = drag.release(*board, slots);
        EXPECT_EQ(got.target, r.target) << r.dropX << "," << r.dropY;
        EXPECT_EQ(got.click, r.click) << r.pressMs;
        EXPECT_FALSE(drag.cell());
        EXPECT_NEAR(cell->x(), r.dropX - 5, 0.01) << "it followed the pointer";
        bool home = false;
        CellDrag::returnHome(cell, 0, 0, [&] { home = true; });
        advance(CellDrag::RETURN_SECONDS * 1000 + 100);
        EXPECT_TRUE(home);
        EXPECT_EQ(cell->x(), 0);
        EXPECT_EQ(cell->y(), 0);
    }
}

TEST_F(CellDragTest, ACellGoneDuringTheDragIsHarmless) {
    auto& stage = *rt::Stage::getInstance();
    CellDrag drag;
    {
        auto cell = box(0, 0, 20, 20);
        stage.addChild(cell);
        drag.press(cell);
        stage.removeChild(cell);
    }
    input().move(30, 30);
    const auto got = drag.release(stage, {});
    EXPECT_EQ(got.target, -1);
    EXPECT_FALSE(drag.cell());
}

}  // namespace
