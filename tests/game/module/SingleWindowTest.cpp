// The window bases in both builds: placement and re-centring, the title and the information
// text, tab switching with its information text and NPC visibility, reopening on a tab, the
// NPC figure's load, closing through the close button, and a window gone while it is open.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/WindowName.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/NpcContainer.h"
#include "game/module/TabWindow.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/InteractiveObject.h"
#include "rt/Graphics.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"
#include "support/TempDir.h"

using game::common::CommonNew;
using game::common::WindowName;
using game::display::GameSprite;
using game::module::SingleWindow;
using game::module::TabWindow;

namespace tests {

// A plain window whose information text the test sets.
class InfoWindow : public SingleWindow {
    // The using-declaration below makes the base's setInfoTextField public, so a test can call it
    // on the window.
    RT_CLASS(InfoWindow, SingleWindow)
public:
    explicit InfoWindow(const rt::String& npc = u"") : SingleWindow(u"Harbour", npc, u"infoWindow") {}
    using SingleWindow::setInfoTextField;
};

// Three tabs; the enhance tab hides the NPC figure.
class FleetWindow : public TabWindow {
    RT_CLASS(FleetWindow, TabWindow)
public:
    explicit FleetWindow(const rt::String& npc = u"") : TabWindow(u"Fleet", npc, WindowName::FLEET_WINDOW) {
        // The order here fixes the indexes used by the tests: 0 is formation, 1 enhance and 2
        // equipment. A tab added in front would shift them all.
        for (const char16_t* name : {WindowName::FLEET_FORMATION_TAB, WindowName::FLEET_ENHANCE_TAB,
                                     WindowName::FLEET_EQUIPMENT_TAB}) {
            auto panel = rt::make<GameSprite>();
            panels_.push_back(panel);
            // Label and information text are built from the tab's name, so a test can work out the
            // expected text from the name alone. The last argument is false for the enhance tab
            // only, which is what hides the figure there.
            addPanel(panel, name, rt::String(u"Label ") + name, rt::String(u"Info of ") + name,
                     rt::String(name) != WindowName::FLEET_ENHANCE_TAB);
        }
    }
    // The index is not checked; it must be 0 to 2.
    rt::Ref<GameSprite> tabPanel(int i) const { return panels_[i]; }
    rt::Ref<game::components::TabButton> tab(const rt::String& name) const { return getTabBtnByName(name); }
    using TabWindow::setInfoTextField;

private:
    // Keeps a reference to each panel, since one that is not selected is out of the window's stack
    // and could not be found there.
    std::vector<rt::Ref<GameSprite>> panels_;
};

}  // namespace tests

RT_DEFINE_CLASS(tests::InfoWindow, "tests.InfoWindow") {}
RT_DEFINE_CLASS(tests::FleetWindow, "tests.FleetWindow") {}

namespace {

using tests::FleetWindow;
using tests::InfoWindow;

const auto& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

class SingleWindowTest : public WindowFixture {
protected:
    // Opened on a tab as the UI manager does, its effects finished.
    rt::Ref<FleetWindow> opened(const rt::String& tab = WindowName::FLEET_FORMATION_TAB, const rt::String& npc = u"") {
        auto w = rt::make<FleetWindow>(npc);
        ui->openWindow(w, tab);
            advance(1000);
        return w;
    }
    // Goes through a real click, so the tab must be reachable at its place on the stage. The wait
    // lets the switch finish before the caller looks at the panels.
    void clickTab(const rt::Ref<FleetWindow>& w, const rt::String& name) {
        input().clickOn(*w->tab(name));
        advance(1000);
    }
};

}  // namespace

// The window is made but never opened, so the placement checked here is what the constructor alone
// arrives at.
TEST_F(SingleWindowTest, PlacedForTheStageInBothBuilds) {
    struct Case {
        bool app;
        double w, h;
    };
    // The two app sizes let a different side limit the scale. At 1136x640 the height does, 640/392
    // = 1.63 against 1136/677 = 1.68; at 960x640 the width does, 960/677 = 1.42, leaving the free
    // space above and below.
    for (const Case& c : {Case{false, 1000, 600}, Case{false, 1600, 900}, Case{false, 760, 500}, Case{true, 1136, 640},
                          Case{true, 960, 640}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.app ? " app" : " web"));
        // The build and the stage size are set before the window is made, because its constructor
        // already reads them.
        c.app ? app() : web();
        setStageSize(c.w, c.h);
        auto w = rt::make<InfoWindow>();
        // Taken from CommonNew and not from the case, so the formulas do not assume that the two
        // agree.
        const double W = CommonNew::gameStageWidth(), H = CommonNew::gameStageHeight();
        if (!c.app) {
            // The web window is 754 by 442 and is not scaled. For a game stage of 1000x600 that
            // gives x = 123 and y = 79.
            EXPECT_EQ(w->x(), (W - 754) / 2);
            EXPECT_EQ(w->y(), (H - 442) / 2);
            EXPECT_EQ(w->scaleX(), 1);
        } else {
            // The app frame of 677 by 392 grows by the smaller of the two ratios, so it fits
            // whole. Centring then has to use the scaled size, not the plain one.
            const double s = std::min(W / 677, H / 392);
            EXPECT_DOUBLE_EQ(w->scaleX(), s);
            EXPECT_DOUBLE_EQ(w->x(), (W - 677 * s) / 2);
            EXPECT_DOUBLE_EQ(w->y(), (H - 392 * s) / 2);
            EXPECT_FALSE(w->npcContainer()->visible());
            EXPECT_FALSE(w->infoTextField()->visible());
        }
        // The rest position is a whole number, so the fraction of a centred x is cut off.
        EXPECT_EQ(w->initX, static_cast<std::int32_t>(w->x())) << "the show effects use it";
    }
}

