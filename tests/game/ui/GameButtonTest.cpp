// The skin button wrapper: clicks routed while enabled, the grey filter while disabled, and its
// own tip on roll-over.
#include <gtest/gtest.h>

#include <vector>

#include "game/components/ToolTip.h"
#include "game/effects/ASStyle.h"
#include "game/ui/GameButton.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/Graphics.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Shape.h"
#include "support/UiFixture.h"

using game::ui::GameButton;

namespace {

class GameButtonTest : public UiFixture {
protected:
    // Puts a 60 by 20 button at (100, 100), so the tests' pointer position (110, 110) falls inside
    // it and (500, 500) well outside.
    rt::Ref<GameButton> placed() {
        // Called once per argument, so the four skin states do not share a shape.
        auto shape = [] {
            auto s = rt::make<rt::Shape>();
            s->graphics()->beginFill(0xFF0000);
            s->graphics()->drawRect(0, 0, 60, 20);
            s->graphics()->endFill();
            return s;
        };
        auto simple = rt::make<rt::SimpleButton>(shape(), shape(), shape(), shape());
        auto label = rt::make<game::display::GameTextField>();
        label->setText(u"Go");
        auto b = rt::make<GameButton>(simple, label);
        b->setX(100);
        b->setY(100);
        ui->view3Layer->addChild(b);
        return b;
    }
};

}  // namespace

TEST_F(GameButtonTest, ClicksReachTheLastListenerOnlyWhileEnabledAndDisabledIsGrey) {
    setStageSize(1000, 600);
    auto b = placed();
    std::vector<int> heard;
    b->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { heard.push_back(1); });
    // Replaces the first listener instead of joining it: one click yields {2}, not {1, 2}.
    b->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { heard.push_back(2); });
    input().click(110, 110);
    EXPECT_EQ(heard, std::vector<int>{2});

    b->setEnabled(false);
    EXPECT_FALSE(b->enabled());
    ASSERT_EQ(b->filterList().size(), 1u);
    auto grey = rt::as<rt::ColorMatrixFilter>(b->filterList()[0]);
    ASSERT_TRUE(grey);
    EXPECT_EQ(grey->values(), game::effects::ASStyle::GRAY_FILTER()->values());
    input().click(110, 110);
    EXPECT_EQ(heard, std::vector<int>{2});

    b->setEnabled(true);
    EXPECT_TRUE(b->filterList().empty());
    // The token matches neither function added above, yet it silences the button. The button is
    // enabled again and its filter gone, so the unchanged list comes from the removal.
    b->removeEventListener(rt::MouseEvent::CLICK, rt::ListenerId::token());
    input().click(110, 110);
    EXPECT_EQ(heard, std::vector<int>{2});
}

TEST_F(GameButtonTest, ItsTipShowsOnRollOver) {
    setStageSize(1000, 600);
    // The text, the tip style and the background symbol that the style names are registered before
    // the button gets its tip.
    setText("300100", "Speed up");
    setStyle("toolTip1", R"({"background": "TipSkin", "x": 4, "y": 4, "right": 4, "bottom": 4, "bgWidth": 16, "bgHeight": 16})");
    defineSymbols(R"([{"name": "TipSkin", "kind": "BitmapData", "size": [16, 16]}])");
    auto b = placed();
    b->setToolTipID(u"300100");
    EXPECT_EQ(b->toolTip(), u"Speed up");
    input().move(110, 110);
    // The tip needs time on the button before it shows, while moving off hides it with no time
    // passing.
    advance(1000);
    EXPECT_TRUE(game::components::ToolTip::isShow());
    input().move(500, 500);
    EXPECT_FALSE(game::components::ToolTip::isShow());
}
