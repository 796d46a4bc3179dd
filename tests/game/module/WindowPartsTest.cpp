// The close button a tip or box carries in the application build, asked for the same way in
// both builds: the application's own button on the tip, and on the web nothing the player sees.
#include <gtest/gtest.h>

#include "game/module/WindowParts.h"
#include "game/ui/Layout.h"
#include "rt/Event.h"
#include "rt/InputDriver.h"
#include "rt/InteractiveObject.h"
#include "rt/Sprite.h"
#include "support/UiFixture.h"

using game::module::WindowParts;

namespace {

class WindowPartsTest : public UiFixture {};

TEST_F(WindowPartsTest, TheAppCloseButtonIsTheApplicationsOwnAndOnTheWebNothingToSeeOrPress) {
    defineSymbols(R"([{"name": "CloseSkin", "kind": "SimpleButton", "bounds": [0, 0, 24, 24]}])");
    setStyle("appSingleWindow", R"({"closeBtn": {"view": "CloseSkin"}})");
    for (const bool isApp : {false, true}) {
        SCOPED_TRACE(isApp ? "application" : "web");
        if (isApp) app();
        else web();
        auto tip = rt::make<rt::Sprite>();
        ui->view3Layer->addChild(tip);
        int clicks = 0;
        const auto button = WindowParts::appCloseButton(40, 5, *tip, [&clicks](rt::Event&) { ++clicks; });
        ASSERT_TRUE(button);
        EXPECT_FALSE(button->visible()) << "hidden until the tip shows it";
        // What a tip does when it pops up: the button at its corner, shown, in front.
        button->setX(60);
        button->setVisible(true);
        if (const auto p = button->parent()) p->setChildIndex(button, p->numChildren() - 1);
        if (isApp) {
            EXPECT_EQ(button->parent().get(), tip.get());
            EXPECT_EQ(tip->getChildByName(u"closeBtn").get(), button.get());
            EXPECT_EQ(button->y(), 5);
            EXPECT_GT(tip->width(), 0);
            input().clickOn(*button);
            EXPECT_EQ(clicks, 1);
        } else {
            EXPECT_EQ(tip->numChildren(), 0) << "no close button on the web";
            EXPECT_FALSE(button->parent());
            EXPECT_TRUE(game::ui::Layout::isStandIn(button));
            EXPECT_EQ(tip->width(), 0);
            EXPECT_EQ(clicks, 0);
        }
        ui->view3Layer->removeChildren();
    }
}

}  // namespace
