// Tab buttons and the tab bar through real pointer input: the titles, one selection and its
// events, opening by name around locked tabs, setClick against a click on a disabled tab, the
// pointer on selected and disabled tabs, the layout after a selection, removal of the selected
// tab, the acknowledgement of a newly opened tab, and a tab let go by its holder freed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/module/feature/FeatureFixture.h"
#include "game/common/WindowName.h"
#include "game/components/TabButton.h"
#include "game/components/TabButtonBar.h"
#include "game/module/feature/FeatureName.h"
#include "game/utils/debug/Debug.h"
#include "rt/Event.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"
#include "assets/Symbols.h"

using game::common::WindowName;
using game::components::TabButton;
using game::components::TabButtonBar;
using game::module::feature::FeatureManager;
using game::module::feature::FeatureName;

namespace {

const rt::String kFormation = WindowName::FLEET_FORMATION_TAB;
const rt::String kEnhance = WindowName::FLEET_ENHANCE_TAB;
const rt::String kEquipment = WindowName::FLEET_EQUIPMENT_TAB;

class TabButtonTest : public FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        defineSymbols(R"([
            {"name": "tab.{Up,Over,Down,Disabled,Selected}", "kind": "Sprite", "bounds": [0, 0, 80, 28]},
            {"name": "font.TableTitle$up", "kind": "MovieClip", "bounds": [0, 0, 60, 20],
             "children": [{"name": "titleTxt", "type": "TextField", "bounds": [0, 0, 60, 20]}]},
            {"name": "font.TableTitle$over", "kind": "MovieClip", "bounds": [0, 0, 60, 20],
             "children": [{"name": "titleTxt", "type": "TextField", "bounds": [0, 0, 60, 20]}]}])");
        setStyle("tab", R"({"upSkin": "tab.Up", "overSkin": "tab.Over", "downSkin": "tab.Down",
                            "disabledSkin": "tab.Disabled", "selectedSkin": "tab.Selected"})");
        setStageSize(1000, 600);
        freshBar();
    }
    void freshBar() {
        if (bar) screen->removeChild(bar);
        tabs.clear();
        barChanges = tabChanges = 0;
        game::utils::debug::Debug::clear();
        game::utils::debug::Debug::trace(u"earlier");
        bar = rt::make<TabButtonBar>();
        bar->setName(u"bar");
        bar->setX(100);
        bar->setY(100);
        screen->addChild(bar);
        bar->addEventListener(rt::Event::CHANGE, [this](rt::Event&) { ++barChanges; });
    }
    rt::Ref<TabButton> tab(const rt::String& name, const rt::String& label = u"Caption") {
        return rt::make<TabButton>(config->getStyle(u"tab"), u"", u"", u"", u"", u"", u"", name, label);
    }
    // Three tabs in the bar, laid out, every feature open.
    void threeTabs(const std::vector<int>& shows = {FeatureName::FLEET_FORMATION, FeatureName::FLEET_UPGRADE,
                                                    FeatureName::FLEET_EQUIP}) {
        open(shows, {});
        for (const auto& name : {kFormation, kEnhance, kEquipment}) {
            tabs.push_back(tab(name));
            bar->addTabButton(tabs.back());
            tabs.back()->addEventListener(rt::Event::CHANGE, [this](rt::Event&) { ++tabChanges; });
        }
        bar->sortTabBtn();
    }
    // The middle of a tab on the stage.
    void moveTo(int i) { input().move(100 + tabs[i]->x() + 40, 114); }
    rt::String selectedName() const { return bar->selection() ? bar->selection()->name() : rt::String(u"none"); }

    rt::Ref<TabButtonBar> bar;
    std::vector<rt::Ref<TabButton>> tabs;
    int barChanges = 0;
    int tabChanges = 0;
};

}  // namespace

