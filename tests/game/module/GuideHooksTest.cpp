// The window bases' guide hooks and a feature tab's button hook, by their formulas: the close
// button's spot (10 left of it, at its vertical middle), a tab button's spot (7 right of its
// middle, on the tab bar's line), null for a tab the window does not have and for a window or
// panel without tabs, and a button pointed at from above (4 left of its middle, on its top
// edge); each converted to stage coordinates.
#include <gtest/gtest.h>

#include <functional>

#include "WindowFixture.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/display/GameSprite.h"
#include "game/module/SinglePanel.h"
#include "game/module/SinglePanel1.h"
#include "game/module/TabWindow.h"
#include "game/module/shipyard/shipbuilding/ShipBuildingTab.h"
#include "rt/InteractiveObject.h"
#include "rt/Point.h"
#include "rt/XML.h"

namespace tests {

class HookedWindow : public game::module::TabWindow {
    RT_CLASS(HookedWindow, game::module::TabWindow)
public:
    HookedWindow() : TabWindow(u"Fleet", u"", game::common::WindowName::FLEET_WINDOW) {
        using game::common::WindowName;
        for (const char16_t* name : {WindowName::FLEET_FORMATION_TAB, WindowName::FLEET_ENHANCE_TAB})
            addPanel(rt::make<game::display::GameSprite>(), name, name, name);
    }
    rt::Ref<game::components::TabButton> tab(const rt::String& name) const { return getTabBtnByName(name); }
};

}  // namespace tests

RT_DEFINE_CLASS(tests::HookedWindow, "tests.HookedWindow") {}

namespace {

using game::common::WindowName;
using game::module::IWindow;

class GuideHooksTest : public WindowFixture {};

struct Spot {
    double x, y;
};

void expectAt(const rt::Ref<rt::Point>& p, Spot want) {
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, want.x);
    EXPECT_EQ(p->y, want.y);
}

TEST_F(GuideHooksTest, TheCloseButtonsSpot) {
    struct Case {
        const char* what;
        std::function<rt::Ref<rt::DisplayObject>()> make;
    } cases[] = {
        {"a single window", [] { return rt::make<game::module::SingleWindow>(u"Harbour", u"", u"infoWindow"); }},
        {"a tab window", [] { return rt::make<tests::HookedWindow>(); }},
        {"a panel", [] { return rt::make<game::module::SinglePanel1>(u"Rename", u"renamePanel", 300, 200); }},
        {"an older panel", [] { return rt::make<game::module::SinglePanel>(u"Ship", u"shipDetailWindow"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto view = c.make();
        auto window = rt::as<IWindow>(view);
        ASSERT_TRUE(window);
        view->setX(0);
        view->setY(0);
        rt::Ref<rt::InteractiveObject> button;
        if (auto w = rt::as<game::module::SingleWindow>(view)) button = w->closeBtn();
        if (auto p = rt::as<game::module::PanelBase>(view)) button = p->closeBtn();
        ASSERT_TRUE(button);
        button->setX(500);
        button->setY(20);
        button->setHeight(40);
        ASSERT_EQ(button->height(), 40);
        expectAt(window->closeBtnPoint(), {490, 40});
        view->setX(30);
        view->setY(50);
        expectAt(window->closeBtnPoint(), {520, 90});
        if (!rt::as<tests::HookedWindow>(view)) {
            EXPECT_FALSE(window->getTabBtnPointByName(WindowName::FLEET_FORMATION_TAB)) << "no tabs, no tab point";
        }
    }
}

TEST_F(GuideHooksTest, ATabButtonsSpotAndAMissingTab) {
    auto w = rt::make<tests::HookedWindow>();
    w->setX(0);
    w->setY(0);
    w->tabBtnBar()->setX(0);
    w->tabBtnBar()->setY(60);
    auto tab = w->tab(WindowName::FLEET_ENHANCE_TAB);
    ASSERT_TRUE(tab);
    tab->setX(100);
    tab->setWidth(100);  // wider than its caption (the tab's name, 89 px with its gutters)
    ASSERT_EQ(tab->width(), 100);
    expectAt(w->getTabBtnPointByName(WindowName::FLEET_ENHANCE_TAB), {157, 60});
    w->setX(10);
    w->setY(5);
    expectAt(w->getTabBtnPointByName(WindowName::FLEET_ENHANCE_TAB), {167, 65});
    EXPECT_FALSE(w->getTabBtnPointByName(WindowName::FLEET_EQUIPMENT_TAB)) << "a tab the window does not have";
    EXPECT_FALSE(w->getTabBtnPointByName(u""));
}

TEST_F(GuideHooksTest, AButtonPointedAtFromAbove) {
    game::common::Constants::UIC_SHIPYARD() = rt::XML::parse(
        uR"(<Shipyard><shipBuilding><button style="button1" name="buyBtn" property='{"x": 200, "y": 300}'/>
            </shipBuilding></Shipyard>)");
    auto tab = rt::make<game::module::shipyard::shipbuilding::ShipBuildingTab>();
    ASSERT_TRUE(tab->buyBtn);
    tab->buyBtn->setWidth(100);
    ASSERT_EQ(tab->buyBtn->width(), 100);
    expectAt(tab->getBuyBtnPoint(), {246, 300});
    tab->setX(100);
    tab->setY(50);
    expectAt(tab->getBuyBtnPoint(), {346, 350});
    game::common::Constants::UIC_SHIPYARD() = nullptr;
}

}  // namespace
