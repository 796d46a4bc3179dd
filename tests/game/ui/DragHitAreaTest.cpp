// The drag area through real drags: the target follows from a press on the area to a release
// anywhere, and a release outside, leaving the stage or going away ends it with no stage
// listener left.
#include <gtest/gtest.h>

#include "game/ui/DragHitArea.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "support/UiFixture.h"

using game::ui::DragHitArea;

namespace {

class DragHitAreaTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        setStageSize(1000, 600);
        dialog = rt::make<rt::Sprite>();
        dialog->setName(u"dialog");
        dialog->setX(100);
        dialog->setY(100);
        ui->view3Layer->addChild(dialog);
        area = rt::make<DragHitArea>(dialog);
        area->setName(u"dragArea");
        area->setWidth(200);
        area->setHeight(20);
        dialog->addChild(area);
    }
    rt::Ref<rt::Sprite> dialog;
    rt::Ref<DragHitArea> area;
};

}  // namespace

TEST_F(DragHitAreaTest, TheTargetFollowsFromAPressOnTheAreaToAReleaseAnywhere) {
    EXPECT_DOUBLE_EQ(area->alpha(), 1);
    EXPECT_EQ(area->width(), 200);
    input().drag(110, 110, 410, 310);  // released far outside the dialog
    EXPECT_EQ(dialog->x(), 400);
    EXPECT_EQ(dialog->y(), 300);
    EXPECT_FALSE(dialog->isDragging());
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_MOVE));
    input().move(600, 500);
    EXPECT_EQ(dialog->x(), 400) << "no longer follows";

    input().move(200, 200);  // a press elsewhere on the dialog does not drag
    input().drag(600, 500, 700, 550);
    EXPECT_EQ(dialog->x(), 400);
}

TEST_F(DragHitAreaTest, LeavingTheStageOrGoingAwayEndsTheDrag) {
    input().press(110, 110);
    EXPECT_TRUE(dialog->isDragging());
    ui->view3Layer->removeChild(dialog);
    EXPECT_FALSE(dialog->isDragging());
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));
    input().release(300, 300);

    ui->view3Layer->addChild(dialog);
    input().press(dialog->x() + 10, dialog->y() + 10);
    EXPECT_TRUE(dialog->isDragging());
    dialog->removeChild(area);  // leaves the stage too
    area.reset();
    EXPECT_FALSE(dialog->isDragging());
    input().release(300, 300);
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));
}