TEST_F(TabButtonTest, ANewTabShowsItsUpTitleOnlyOnceAdded) {
    auto t = tab(kFormation, u"Formation");
    ASSERT_TRUE(t->titleUp() && t->titleOver());
    EXPECT_TRUE(t->titleUp()->visible());
    EXPECT_TRUE(t->titleOver()->visible()) << "both titles before a bar holds the tab";
    EXPECT_EQ(t->label(), u"") << "the caption lives in the titles";
    EXPECT_EQ(t->name(), kFormation);
    open({FeatureName::FLEET_FORMATION}, {});
    bar->addTabButton(t);
    EXPECT_TRUE(t->titleUp()->visible());
    EXPECT_FALSE(t->titleOver()->visible());
    EXPECT_EQ(t->bar(), bar);
    EXPECT_EQ(bar->numRadioButtons(), 1u);
    EXPECT_EQ(barChanges, 0);
}

TEST_F(TabButtonTest, OneSelectionAndSelectingTheSelectedTabDispatchesNothing) {
    threeTabs();
    input().clickOn(*tabs[1]);
    EXPECT_EQ(selectedName(), kEnhance);
    EXPECT_EQ(barChanges, 1);
    EXPECT_EQ(tabChanges, 1);
    EXPECT_TRUE(tabs[1]->titleOver()->visible());
    EXPECT_FALSE(tabs[1]->titleUp()->visible());
    input().clickOn(*tabs[1]);
    EXPECT_EQ(barChanges, 1) << "the selected tab again";
    EXPECT_EQ(tabChanges, 1);
    input().clickOn(*tabs[0]);
    EXPECT_EQ(selectedName(), kFormation);
    EXPECT_FALSE(tabs[1]->selected());
    EXPECT_EQ(tabs[1]->nowState(), tabs[1]->upState()) << "deselected: the up skin";
    EXPECT_TRUE(tabs[1]->titleUp()->visible());
    EXPECT_EQ(barChanges, 2);
    EXPECT_EQ(tabChanges, 2) << "no event on deselection";
}

