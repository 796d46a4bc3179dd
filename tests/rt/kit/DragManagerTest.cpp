// The kit's drag manager: a registered sprite follows a press-and-drag within its bounds, and
// nothing is left on the stage after the drag, an unregistration or the sprite's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Rectangle.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/kit/DragManager.h"
#include "support/ManualClockFixture.h"

using namespace rt;
using rt::kit::DragManager;

namespace {

// A map of 400 x 300 at (0, 0) under a stage of 200 x 100: its top-left corner may move
// between (-200, -200) and (0, 0).
class DragManagerTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        stage = Stage::getInstance();
        stage->setStageSize(200, 100);
        map = make<Sprite>();
        map->setName(u"map");
        map->graphicsRef().beginFill(0x336699);
        map->graphicsRef().drawRect(0, 0, 400, 300);
        stage->addChild(map);
    }
    InputDriver& in() { return stage->input(); }
    DragManager::Options logged() {
        DragManager::Options o;
        o.bounds = make<Rectangle>(-200, -200, 200, 200);
        o.onStart = [this] { log.push_back("start"); };
        o.onMove = [this] { log.push_back("move " + std::to_string(int(map->x())) + "," + std::to_string(int(map->y()))); };
        o.onStop = [this] { log.push_back("stop"); };
        return o;
    }
    bool stageListens() const {
        return stage->hasEventListener(MouseEvent::MOUSE_MOVE) || stage->hasEventListener(MouseEvent::MOUSE_UP);
    }

    Ref<Stage> stage;
    Ref<Sprite> map;
    std::vector<std::string> log;
};

TEST_F(DragManagerTest, PressOnTheSpriteDragsItWithinItsBoundsUntilTheRelease) {
    DragManager::register_(map, logged());
    EXPECT_TRUE(DragManager::isRegistered(*map));
    EXPECT_FALSE(stageListens());

    in().press(100, 50);
    EXPECT_TRUE(DragManager::isDragging(*map));
    EXPECT_TRUE(stageListens());
    in().move(60, 30);    // the offset to the pointer kept
    in().move(-500, 50);  // clamped on the left
    in().move(500, 500);  // and at (0, 0)
    in().release(500, 500);  // a move to the point first
    in().move(100, 50);      // no drag any more

    EXPECT_EQ(log, (std::vector<std::string>{"start", "move -40,-20", "move -200,0", "move 0,0", "move 0,0", "stop"}));
    EXPECT_DOUBLE_EQ(map->x(), 0);
    EXPECT_DOUBLE_EQ(map->y(), 0);
    EXPECT_FALSE(DragManager::isDragging(*map));
    EXPECT_FALSE(stageListens());
    EXPECT_TRUE(DragManager::isRegistered(*map));  // the next press drags again
    in().drag(100, 50, 90, 40, 1);
    EXPECT_DOUBLE_EQ(map->x(), -10);
}

TEST_F(DragManagerTest, ZeroSizedBoundsHoldTheSpriteInPlace) {
    DragManager::Options o;
    o.bounds = make<Rectangle>(-20, -30, 0, 0);
    DragManager::register_(map, o);
    in().drag(100, 50, 10, 10);
    EXPECT_DOUBLE_EQ(map->x(), -20);
    EXPECT_DOUBLE_EQ(map->y(), -30);
}

TEST_F(DragManagerTest, StopDragUnregisterAndRegisteringAgain) {
    DragManager::register_(map, logged());
    in().press(100, 50);
    DragManager::stopDrag(map);
    EXPECT_FALSE(DragManager::isDragging(*map));
    EXPECT_FALSE(stageListens());
    in().move(50, 50);
    EXPECT_DOUBLE_EQ(map->x(), 0);
    in().release(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "stop"}));

    // Registered again: one registration, the new options.
    log.clear();
    DragManager::register_(map, logged());
    DragManager::Options other;
    other.onStart = [this] { log.push_back("other"); };
    DragManager::register_(map, other);
    in().press(100, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"other"}));

    // Unregistered during a drag: it ends (no stop handler), and a press drags no more.
    DragManager::unregister(map);
    EXPECT_FALSE(DragManager::isRegistered(*map));
    EXPECT_FALSE(map->isDragging());
    EXPECT_FALSE(stageListens());
    in().release(100, 50);
    in().drag(100, 50, 50, 20);
    EXPECT_DOUBLE_EQ(map->x(), 0);
    EXPECT_FALSE(map->hasEventListener(MouseEvent::MOUSE_DOWN));
}

TEST_F(DragManagerTest, ASpriteDestroyedDuringADragLeavesNothingBehind) {
    DragManager::register_(map, logged());
    in().press(100, 50);
    in().move(90, 50);
    stage->removeChild(map);
    map = nullptr;
    EXPECT_FALSE(stageListens());
    in().move(10, 10);
    in().release(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "move -10,0"}));
    EXPECT_EQ(stage->dragSprite(), nullptr);
}

}  // namespace
