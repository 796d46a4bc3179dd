// The coverage mask of a shape and the sprite hit-testing through it: an L of two rectangles
// covers its two arms and not the corner its bounds hold; a bitmap's non-zero pixels; a mask
// sprite as a hitArea makes the input driver pick its owner only over the shape.
#include <gtest/gtest.h>

#include "rt/AlphaMask.h"
#include "rt/BitmapData.h"
#include "rt/Graphics.h"
#include "rt/InputDriver.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/ManualClockFixture.h"

namespace {

using namespace rt;

// An L: a bar (0..40, 0..10) and a post (0..10, 0..40).
Ref<Sprite> ell() {
    auto s = make<Sprite>();
    s->graphicsRef().beginFill(0xFF0000);
    s->graphicsRef().drawRect(0, 0, 40, 10);
    s->graphicsRef().drawRect(0, 0, 10, 40);
    return s;
}

TEST(AlphaMaskTest, AShapesMaskCoversItsShapeNotItsBounds) {
    auto shape = ell();
    const AlphaMask mask = AlphaMask::ofShape(*shape, Rectangle(0, 0, 40, 40));
    struct Case {
        double x, y;
        bool in;
    };
    for (const Case c : {Case{5, 5, true}, Case{35, 5, true}, Case{5, 35, true}, Case{30, 30, false},
                         Case{-1, 5, false}, Case{40, 5, false}, Case{39.9, 9.9, true}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(mask.contains(c.x, c.y), c.in);
    }
    EXPECT_EQ(mask.count(), 40u * 10 + 10 * 30);
    EXPECT_EQ(AlphaMask::ofShape(*shape, Rectangle(0, 0, 0, 0)).count(), 0u);
    EXPECT_FALSE(AlphaMask().contains(0, 0));
}

TEST(AlphaMaskTest, ABitmapsMaskKeepsItsNonZeroPixelsAtItsPlace) {
    BitmapData bitmap(4, 3, true, 0);
    bitmap.setPixel32(1, 1, 0x01000000);
    bitmap.setPixel32(3, 2, 0x00000001);  // no alpha, but not 0
    const AlphaMask mask = AlphaMask::ofBitmap(bitmap, 10, 20);
    EXPECT_TRUE(mask.contains(11.5, 21.5));
    EXPECT_TRUE(mask.contains(13, 22));
    EXPECT_FALSE(mask.contains(1, 1));
    EXPECT_FALSE(mask.contains(10, 20));
    EXPECT_EQ(mask.count(), 2u);
}

class AlphaMaskPickTest : public ManualClockFixture {};

TEST_F(AlphaMaskPickTest, AMaskSpriteAsHitAreaLimitsTheOwnerToTheShape) {
    auto stage = Stage::getInstance();
    auto owner = make<Sprite>();
    owner->setName(u"owner");
    owner->setX(100);
    owner->setY(50);
    auto picture = make<Sprite>();  // the owner's art fills its whole box
    picture->graphicsRef().beginFill(0xFF);
    picture->graphicsRef().drawRect(0, 0, 40, 40);
    owner->addChild(picture);
    owner->setMouseChildren(false);
    auto hit = make<AlphaMaskSprite>(AlphaMask::ofShape(*ell(), Rectangle(0, 0, 40, 40)));
    hit->setVisible(false);
    owner->addChild(hit);
    owner->setHitArea(hit);
    stage->addChild(owner);
    EXPECT_EQ(stage->input().hitTarget(105, 85), owner.get());
    EXPECT_EQ(stage->input().hitTarget(135, 55), owner.get());
    EXPECT_NE(stage->input().hitTarget(130, 80), owner.get()) << "inside the bounds, outside the shape";
    EXPECT_EQ(hit->getBounds(owner.get()).width, 40);
    stage->removeChild(owner);
}

}  // namespace