TEST_F(TabButtonTest, OpeningByNameNeverOpensALockedTab) {
    struct Case {
        const char* name;
        std::vector<int> shows;
        rt::String ask;
        rt::String selected;
        rt::String debug;  // the debug console afterwards
    };
    const std::vector<Case> cases = {
        {"an open tab", {FeatureName::FLEET_FORMATION, FeatureName::FLEET_UPGRADE, FeatureName::FLEET_EQUIP}, kEquipment,
         kEquipment, u"earlier"},
        {"an unknown name", {FeatureName::FLEET_FORMATION}, u"noSuchTab", u"none", u"earlier"},
        {"a locked tab: the first open one", {FeatureName::FLEET_UPGRADE, FeatureName::FLEET_EQUIP}, kFormation, kEnhance, u"earlier"},
        {"every tab locked", {}, kEnhance, u"none", u"没有默认开启的tab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        freshBar();
        threeTabs(c.shows);
        bar->setSelectedBtnName(c.ask);
        EXPECT_EQ(selectedName(), c.selected);
        EXPECT_EQ(barChanges, c.selected == u"none" ? 0 : 1);
        EXPECT_EQ(game::utils::debug::Debug::text(), c.debug) << "the console is cleared first";
    }
}

TEST_F(TabButtonTest, SetClickSelectsADisabledTabAndAClickDoesNot) {
    threeTabs();
    bar->enabled(false);
    EXPECT_FALSE(tabs[2]->enabled());
    input().clickOn(*tabs[2]);
    EXPECT_EQ(selectedName(), u"none");
    tabs[2]->dispatchEvent(rt::make<rt::Event>(TabButton::SET_CLICK));
    EXPECT_EQ(selectedName(), kEquipment);
    EXPECT_EQ(barChanges, 1);
}

TEST_F(TabButtonTest, ThePointerOnADisabledAndOnASelectedTab) {
    threeTabs();
    tabs[0]->setEnabled(false);
    moveTo(0);
    EXPECT_EQ(tabs[0]->nowState(), tabs[0]->disabledState()) << "a disabled tab keeps its skin";
    EXPECT_TRUE(tabs[0]->titleOver()->visible()) << "but shows its over title";
    input().move(5, 500);
    EXPECT_FALSE(tabs[0]->titleOver()->visible());
    EXPECT_TRUE(tabs[0]->titleUp()->visible());

    input().clickOn(*tabs[1]);
    EXPECT_EQ(tabs[1]->nowState(), tabs[1]->selectedState());
    input().move(5, 500);
    moveTo(1);
    EXPECT_EQ(tabs[1]->nowState(), tabs[1]->overState()) << "the over skin, even selected";
    input().move(5, 500);
    EXPECT_EQ(tabs[1]->nowState(), tabs[1]->overState()) << "kept after leaving until deselected";
    EXPECT_TRUE(tabs[1]->titleOver()->visible());
    EXPECT_FALSE(tabs[1]->titleUp()->visible());
    input().clickOn(*tabs[2]);
    EXPECT_EQ(tabs[1]->nowState(), tabs[1]->upState());
}

TEST_F(TabButtonTest, TheSelectedTabIsLaidOutLastAndStaysTheSelectionWhenRemoved) {
    threeTabs();
    EXPECT_EQ(tabs[0]->x(), 0);
    EXPECT_EQ(tabs[2]->x(), 160);
    input().clickOn(*tabs[0]);
    bar->sortTabBtn();
    EXPECT_EQ(tabs[1]->x(), 0);
    EXPECT_EQ(tabs[2]->x(), 80);
    EXPECT_EQ(tabs[0]->x(), 160) << "the selected tab moved to the top, so it ends at the right";
    EXPECT_EQ(bar->getIndexZeroTabName(), kFormation) << "the list keeps the order added";

    bar->removeTabButton(tabs[0]);
    EXPECT_EQ(bar->selection(), tabs[0]);
    EXPECT_FALSE(tabs[0]->bar());
    EXPECT_EQ(bar->numRadioButtons(), 2u);
    EXPECT_EQ(tabs[0]->parent(), bar->btns()) << "it stays in the tab container";
    const int before = barChanges;
    tabs[0]->dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
    EXPECT_EQ(barChanges, before) << "no longer listened to";
}

TEST_F(TabButtonTest, AClickOnANewTabAcknowledgesItAndTheTabStaysClickable) {
    open({FeatureName::FLEET_UPGRADE}, {FeatureName::FLEET_FORMATION});
    ASSERT_EQ(state(kFormation), FeatureManager::FEATURE);
    for (const auto& name : {kFormation, kEnhance}) {
        tabs.push_back(tab(name));
        bar->addTabButton(tabs.back());
    }
    bar->sortTabBtn();
    ASSERT_TRUE(tabs[0]->visible());
    input().clickOn(*tabs[0]);
    EXPECT_TRUE(acknowledged(kFormation));
    EXPECT_EQ(state(kFormation), FeatureManager::SHOW);
    EXPECT_EQ(selectedName(), kFormation);
    input().clickOn(*tabs[1]);
    input().clickOn(*tabs[0]);
    EXPECT_EQ(selectedName(), kFormation) << "letting go of the gating handle leaves the tab's clicks";
}

// A tab keeps its gating handle, which only remembers the tab: a bar let go by its holder goes
// with its tabs (the acknowledged one and those still registered), and so does a tab of no bar.
TEST_F(TabButtonTest, ATabOrItsBarLetGoByItsHolderIsFreed) {
    threeTabs();
    input().clickOn(*tabs[1]);  // acknowledged: its handle is no longer registered
    std::vector<std::weak_ptr<rt::Object>> gone{bar.shared()};
    for (const auto& t : tabs) gone.push_back(t.shared());
    screen->removeChild(bar);
    bar = nullptr;
    tabs.clear();

    auto loose = tab(kEquipment);  // as a look check makes one
    screen->addChild(loose);
    ASSERT_TRUE(loose->featureBasic());
    screen->removeChild(loose);
    gone.push_back(loose.shared());
    loose = nullptr;

    for (std::size_t i = 0; i < gone.size(); ++i) EXPECT_TRUE(gone[i].expired()) << i;
    open({}, {});  // the registrations left behind find no tab to hide
}

TEST_F(TabButtonTest, ALockedTabIsHiddenInPlace) {
    threeTabs({FeatureName::FLEET_FORMATION});
    EXPECT_FALSE(tabs[1]->visible());
    EXPECT_EQ(tabs[1]->parent(), bar->btns());
    EXPECT_TRUE(tabs[0]->visible());
}

namespace {

// The tab's shown parts (visible, not faded out) in the order they are painted.
void painted(const rt::DisplayObject& o, std::vector<const rt::DisplayObject*>& out) {
    if (!o.visible() || o.alpha() <= 0) return;
    out.push_back(&o);
    if (auto* c = dynamic_cast<const rt::DisplayObjectContainer*>(&o))
        for (std::int32_t i = 0; i < c->numChildren(); ++i) painted(*c->getChildAt(i), out);
}

// Where in the paint order the part stands (-1: not shown).
int paintedAt(const TabButton& t, const rt::DisplayObject* part) {
    std::vector<const rt::DisplayObject*> order;
    painted(t, order);
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i] == part) return static_cast<int>(i);
    return -1;
}

}  // namespace

