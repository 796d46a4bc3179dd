// The player info dialog: built from its layout element, closed as a window by the first stage
// press after it subscribed, and leaving no stage listener behind.
#include <gtest/gtest.h>

#include "game/common/Constants.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/PlayerInfoDialog.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/UiFixture.h"

using game::module::gameUI::PlayerInfoDialog;

namespace {

// Lays the dialog out with one picture, one fixed text and five named text fields. The tests then
// follow it from construction through a window's life: closeOnStagePress() starts listening to the
// stage, and a press or leaving the stage ends it.
class PlayerInfoDialogTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        defineSymbols(R"([{"name": "gameUI.view.positionView", "kind": "MovieClip", "frames": 3, "bounds": [0, 0, 80, 60]}])");
        setText("040501", "Level");
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><playerInfoDialog>
            <displayObject view="gameUI.view.positionView" name="cityPic" property='{"x": 10, "y": 10}'/>
            <staticText textID="040501" property='{"x": 100, "y": 30}'/>
            <text name="nameText" property='{"x": 100, "y": 10, "width": 120, "height": 20}'/>
            <text name="levelText" property='{"x": 150, "y": 30, "width": 60, "height": 20}'/>
            <text name="positionText" property='{"x": 100, "y": 50, "width": 120, "height": 20}'/>
            <text name="officerText" property='{"x": 100, "y": 70, "width": 120, "height": 20}'/>
            <text name="legionText" property='{"x": 100, "y": 90, "width": 120, "height": 20}'/>
            </playerInfoDialog></GameUI>)");
    }
};

TEST_F(PlayerInfoDialogTest, ItIsBuiltFromItsLayoutElement) {
    auto dialog = rt::make<PlayerInfoDialog>();
    EXPECT_EQ(dialog->name(), u"playerInfoDialog");
    ASSERT_TRUE(dialog->cityPic);
    EXPECT_EQ(dialog->cityPic->currentFrame(), 1);
    EXPECT_EQ(dialog->cityPic->parent().get(), dialog.get());
    // Pairs each field with the name it must have in the layout, so a field bound to the wrong
    // text would be caught.
    for (const auto& [field, name] : {std::pair{dialog->nameText, u"nameText"}, {dialog->levelText, u"levelText"},
                                      {dialog->positionText, u"positionText"}, {dialog->officerText, u"officerText"},
                                      {dialog->legionText, u"legionText"}}) {
        SCOPED_TRACE(rt::String(name).toUtf8());
        ASSERT_TRUE(field);
        EXPECT_EQ(field->name(), rt::String(name));
        EXPECT_EQ(field->parent().get(), dialog.get());
    }
    EXPECT_EQ(dialog->numChildren(), 7) << "the picture, the fixed text and the five texts";
}

TEST_F(PlayerInfoDialogTest, AStagePressClosesItOnlyOnceSubscribed) {
    // The stage may already have a press listener from elsewhere, so the end compares with this
    // state instead of expecting none.
    const bool stageListenedBefore = stage()->hasEventListener(rt::MouseEvent::MOUSE_DOWN);
    auto dialog = rt::make<PlayerInfoDialog>();
    ui->openWindow(dialog);
    advance(500);
    // A press alone must not close the window; listening starts with closeOnStagePress().
    input().click(5, 5);
    EXPECT_EQ(ui->openWindows.size(), 1u) << "not subscribed yet";

    dialog->closeOnStagePress();
    // The second call must add nothing that outlives the close: after one press the dialog is
    // unsubscribed and the stage is back to its earlier state.
    dialog->closeOnStagePress();
    EXPECT_TRUE(stage()->hasEventListener(rt::MouseEvent::MOUSE_DOWN));
    input().click(600, 400);
    advance(500);
    EXPECT_TRUE(ui->openWindows.empty()) << "closed as a window";
    EXPECT_FALSE(dialog->isSubscribed());
    EXPECT_EQ(stage()->hasEventListener(rt::MouseEvent::MOUSE_DOWN), stageListenedBefore);
}

TEST_F(PlayerInfoDialogTest, DestroyedWhileSubscribedItLeavesNoStageListener) {
    const bool stageListenedBefore = stage()->hasEventListener(rt::MouseEvent::MOUSE_DOWN);
    {
        // Held inside the block, so the test's own reference ends at the closing brace, after the
        // dialog has left the stage.
        auto dialog = rt::make<PlayerInfoDialog>();
        stage()->addChild(dialog);
        dialog->show();
        dialog->closeOnStagePress();
        ASSERT_TRUE(dialog->isSubscribed());
        // Leaving the stage ends the subscription by itself, before the dialog is destroyed.
        stage()->removeChild(dialog);
        EXPECT_FALSE(dialog->isSubscribed()) << "off the stage";
    }
    EXPECT_EQ(stage()->hasEventListener(rt::MouseEvent::MOUSE_DOWN), stageListenedBefore);
    // A press with the dialog gone; a listener left behind would be called here.
    input().click(10, 10);
    advance(500);
}

}  // namespace