// The window listens for resizes from its construction on, not from its first showing. Otherwise a
// window made early would open at a place worked out for the old stage.
TEST_F(SingleWindowTest, AResizeReCentresAConstructedHiddenWindow) {
    auto w = rt::make<InfoWindow>();
    EXPECT_FALSE(w->isShow());
    setStageSize(1400, 800);
    EXPECT_EQ(w->x(), (CommonNew::gameStageWidth() - 754) / 2);
    EXPECT_EQ(w->y(), (CommonNew::gameStageHeight() - 442) / 2);
    // Checked with no time passing: the window's rest position follows the resize immediately,
    // where that of the panel bases comes half a second later.
    EXPECT_EQ(w->initY, static_cast<std::int32_t>(w->y()));
}

TEST_F(SingleWindowTest, TheTitleAndTheInformationTextAtItsLineHeight) {
    auto w = rt::make<InfoWindow>();
    ui->openWindow(w);
    advance(1000);
    auto title = rt::as<rt::TextField>(w->topTitle()->getChildByName(u"titleTxt"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), u"Harbour");
    EXPECT_FALSE(title->selectable());
    EXPECT_EQ(w->topTitle()->y(), 7);
    // The title is 300 wide and centred in the 754 of the web frame, so x is 227.
    EXPECT_EQ(w->topTitle()->x(), (754 - 300) / 2);
    struct Case {
        const char16_t* html;
        double y;
    };
    // More lines start higher, but not by a fixed step per line: one line sits at 300, two at 290,
    // and four at 280 rather than 270.
    for (const Case& c : {Case{u"one line", 300}, Case{u"one<br>two", 290}, Case{u"one<br>two<br>three<br>four", 280}}) {
        w->setInfoTextField(c.html);
        // Setting a text hides the field straight away, even when the previous case left it
        // visible. It comes back after 100 ms at its new height, and the steps of 99 and 1 pin
        // that delay exactly.
        EXPECT_FALSE(w->infoTextField()->visible());
        advance(99);
        EXPECT_FALSE(w->infoTextField()->visible());
        advance(1);
        EXPECT_TRUE(w->infoTextField()->visible());
        EXPECT_EQ(w->infoTextField()->y(), c.y) << rt::String(c.html).toUtf8();
    }
}