// In every state a player meets, the caption the tab shows is painted above the skin it shows:
// selected (the selected skin; or the disabled skin for a tab without one), under the pointer
// while selected, after the pointer left, deselected again.
TEST_F(TabButtonTest, TheShownCaptionIsPaintedAboveTheShownSkin) {
    setStyle("plainTab", R"({"upSkin": "tab.Up", "overSkin": "tab.Over", "downSkin": "tab.Down",
                             "disabledSkin": "tab.Disabled"})");
    for (const char16_t* style : {u"tab", u"plainTab"}) {
        SCOPED_TRACE(rt::String(style).toUtf8());
        freshBar();
        open({FeatureName::FLEET_FORMATION, FeatureName::FLEET_UPGRADE, FeatureName::FLEET_EQUIP}, {});
        for (const auto& name : {kFormation, kEnhance, kEquipment}) {
            tabs.push_back(rt::make<TabButton>(config->getStyle(rt::String(style)), u"", u"", u"", u"", u"", u"",
                                               name, u"Caption"));
            bar->addTabButton(tabs.back());
        }
        bar->sortTabBtn();
        auto check = [&](const char* when) {
            SCOPED_TRACE(when);
            for (const auto& t : tabs) {
                const auto& title = t->selected() ? t->titleOver() : t->titleUp();
                const int skinAt = paintedAt(*t, t->nowState().get());
                const int titleAt = paintedAt(*t, title.get());
                ASSERT_GE(skinAt, 0) << t->name() << ": its skin is shown";
                ASSERT_GE(titleAt, 0) << t->name() << ": its caption is shown";
                EXPECT_GT(titleAt, skinAt) << t->name() << ": the caption lies under its skin";
            }
        };
        check("none selected");
        input().clickOn(*tabs[1]);
        EXPECT_EQ(tabs[1]->nowState(), tabs[1]->selectedState());
        check("selected");
        moveTo(1);
        check("pointer over the selected tab");
        input().move(5, 500);
        check("pointer gone");
        input().clickOn(*tabs[2]);
        check("another selected");
    }
}

// A caption longer than the titles' field is shown whole: its line ends inside the field, the tab
// grows to hold it, and the bar lays the next tab out after it. A short caption keeps the skin's
// width.
TEST_F(TabButtonTest, ALongCaptionWidensItsTabInsteadOfBeingCut) {
    open({FeatureName::FLEET_FORMATION, FeatureName::FLEET_UPGRADE}, {});
    tabs = {tab(kFormation, u"A caption far longer than its field"), tab(kEnhance, u"Short")};
    for (const auto& t : tabs) bar->addTabButton(t);
    bar->sortTabBtn();
    for (const auto& t : tabs) {
        SCOPED_TRACE(t->name());
        for (const auto& title : {t->titleUp(), t->titleOver()}) {
            auto text = assets::Symbols::child<rt::TextField>(title, u"titleTxt");
            ASSERT_TRUE(text);
            EXPECT_LE(text->textWidth() + 4, text->width()) << "the caption is cut";
        }
    }
    EXPECT_GT(tabs[0]->upState()->width(), 80);
    EXPECT_EQ(tabs[1]->upState()->width(), 80);
    EXPECT_GE(tabs[1]->x(), tabs[0]->x() + tabs[0]->width()) << "the tabs overlap";
}
