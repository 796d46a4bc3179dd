// The touch feedback through real input: the one clip restarts at every touch, also on an
// element that stops the event, and nothing is left on the stage once the manager has gone.
#include <gtest/gtest.h>

#include "game/app/ClickManager.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/Singletons.h"
#include "support/SourceDir.h"
#include "support/SymbolFixture.h"

namespace {

using game::app::ClickManager;

class ClickManagerTest : public SymbolFixture {
protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        defineFile(testsupport::bundledContent() / "AppMain.swf", "AppMain");
        root = rt::make<rt::Sprite>();
        stage()->addChild(root);
    }
    static const rt::Ref<rt::Stage>& stage() { return rt::Stage::getInstance(); }
    // A square button at (x, y) that stops every touch-down it gets.
    rt::Ref<rt::Sprite> stopper(double x, double y) {
        auto b = rt::make<rt::Sprite>();
        b->setName(u"stopper");
        auto& g = b->graphicsRef();
        g.beginFill(0, 1);
        g.drawRect(0, 0, 100, 100);
        g.endFill();
        b->setX(x);
        b->setY(y);
        b->addEventListener(rt::MouseEvent::MOUSE_DOWN, [](rt::Event& e) { e.stopImmediatePropagation(); });
        root->addChild(b);
        return b;
    }
    rt::Ref<rt::Sprite> root;
};

TEST_F(ClickManagerTest, EveryTouchRestartsTheOneClipAtThePoint) {
    const auto& manager = ClickManager::getInstance();
    manager->addClickMc(root);
    auto clip = manager->clickMc();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->currentFrame(), 15);
    EXPECT_FALSE(clip->mouseEnabled());
    stopper(200, 100);

    stage()->input().click(250, 150);  // on the element that stops the event
    EXPECT_EQ(clip->x(), 250);
    EXPECT_EQ(clip->y(), 150);
    EXPECT_EQ(clip->currentFrame(), 1);
    pulses(5);
    stage()->input().click(20, 30);  // during the run: again from frame 1, here
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->x(), 20);
    pulses(20);
    EXPECT_EQ(clip->currentFrame(), 15);

    // A second start keeps the one clip; on top of the stage it still follows the touches.
    manager->addClickMc(root);
    manager->addChild(stage());
    EXPECT_EQ(manager->clickMc(), clip);
    EXPECT_EQ(stage()->getChildAt(stage()->numChildren() - 1), clip);
    int clips = 0;
    for (int i = 0; i < root->numChildren(); ++i) clips += root->getChildAt(i) == clip;
    EXPECT_EQ(clips, 0);
    stage()->input().click(300, 40);
    EXPECT_EQ(clip->x(), 300);
}

TEST_F(ClickManagerTest, GoneWhileRegisteredLeavesNothingBehind) {
    ClickManager::getInstance()->addClickMc(root);
    auto clip = ClickManager::getInstance()->clickMc();
    EXPECT_TRUE(stage()->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
    rt::Ref<rt::Stage> keep = stage();
    rt::Ref<rt::Sprite> keepRoot = root;
    rt::Singletons::reset();  // the manager goes; the stage and the root are still held here
    EXPECT_FALSE(keep->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
    EXPECT_FALSE(clip->parent());
    keep->input().click(10, 10);
    EXPECT_EQ(clip->currentFrame(), 15);
}

TEST_F(ClickManagerTest, OffTheStageTheClipListensToNothing) {
    ClickManager::getInstance()->addClickMc(root);
    stage()->removeChild(root);
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
    stage()->addChild(root);
    EXPECT_TRUE(stage()->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
}

}  // namespace