// Walks through all three tabs. Each switch must take the old panel out of the stack, put the new
// one in and change the text, the figure and the recorded tab name along with it.
TEST_F(SingleWindowTest, SwitchingTabsShowsTheirPanelsInformationAndFigure) {
    auto w = opened();
    EXPECT_EQ(w->panel(), w->tabPanel(0));
    EXPECT_EQ(w->tabPanel(0)->parent(), w->panels());
    EXPECT_TRUE(w->tabPanel(0)->isShow());
    EXPECT_FALSE(w->tabPanel(1)->parent()) << "a hidden panel is out of the stack";
    EXPECT_EQ(mainVO()->nowPanelName(), WindowName::FLEET_FORMATION_TAB);
    EXPECT_EQ(w->infoTextField()->text(), rt::String(u"Info of ") + WindowName::FLEET_FORMATION_TAB);
    EXPECT_TRUE(w->npcContainer()->visible());

    clickTab(w, WindowName::FLEET_ENHANCE_TAB);
    EXPECT_FALSE(w->tabPanel(0)->isShow());
    EXPECT_FALSE(w->tabPanel(0)->parent());
    EXPECT_EQ(w->panel(), w->tabPanel(1));
    EXPECT_TRUE(w->tabPanel(1)->isShow());
    EXPECT_EQ(w->infoTextField()->text(), rt::String(u"Info of ") + WindowName::FLEET_ENHANCE_TAB);
    EXPECT_FALSE(w->npcContainer()->visible()) << "this tab hides the figure";
    EXPECT_EQ(mainVO()->nowPanelName(), WindowName::FLEET_ENHANCE_TAB);
    // The tab's name is kept in three places: the current panel name, the current-window record
    // and the manager's list of open windows. A switch has to update all of them, or they would
    // disagree about which tab is open.
    auto record = mainVO()->nowWindow().as<rt::DynObject>();
    ASSERT_TRUE(record);
    EXPECT_EQ(rt::toString(record->get(u"panel")), WindowName::FLEET_ENHANCE_TAB);
    EXPECT_EQ(ui->openWindows.at(0).panelName, WindowName::FLEET_ENHANCE_TAB);

    clickTab(w, WindowName::FLEET_EQUIPMENT_TAB);
    // The figure returns after the enhance tab hid it, so its visibility is set on every switch
    // and not just switched off.
    EXPECT_TRUE(w->npcContainer()->visible());
    EXPECT_EQ(w->panelName(), u"") << "a tabbed window's panelName reads empty";
    // After startup: the background and the figure under the panels, the tab bar and the close
    // button above them.
    const auto at = [&](const rt::Ref<rt::DisplayObject>& d) { return w->getChildIndex(d); };
    // Asserted first because the child indexes below mean nothing for a background that is not
    // there.
    ASSERT_TRUE(w->getChildByName(u"background"));
    EXPECT_LT(at(w->getChildByName(u"background")), at(w->panels()));
    EXPECT_LT(at(w->npcContainer()), at(w->panels()));
    EXPECT_GT(at(w->tabBtnBar()), at(w->panels()));
    EXPECT_EQ(at(w->closeBtn()), w->numChildren() - 1);
}

// The test's own reference keeps the window alive across the close, so the second opening reuses
// the same object with the state its closing left behind.
TEST_F(SingleWindowTest, AfterHideAndShowTheOldTabShowsAgain) {
    auto w = opened(WindowName::FLEET_ENHANCE_TAB);
    ASSERT_EQ(w->panel(), w->tabPanel(1));
    EXPECT_TRUE(ui->closeWindow(w));
    advance(1000);
    // Closing drops both the shown panel and the bar's selection. Asking for the same tab again
    // therefore counts as a real change and shows its panel.
    EXPECT_FALSE(w->panel());
    EXPECT_FALSE(w->tabBtnBar()->selection());
    EXPECT_FALSE(w->tabPanel(1)->isShow());
    ui->openWindow(w, WindowName::FLEET_ENHANCE_TAB);
    advance(1000);
    EXPECT_EQ(w->panel(), w->tabPanel(1));
    EXPECT_TRUE(w->tabPanel(1)->isShow());
    EXPECT_EQ(w->tabPanel(1)->parent(), w->panels());
}

TEST_F(SingleWindowTest, ALockedTabOpensTheFirstOpenOne) {
    using game::module::feature::FeatureName;
    // Formation's feature is left out of the list, so the tab asked for in the next line is locked
    // and the window falls through to index 1.
    open({FeatureName::FLEET_UPGRADE, FeatureName::FLEET_EQUIP}, {});
    auto w = opened(WindowName::FLEET_FORMATION_TAB);
    EXPECT_EQ(w->panel(), w->tabPanel(1));
    // Index zero means the first tab by position, whether or not it is open.
    EXPECT_EQ(w->getIndexZeroTabName(), WindowName::FLEET_FORMATION_TAB);
    auto point = w->getTabBtnPointByName(WindowName::FLEET_ENHANCE_TAB);
    ASSERT_TRUE(point);
    auto tab = w->tab(WindowName::FLEET_ENHANCE_TAB);
    // The point is the middle of the tab's width, moved by the window's own position; its y is the
    // top of the tab bar. An unknown name gives no point at all, so callers have to check.
    EXPECT_EQ(point->x, w->x() + tab->x() + tab->width() / 2 + 7);
    EXPECT_EQ(point->y, w->y() + w->tabBtnBar()->y());
    EXPECT_FALSE(w->getTabBtnPointByName(u"noSuchTab"));
}

TEST_F(SingleWindowTest, TheFigureLoadsOnlyWithANameInTheWebBuild) {
    struct Case {
        bool app;
        const char16_t* npc;
        const char16_t* url;
    };
    // The url stays empty when either condition fails: no name in the web build, or a name in the
    // app build. With both met it is made from the name, in the portraits folder.
    for (const Case& c : {Case{false, u"", u""}, Case{true, u"npc_fleet", u""},
                          Case{false, u"npc_fleet", u"assets/img/portraits/npc_fleet.swf"}}) {
        SCOPED_TRACE(rt::String(c.npc).toUtf8() + (c.app ? " app" : " web"));
        c.app ? app() : web();
        auto w = rt::make<InfoWindow>(c.npc);
        ui->openWindow(w);
        advance(1000);
        EXPECT_EQ(w->npcContainer()->url(), c.url);
        ui->closeWindow(w);
        advance(1000);
    }
}

