// The text link: its four formats through real pointer moves and presses, where a style's
// colours come from, who listens to the pointer, the disabled state and one CHANGE per format.
#include <gtest/gtest.h>

#include <memory>

#include "game/components/TextLink.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "support/UiFixture.h"

using game::components::TextLink;

namespace {

class TextLinkTest : public UiFixture {
protected:
    rt::Ref<TextLink> placed(rt::Ref<TextLink> link) {
        link->setText(u"A link");
        link->setX(100);
        link->setY(100);
        ui->view3Layer->addChild(link);
        link->addEventListener(rt::Event::CHANGE, [this](rt::Event&) { ++changes; });
        return link;
    }
    std::uint32_t shown(const rt::Ref<TextLink>& l) { return l->rt::TextField::textColor(); }
    int changes = 0;
};

}  // namespace

TEST_F(TextLinkTest, DefaultColoursFollowThePointer) {
    setStageSize(1000, 600);
    auto link = placed(rt::make<TextLink>());
    EXPECT_EQ(shown(link), 0x333333u);
    input().move(105, 105);
    EXPECT_EQ(shown(link), 0x000000u);
    input().press(105, 105);
    EXPECT_EQ(shown(link), 0x666666u);
    input().release(105, 105);  // released over it: over again
    EXPECT_EQ(shown(link), 0x000000u);
    input().press(105, 105);
    input().release(500, 500);  // released elsewhere: up
    EXPECT_EQ(shown(link), 0x333333u);
    link->setEnabled(false);
    EXPECT_EQ(shown(link), 0x999999u);
}

TEST_F(TextLinkTest, StyleColoursComeOnlyFromColorOrPerStateObjects) {
    struct Case {
        const char* name;
        const char* style;
        std::uint32_t up, over;
    };
    const Case cases[] = {
        {"color", R"({"color": 16711680})", 0xFF0000, 0xFF0000},
        {"color 0 is absent", R"({"color": 0})", 0, 0},
        {"per state", R"({"color": 255, "overStyle": {"color": 65280}})", 0x0000FF, 0x00FF00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStyle("link", c.style);
        auto link = rt::make<TextLink>(false, config->getStyle(u"link"));
        EXPECT_EQ(shown(link), c.up);
        link->mouseOver();
        EXPECT_EQ(shown(link), c.over);
    }
}

TEST_F(TextLinkTest, AWidthForcesItsOwnListenersAndOwnersDriveTheRest) {
    setStageSize(1000, 600);
    auto owned = placed(rt::make<TextLink>(false));
    input().move(105, 105);
    EXPECT_EQ(shown(owned), 0x333333u);  // the owner drives it
    owned->mouseDown();
    EXPECT_EQ(shown(owned), 0x666666u);
    ui->view3Layer->removeChild(owned);

    auto wide = placed(rt::make<TextLink>(false, rt::null, 120));
    EXPECT_TRUE(wide->isAddListener());
    input().move(500, 500);
    input().move(105, 105);
    EXPECT_EQ(shown(wide), 0x000000u);
}

TEST_F(TextLinkTest, DisabledIgnoresOwnerRequestsAndEachFormatIsOneChange) {
    auto link = placed(rt::make<TextLink>());
    changes = 0;
    link->mouseOver();
    EXPECT_EQ(changes, 1);
    link->setEnabled(false);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(link->mouseEnabled());
    link->mouseOver();
    link->mouseOut();
    link->mouseDown();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(shown(link), 0x999999u);
    link->setSize(20);  // re-applies the disabled format
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(link->size(), 20);
    EXPECT_EQ(shown(link), 0x999999u);
}

TEST_F(TextLinkTest, ALinkDestroyedWhilePressedLeavesNoStageListener) {
    setStageSize(1000, 600);
    auto link = placed(rt::make<TextLink>());
    input().press(105, 105);
    ASSERT_TRUE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));
    ui->view3Layer->removeChild(link);
    EXPECT_FALSE(stage()->hasEventListener(rt::MouseEvent::MOUSE_UP));
    input().press(105, 105);
    std::weak_ptr<TextLink> gone = link.shared();
    link = nullptr;
    input().move(300, 300);
    input().move(310, 300);
    EXPECT_TRUE(gone.expired());
    input().release(300, 300);
}

// A link given a wider box than its text (a layout's width) keeps that box through its pointer
// formats: a tap at the box's centre, past the text's end, presses the link and releases on it.
TEST_F(TextLinkTest, ATapInTheSetBoxPastTheTextClicksTheLink) {
    setStageSize(1000, 600);
    auto link = rt::make<TextLink>();
    link->setWidth(160);
    placed(link);
    ASSERT_EQ(link->width(), 160);
    int clicks = 0;
    link->addEventListener(rt::MouseEvent::CLICK, [&](rt::Event&) { ++clicks; });
    input().clickOn(*link);  // at x 180: the text "A link" ends well before
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(link->width(), 160) << "the pressed and the over format keep the box";
}
