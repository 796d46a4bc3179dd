// The stage-covering blocker: its rectangle, its redraw on resize, its colour and its hold on
// the mouse; destroyed on and off the stage (run under the asan preset too).
#include <gtest/gtest.h>

#include "game/components/ModalTransparency.h"
#include "rt/Graphics.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "support/ManualClockFixture.h"
#include "support/UiFixture.h"

using game::components::ModalTransparency;

namespace {

// Each test puts a blocker on a layer, a sprite or the stage and reads the result back from the
// drawing commands it recorded, so no pixels are compared. The rectangle is in the blocker's own
// coordinates, which is why its owner's position shows up in it.
class ModalTransparencyTest : public UiFixture {
protected:
    struct Cover {
        double x, y, w, h;
        std::uint32_t color;
    };
    // Walks the recorded commands in order, so the last fill and the last rectangle win. A blocker
    // that has drawn nothing gives zeros throughout.
    static Cover cover(const ModalTransparency& m) {
        Cover c{0, 0, 0, 0, 0};
        for (const auto& cmd : m.graphics()->commands()) {
            if (cmd.op == rt::Graphics::Op::BeginFill) c.color = cmd.color;
            // The braces replace the whole struct, so the colour taken from the earlier BeginFill
            // has to be passed through, or it would be lost here.
            if (cmd.op == rt::Graphics::Op::DrawRect) c = {cmd.args[0], cmd.args[1], cmd.args[2], cmd.args[3], c.color};
        }
        return c;
    }
};

TEST_F(ModalTransparencyTest, CoversTheStageFromItsParentsOriginAndFollowsResizes) {
    setStageSize(960, 640);
    auto owner = rt::make<rt::Sprite>();
    owner->setX(100);
    owner->setY(50);
    ui->topLayer->addChild(owner);
    auto modal = rt::make<ModalTransparency>();
    owner->addChild(modal);
    auto c = cover(*modal);
    // The owner stands at (100, 50), so the rectangle has to start at (-100, -50) to reach the
    // stage's corner: 100 - 100 = 0 and 50 - 50 = 0.
    EXPECT_EQ(c.x, -100);
    EXPECT_EQ(c.y, -50);
    EXPECT_EQ(c.w, 960);
    EXPECT_EQ(c.h, 640);
    setStageSize(1136, 640);
    c = cover(*modal);
    EXPECT_EQ(c.w, 1136) << "redrawn without its owner";
    // One drawing records three commands. A redraw that appended to the first one would leave six,
    // and cover() would not notice because it reports the last rectangle.
    EXPECT_EQ(modal->graphics()->commands().size(), 3u) << "cleared first";
}

TEST_F(ModalTransparencyTest, AColourSetOffTheStageIsKeptForTheNextAdd) {
    auto modal = rt::make<ModalTransparency>();
    modal->color(0x112233);
    EXPECT_TRUE(modal->graphics()->commands().empty());
    ui->topLayer->addChild(modal);
    EXPECT_EQ(cover(*modal).color, 0x112233u);
    EXPECT_EQ(cover(*modal).w, stage()->stageWidth());
}

TEST_F(ModalTransparencyTest, NearlyInvisibleItStillTakesTheClick) {
    auto button = rt::make<rt::Sprite>();
    button->setName(u"button");
    button->graphics()->beginFill(0);
    button->graphics()->drawRect(0, 0, 100, 40);
    button->graphics()->endFill();
    ui->view3Layer->addChild(button);
    int clicks = 0;
    button->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
    input().click(50, 20);
    // Proves that the click reaches the button while nothing lies above it. Without this, a count
    // that stays at 1 after the second click would say nothing about the blocker.
    ASSERT_EQ(clicks, 1);
    auto modal = rt::make<ModalTransparency>();
    EXPECT_DOUBLE_EQ(modal->alpha(), 0.01);
    ui->topLayer->addChild(modal);
    input().click(50, 20);
    EXPECT_EQ(clicks, 1) << "the button's listener does not run";
}

TEST_F(ModalTransparencyTest, DestroyedAfterLeavingTheStageOrWithItsOwnerALaterResizeIsHarmless) {
    for (bool alone : {true, false}) {
        SCOPED_TRACE(alone ? "left the stage, then destroyed" : "destroyed with its owner, taken off the stage");
        auto owner = rt::make<rt::Sprite>();
        stage()->addChild(owner);
        auto modal = rt::make<ModalTransparency>();
        // A weak pointer watches the object without keeping it alive. If a stage listener still
        // held the blocker, it would not have expired once the test lets go.
        std::weak_ptr<rt::Object> gone = modal.shared();
        owner->addChild(modal);
        const double before = cover(*modal).w;
        if (alone) {
            owner->removeChild(modal);
            setStageSize(before + 10, 600);
            EXPECT_EQ(cover(*modal).w, before) << "no redraw off the stage";
        } else {
            // The blocker is still a child here, so it leaves the stage through its owner.
            // Dropping the owner then leaves the test's own reference to be released below.
            stage()->removeChild(owner);
            owner = nullptr;
        }
        modal = nullptr;
        EXPECT_TRUE(gone.expired());
        // The new width differs from the current one in both passes, so the size really changes. A
        // listener left behind would now run for a destroyed blocker.
        setStageSize(stage()->stageWidth() + 20, 480);
    }
}

TEST_F(ModalTransparencyTest, AddedAgainItListensAgain) {
    auto modal = rt::make<ModalTransparency>();
    ui->topLayer->addChild(modal);
    ui->topLayer->removeChild(modal);
    setStageSize(900, 500);
    EXPECT_NE(cover(*modal).w, 900) << "off the stage it does not redraw";
    ui->topLayer->addChild(modal);
    // Being added may already redraw at the current 900, so a further change of size is needed to
    // show that the listener is back.
    setStageSize(1100, 700);
    EXPECT_EQ(cover(*modal).w, 1100);
}

}  // namespace

namespace {

// On a bare stage (no fixture listeners), the blocker's own registration is visible.
class ModalTransparencyStageTest : public ManualClockFixture {};

TEST_F(ModalTransparencyStageTest, ItsResizeListenerStaysOnlyWhileItIsOnTheStage) {
    auto stage = rt::Stage::getInstance();
    // The stage starts without a resize listener, so the later answers of hasEventListener depend
    // on the blocker alone.
    ASSERT_FALSE(stage->hasEventListener(rt::Event::RESIZE));
    auto modal = rt::make<ModalTransparency>();
    stage->addChild(modal);
    EXPECT_TRUE(stage->hasEventListener(rt::Event::RESIZE));
    stage->removeChild(modal);
    EXPECT_FALSE(stage->hasEventListener(rt::Event::RESIZE)) << "removed on leaving the stage";
    stage->addChild(modal);
    EXPECT_TRUE(stage->hasEventListener(rt::Event::RESIZE)) << "added again with the next ADDED_TO_STAGE";
    stage->setStageSize(1136, 640);
    double w = 0;
    for (const auto& c : modal->graphics()->commands())
        if (c.op == rt::Graphics::Op::DrawRect) w = c.args[2];
    EXPECT_EQ(w, 1136);
}

}  // namespace