// A tab whose picture reaches over the frame (a ship drawn over the tab bar and the close
// button) takes none of their taps: the player switches tabs and closes the window, in both builds.
TEST_F(SingleWindowTest, ATabsPictureOverTheTabBarAndTheCloseButtonTakesNoneOfTheirTaps) {
    for (bool appBuild : {false, true}) {
        SCOPED_TRACE(appBuild ? "app" : "web");
        appBuild ? app() : web();
        auto w = rt::make<FleetWindow>();
        w->setName(u"fleetWindow");
        if (appBuild) w->closeBtn()->setX(644);  // inside the app frame, as the bundled app style puts it
        auto ship = rt::make<rt::Sprite>();
        ship->setName(u"shipImg");
        ship->graphics()->beginFill(0x336699, 1);
        // Covers x from -100 to 900 and y from -200 to 600 in the panel's own coordinates, enough
        // to lie over the tab bar and the close button in either build.
        ship->graphics()->drawRect(-100, -200, 1000, 800);
        ship->graphics()->endFill();
        // Put in the enhance panel, so it is on screen only while that tab is selected. This is
        // why the test goes back to the tab before it tries the close button.
        w->tabPanel(1)->addChild(ship);
        ui->openWindow(w, WindowName::FLEET_ENHANCE_TAB);
        advance(1000);
        ASSERT_EQ(w->panel(), w->tabPanel(1));
        // Clicking by path finds each target by the names along the display tree, so the window
        // has to be named first.
        const rt::String path = ui->name() + u".windowLayer.fleetWindow.";
        input().clickOn(path + u"tabBtnBar.btns." + WindowName::FLEET_FORMATION_TAB);
        advance(1000);
        EXPECT_EQ(w->panel(), w->tabPanel(0));
        clickTab(w, WindowName::FLEET_ENHANCE_TAB);
        input().clickOn(path + u"closeBtn");
        // The manager's list is empty as soon as the click is handled, but the window leaves its
        // layer only when the closing effect ends.
        EXPECT_TRUE(ui->openWindows.empty());
        advance(1000);
        EXPECT_FALSE(w->parent());
    }
}

TEST_F(SingleWindowTest, TheCloseButtonClosesThroughTheManager) {
    auto w = opened();
    w->setName(u"fleetWindow");
    ASSERT_EQ(ui->openWindows.size(), 1u);
    auto point = w->closeBtnPoint();
    // The expected point lies 710 right of and 20 below the window's corner.
    EXPECT_EQ(point->x, w->x() + 720 - 10);
    EXPECT_EQ(point->y, w->y() + 8 + 12);
    input().clickOn(ui->name() + u".windowLayer.fleetWindow.closeBtn");
    EXPECT_TRUE(ui->openWindows.empty());
    EXPECT_TRUE(mainVO()->nowWindow().isNullish());
    advance(1000);
    EXPECT_FALSE(w->isShow());
    EXPECT_FALSE(w->parent());
    EXPECT_FALSE(ui->closeWindow(w)) << "no longer open";
}

TEST_F(SingleWindowTest, AWindowGoneWhileOpenIsHarmless) {
    const auto portraits = appRoot() / "assets/img/portraits";
    // A figure with several frames is written to disk so that it really loads. Without it there
    // would be no target and no pending timer for the window to leave behind.
    testsupport::writeFileBytes(portraits / "npc_fleet.swf",
                                catalogue(R"([{"name": "npc.Fleet", "kind": "MovieClip", "frames": 8}])", "npc", "npc.Fleet"));
    std::weak_ptr<rt::Object> watch;
    {
        auto w = opened(WindowName::FLEET_FORMATION_TAB, u"npc_fleet");
        ASSERT_TRUE(runUntil([&] { return w->npcContainer()->loading() == 0; }));
        ASSERT_TRUE(w->npcContainer()->target());
        ASSERT_NE(w->npcContainer()->timeOut(), 0u);
        // Starts the delayed showing of the text as well, so the window closes with more than one
        // timer on its way.
        w->setInfoTextField(u"pending");
        watch = w.shared();
        ui->closeWindow(w);
        advance(400);  // the closing effect lets go of the window
        ASSERT_NE(w->npcContainer()->timeOut(), 0u) << "still pending as the window goes";
    }
    // The figure's timer is still pending here, so the expired pointer shows that it does not hold
    // on to the window.
    EXPECT_TRUE(watch.expired());
    // The resize and the long wait give every listener and timer left over a chance to run. The
    // check is that nothing fails, so there is no assertion.
    setStageSize(1200, 700);
    advance(20000);
}
