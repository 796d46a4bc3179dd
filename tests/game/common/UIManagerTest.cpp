// The UI manager: its layer tree and layer operations, the window registry and its transitions,
// the scene switch in its two halves on the manual clock (held repeats, the same-story switch,
// the window reopened after a battle, the guide, the HUD, the miracle notice), the return to the
// previous scene, and a manager that goes away in the middle of a switch.
#include "game/common/UIManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/SceneName.h"
#include "game/common/WindowName.h"
#include "game/components/ModalTransparency.h"
#include "game/model/MainModelLocator.h"
#include "game/module/Module.h"
#include "game/module/SingleWindow.h"
#include "game/module/corps/ICorps.h"
#include "game/module/feature/FeatureManager.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/fight/IFight.h"
#include "game/module/gameUI/result/ResultItemMiracleNotifyTipPanel.h"
#include "rt/Array.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/model/FeatureModelLocator.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/mainHarbor/IMainHarbor.h"
#include "game/module/story/IStory.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "game/ui/main/LoadBar.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/Log.h"
#include "game/vo/main/MainVO.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/XML.h"
#include "support/GuideWatch.h"
#include "support/FakeGameUI.h"
#include "support/SingletonChecks.h"
#include "support/TapPoint.h"
#include "support/UiFixture.h"
#include "game/module/WindowFixture.h"

namespace tests::scenes {

using game::common::Common;
using game::common::SceneName;
using game::common::UIManager;
using game::common::WindowName;
using game::module::feature::FeatureManager;
using game::module::guide::GuideManager;

// Drives a real UIManager on a manual clock and reads the outcome from its layers, from MainVO and
// from the opener calls that the test UI records. Small modules, windows and a HUD defined for
// tests supply the interfaces the manager works with and count what it does to them. Opening a
// window or switching a scene finishes only after its show effect, and a scene switch within 300
// ms of the last one is held back, so the tests advance the clock between steps. State lives in
// singletons, which fresh() resets between the cases of a table.
static_assert(ClosedSingleton<UIManager>);

const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }

// A scene module with a button inside; the show effect is the display base's.
class Scene : public game::module::Module {
    RT_CLASS(Scene, game::module::Module)
public:
    // The filled 100 by 100 square gives the button an area that can be hit. The names matter as
    // well, since the input driver finds objects by a path of names such as ui.sceneLayer.b.btn.
    explicit Scene(const rt::String& name = u"scene") {
        setName(name);
        btn = rt::make<rt::Sprite>();
        btn->setName(u"btn");
        btn->graphics()->beginFill(0xff0000);
        btn->graphics()->drawRect(0, 0, 100, 100);
        addChild(btn);
        // The listener holds a plain this, so the button must not be clicked once its scene is
        // gone. Holding a counted reference instead would tie scene and button into a cycle that
        // keeps both alive.
        btn->addEventListener(rt::MouseEvent::CLICK, [this](rt::Event&) { ++clicks; });
    }
    // Counts the call before the base hides the scene. An ordinary switch leaves 1 on the old
    // scene and the same-story switch leaves 0, which is how the tests tell the two apart.
    void hide() override {
        ++hides;
        Module::hide();
    }
    rt::Ref<rt::Sprite> btn;
    int clicks = 0;
    int hides = 0;
};
RT_DEFINE_CLASS(Scene, "tests.scenes.Scene") { c.implements<game::module::IModule>(); }

// A battle scene with inert IFight methods: nothing here assigns _finish, so finish() gives null,
// and isTipResult() stays false whatever its setter is given.
class Fight : public Scene, public game::module::fight::IFight {
    RT_CLASS(Fight, Scene)
public:
    Fight() : Scene(u"fight") {}
    const rt::Ref<game::module::fight::FinishView>& finish() const override { return _finish; }
    rt::Ref<game::module::fight::FinishView> _finish;
    bool isTipResult() const override { return false; }
    void callFun(const std::function<void()>&) override {}
    void update(bool) override {}
    void isTipResult(bool) override {}
    void setReport(const rt::Value&, bool) override {}
};
RT_DEFINE_CLASS(Fight, "tests.scenes.Fight") { c.implements<game::module::fight::IFight>(); }

// The story map: one class, so a switch to it from itself is the same-story switch.
class Story : public Scene, public game::module::story::IStory {
    RT_CLASS(Story, Scene)
public:
    // The map getters answer null, 0 or an empty string, so code that uses this story during a
    // switch has to cope with a map that has no forts.
    Story() : Scene(u"story") {}
    void storyID(std::uint32_t) override {}
    rt::Ref<rt::Point> getFortsPointById(std::uint32_t) override { return nullptr; }
    rt::Ref<rt::Point> getTargetPointById(std::uint32_t) override { return nullptr; }
    void setTargetListScaleHandler() override {}
    rt::Ref<rt::MovieClip> getFortsById(std::uint32_t) override { return nullptr; }
    std::uint32_t getSelectFortId() override { return 0; }
    void shipMoveInStory() override {}
    rt::Ref<rt::MovieClip> getFortByName(const rt::String&) override { return nullptr; }
    rt::String getCurrentFortName() override { return rt::String(); }
    rt::Ref<rt::Sprite> getFortsLayer() override { return nullptr; }
    rt::Ref<rt::MovieClip> getStoryMC() override { return nullptr; }
    void setSsRaiderBattle(bool) override {}
};
RT_DEFINE_CLASS(Story, "tests.scenes.Story") { c.implements<game::module::story::IStory>(); }

// A window of tabs (the first is its first tab) counting its shows and closings.
class Window : public game::module::Module, public virtual game::module::IWindow {
    RT_CLASS(Window, game::module::Module)
public:
    // The tab list only feeds getIndexZeroTabName(). Whether a tab is unlocked is decided by the
    // feature states, so a tab can be listed here and still be locked.
    explicit Window(const rt::String& name, std::vector<rt::String> tabs = {u"t", u"u"}) : tabs_(std::move(tabs)) {
        setName(name);
    }
    void panelName(const rt::String& value) override { panel_ = value; }
    rt::String panelName() const override { return panel_; }
    rt::Ref<rt::Point> closeBtnPoint() const override { return nullptr; }
    rt::Ref<rt::Point> getTabBtnPointByName(const rt::String&) const override { return nullptr; }
    // The manager falls back to this tab when the one asked for is locked: with the default list a
    // request for an unknown tab ends on t. A window without tabs gives an empty name instead of
    // reading past the list.
    rt::String getIndexZeroTabName() const override { return tabs_.empty() ? rt::String(u"") : tabs_[0]; }
    // Rises only when the window is really shown. Changing the tab of an open window must leave it
    // as it was, which the transition test relies on.
    void show() override {
        ++shows;
        Module::show();
    }
    // Closing a window comes through here, so the count shows that a window gave way to another
    // one and was not merely dropped from the registry.
    void hideMovie() override {
        ++closings;
        Module::hideMovie();
    }
    int shows = 0, closings = 0;

private:
    std::vector<rt::String> tabs_;
    rt::String panel_;
};
RT_DEFINE_CLASS(Window, "tests.scenes.Window") { c.implements<game::module::IWindow>(); }

// The category is what the return to the harbour passes on: trade here becomes
// showMainHarbor:trade|false in the expected calls.
class Harbour : public rt::Object, public game::module::mainHarbor::IMainHarbor {
    RT_CLASS(Harbour, rt::Object)
public:
    rt::Ref<rt::DisplayObject> display() const override { return nullptr; }
    void setBossImgVisible(bool) override {}
    rt::String category() const override { return u"trade"; }
    void isShowName(bool) override {}
    void initCategory(const rt::String&) override {}
    void setBossImgDisappear() override {}
};
RT_DEFINE_CLASS(Harbour, "tests.scenes.Harbour") { c.implements<game::module::mainHarbor::IMainHarbor>(); }

// The fixed true of getInner() is the argument expected in showCorps:true. setInner() changes
// nothing, so the answer is the same however the manager uses it.
class Corps : public rt::Object, public game::module::corps::ICorps {
    RT_CLASS(Corps, rt::Object)
public:
    bool getInner() const override { return true; }
    void addCorpsText(const rt::String&) override {}
    void setFortImgVisible(bool) override {}
    void setInner(bool) override {}
    void enterInnerFort() override {}
    void enterOutFort() override {}
};
RT_DEFINE_CLASS(Corps, "tests.scenes.Corps") { c.implements<game::module::corps::ICorps>(); }

class UIManagerTest : public UiFixture {
protected:
    // The platform starts as web and a test calls app() where it needs the other one. The manager
    // is fetched anew on each run, so after fresh() m is the new manager and not the one before
    // the reset.
    void SetUp() override {
        UiFixture::SetUp();
        web();
        hud = rt::make<testsupport::FakeGameUI>();
        hud->makeParts();
        ui->gameUI = hud;
        ui->chatWindow = hud->chat;
        m = ui->manager;
    }
    // Every tab given is unlocked.
    static void unlock(std::initializer_list<const char16_t*> tabs) {
        // The dictionary is created only when there is none, so several calls add up. A tab that
        // is never entered here counts as locked.
        auto features = FeatureManager::getInstance();
        if (!features->stateDict) features->stateDict = rt::make<rt::Dictionary>();
        for (auto t : tabs) features->stateDict->set(rt::Value(rt::String(t)), rt::Value(FeatureManager::SHOW));
    }
    // The record of the open window, with its type, instance and panelName. Comparing two results
    // as pointers tells an updated record from a newly made one.
    static rt::Ref<rt::DynObject> record() { return mainVO()->nowWindow().as<rt::DynObject>(); }
    // Both map features open, so that an arming of the wheel zoom takes effect; and whether a
    // wheel turn on the stage reaches the zoom.
    static void openMapFeatures() {
        // Replaces the whole list of shown features. It has to be called again after fresh(),
        // since the reset drops the model that holds the list.
        auto shows = rt::make<rt::Array>();
        shows->push(rt::Value(game::module::feature::FeatureName::HARBOR_DISCOVER));
        shows->push(rt::Value(game::module::feature::FeatureName::HARBOR_NAVIGATE));
        game::model::FeatureModelLocator::getInstance()->shows = shows;
    }
    // Judges by the stage's listener alone, so a wheel listener added to the stage by anything
    // else would also make this true.
    bool wheelZooms() const { return stage()->hasEventListener(rt::MouseEvent::MOUSE_WHEEL); }
    // Lists the children from the bottom of the display order to the top, so the result checks the
    // stacking as well as the names.
    std::vector<std::string> names(const rt::DisplayObjectContainer& c) const {
        std::vector<std::string> out;
        for (std::int32_t i = 0; i < c.numChildren(); ++i) out.push_back(c.getChildAt(i)->name().toUtf8());
        return out;
    }
    std::vector<std::string> recorded(const std::string& name) const { return ui->calls(name); }
    // A new test's state within one test.
    void fresh() {
        // The order matters: the fixture lets go of its objects, the singletons are dropped, and
        // SetUp then builds on new ones. Whatever a test sets in a singleton has to be set after
        // this call. The last SetUp is matched by the framework's own TearDown.
        TearDown();
        rt::Singletons::reset();
        SetUp();
    }
    // Needs a current scene that is one of the Scene classes above; with another kind, or with no
    // scene yet, the cast gives nothing to read a name from.
    std::string sceneName() const { return rt::as<Scene>(m->scene())->name().toUtf8(); }

    rt::Ref<testsupport::FakeGameUI> hud;
    rt::Ref<UIManager> m;
};

// ---- the layer tree ----------------------------------------------------------------------------

TEST_F(UIManagerTest, TenLayersInOrderAndTheirOperations) {
    // A later layer is drawn over an earlier one, so this list also fixes that windows cover the
    // HUD and that the guide covers both.
    EXPECT_EQ(names(*m), (std::vector<std::string>{"bgLayer", "sceneLayer", "gameUILayer", "uiFeatureLayer", "windowLayer",
                                                   "featureLayer", "view3Layer", "topLayer", "guideLayer", "rimLayer"}));
    for (std::int32_t i = 0; i < m->numChildren(); ++i) {
        auto layer = rt::as<rt::Sprite>(m->getChildAt(i));
        SCOPED_TRACE(layer->name().toUtf8());
        EXPECT_EQ(layer->visible(), layer->name() != u"uiFeatureLayer");
        // This switches off only the layer itself, which would otherwise catch clicks meant for
        // what lies below. Its children still receive input, as the click on a scene's button in a
        // later test shows.
        EXPECT_FALSE(layer->mouseEnabled());
    }
    EXPECT_EQ(m->uiFeatureLayer(), ui->featureLayer);
    EXPECT_EQ(m->tabFeatureLayer(), ui->tabLayer);
    EXPECT_EQ(m->guideLayer(), ui->guideLayer);

    // Shown again: to the top of the layer, not a second time; hidden only from its own layer.
    // (The HUD's gated buttons have put the unlock movies' guide line there already.)
    const std::int32_t before = ui->topLayer->numChildren();
    auto a = rt::make<rt::Sprite>(), b = rt::make<rt::Sprite>();
    m->addToTopLayer(a);
    m->addToTopLayer(b);
    a->setVisible(false);
    m->addToTopLayer(a);
    EXPECT_EQ(ui->topLayer->numChildren(), before + 2);
    // With before at 3, a goes to 3 and b to 4. Adding a again takes it out and puts it on top, so
    // b drops to 3 and a ends at 4 with the count still 5. The same call makes the hidden a
    // visible again.
    EXPECT_EQ(ui->topLayer->getChildIndex(a), before + 1);
    EXPECT_TRUE(a->visible());
    m->removeToView3Layer(a);
    EXPECT_EQ(a->parent(), ui->topLayer) << "not a child of the view-3 layer";
    m->removeToTopLayer(a);
    EXPECT_FALSE(a->parent());
    EXPECT_FALSE(a->visible());
    // Null has to be tolerated. That the view-3 layer holds just b and c further down shows that
    // nothing was added there for it.
    m->addToView3Layer(nullptr);
    m->addToTopLayer(nullptr);
    m->addToRimLayer(nullptr);
    m->addToRimLayer(a);
    EXPECT_EQ(a->parent(), ui->rimLayer);
    auto c = rt::make<rt::Sprite>();
    // b is still on the top layer, so adding it here moves it: a display object has one parent at
    // a time. c then goes in at index 0, beneath b.
    m->addToView3Layer(b);
    m->addToView3LayerAt(c, 0);
    EXPECT_EQ(names(*ui->view3Layer).size(), 2u);
    EXPECT_EQ(ui->view3Layer->getChildIndex(c), 0);

    // The background slot.
    EXPECT_FALSE(m->background());
    m->background(a);
    // The slot holds one object: c pushes a out of the layer, which is why one child is left and
    // not two.
    m->background(c);
    EXPECT_EQ(m->background(), c);
    EXPECT_EQ(ui->bgLayer->numChildren(), 1);
    m->background(nullptr);
    EXPECT_EQ(ui->bgLayer->numChildren(), 0);
    EXPECT_FALSE(m->background());

    // The input lock: one overlay, hidden but kept.
    m->lock(true);
    m->lock(true);
    ASSERT_TRUE(m->lockLayer());
    EXPECT_EQ(m->lockLayer()->parent(), ui->topLayer);
    EXPECT_EQ(m->lockLayer()->alpha(), 0.001);
    const auto lockCount = ui->topLayer->numChildren();
    m->lock(false);
    EXPECT_EQ(ui->topLayer->numChildren(), lockCount);
    EXPECT_FALSE(m->lockLayer()->visible());
    // Two calls must give the same object: the layer is made once and handed out again. It has no
    // parent until something puts it on a layer.
    EXPECT_EQ(m->panelModalTransparency(), m->panelModalTransparency());
    EXPECT_EQ(m->panelModalTransparency()->alpha(), 0.4);
    EXPECT_FALSE(m->panelModalTransparency()->parent());

    m->stageQuality(u"low");
    EXPECT_EQ(stage()->quality(), u"low");
    stage()->removeChild(m);
    m->stageQuality(u"best");
    EXPECT_EQ(stage()->quality(), u"low") << "off the stage: nothing";
}

TEST_F(UIManagerTest, LoadingFollowsTheBarOnTheTopLayer) {
    EXPECT_FALSE(m->isLoading()) << "no bar yet";
    // The bar takes its view from this XML, so it is set before the bar is made. A plain Sprite is
    // enough as a view, since only the bar's place on the layer counts.
    game::common::Constants::UIC_MAIN_UI() =
        rt::XML::parse(u"<MainUI><loadBar><view>flash.display.Sprite</view></loadBar></MainUI>");
    m->loadBar(rt::make<game::ui::main::LoadBar>());
    EXPECT_FALSE(m->isLoading());
    // Having a bar is not yet loading: the answer turns true only once the bar is shown, and the
    // flag in Common follows it in both directions.
    m->showLoadBar(true);
    EXPECT_TRUE(m->isLoading());
    EXPECT_TRUE(Common::IS_SHOW_LOAD_BAR());
    m->hideLoadBar();
    EXPECT_FALSE(m->isLoading());
    EXPECT_FALSE(Common::IS_SHOW_LOAD_BAR());
}

TEST_F(UIManagerTest, CentringOnTheStage) {
    app();
    setStageSize(960, 640);
    ASSERT_EQ(game::common::CommonNew::gameStageHeight(), 640);
    auto d = rt::make<rt::Sprite>();
    d->graphics()->beginFill(0);
    // The odd sizes matter: halving the free space leaves a fraction, so a missing rounding would
    // show in the expected positions.
    d->graphics()->drawRect(0, 0, 101, 51);
    const double ts = game::common::AppConfig::tipScale();
    ASSERT_NE(ts, 1.5) << "the scaled case tells the two sizes apart";
    // w and h are the sizes handed to centerToStage and x and y the place expected. Only when both
    // sizes are 0 is the object itself measured; 200 by 0 still counts as a size given.
    struct Case {
        double w, h;
        double x, y;
        double scale = 1;
    };
    // A negative size (an offset placing a centred drawing) would put the box off the stage:
    // it is moved back onto it. Without a size, an object at scale 1 is centred at the tip
    // scale; one already scaled (a panel the app build fitted) by the size it shows.
    for (const Case& c : {Case{200, 0, 380, 320}, Case{200, 100, 380, 270},
                          Case{0, 0, std::floor((960 - 101 * ts) / 2), std::floor((640 - 51 * ts) / 2)},
                          Case{0, 0, std::floor((960 - 101 * 1.5) / 2), std::floor((640 - 51 * 1.5) / 2), 1.5},
                          Case{-900, -700, 960 - 101, 640 - 51}, Case{2000, 1400, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " at scale " + std::to_string(c.scale));
        // One drawing serves all the cases, so its scale is set each time. Otherwise the 1.5 of
        // the fourth case would carry over into those after it.
        d->setScaleX(c.scale);
        d->setScaleY(c.scale);
        // On a stage of 960 by 640, a size of 200 by 0 gives 380 and 320. At scale 1.5 the drawing
        // is 151.5 wide, so 404.25 is rounded down to 404. A width of -900 gives 930, where the
        // drawing would end at 1031, so x is pulled back to 859. A width of 2000 gives -520, which
        // becomes 0.
        m->centerToStage(d, c.w, c.h);
        EXPECT_EQ(d->x(), c.x);
        EXPECT_EQ(d->y(), c.y);
    }
}

TEST_F(UIManagerTest, LayersAndModulesAreReachedByName) {
    auto s = rt::make<Scene>(u"mainCity");
    m->switchScene(s, SceneName::MAIN_CITY);
    // The scene takes no input until its show effect has finished, so a click straight after the
    // switch would not be counted.
    advance(400);
    EXPECT_EQ(input().find(u"ui.sceneLayer.mainCity.btn"), s->btn);
    input().clickOn(u"ui.sceneLayer.mainCity.btn");
    EXPECT_EQ(s->clicks, 1);
}

// ---- windows -----------------------------------------------------------------------------------

TEST_F(UIManagerTest, WindowTransitions) {
    // The tab called locked, used further down, is left out on purpose: a tab without an entry is
    // what sends the window to its first tab.
    unlock({u"t", u"u"});
    auto a = rt::make<Window>(u"a"), b = rt::make<Window>(u"b");
    // Each step ends with 400 ms, longer than the 0.3 s effect, so that the next one starts from a
    // settled window and not from one half open.
    auto open = [&](const rt::Ref<Window>& w, const char16_t* tab, bool toggle = true) {
        m->openOrCloseWindow(UIManager::WINDOW_TYPE, w, tab, toggle);
        advance(400);
    };
    // Asks the manager's registry and not the display list, because a closing window can still be
    // on its layer while its effect runs.
    auto isOpen = [&](const rt::Ref<Window>& w) {
        for (const auto& e : m->windows())
            if (e.window == w) return true;
        return false;
    };

    // closed -> open and in front on the tab asked for (the guide holds back meanwhile)
    m->openOrCloseWindow(UIManager::WINDOW_TYPE, a, u"t");
    EXPECT_FALSE(GuideManager::getInstance()->canShowGuide);
    advance(400);
    ASSERT_TRUE(isOpen(a));
    EXPECT_EQ(a->panelName(), u"t");
    EXPECT_EQ(a->parent(), ui->windowLayer);
    // Kept to tell the two kinds of change apart: a tab change must write into this same object,
    // while another window must bring a new one.
    auto first = record();
    ASSERT_TRUE(first);
    EXPECT_EQ(rt::toInt32(first->get(u"type")), 2);
    EXPECT_EQ(first->get(u"instance").as<rt::Object>().get(), a.get());
    EXPECT_EQ(rt::toString(first->get(u"panelName")), u"t");

    // the same tab without toggling: unchanged
    open(a, u"t", false);
    EXPECT_TRUE(isOpen(a));
    EXPECT_EQ(a->shows, 1);

    // another tab: switched without an effect, the same record
    open(a, u"u");
    EXPECT_EQ(a->panelName(), u"u");
    EXPECT_EQ(a->shows, 1);
    EXPECT_EQ(record(), first);
    EXPECT_EQ(rt::toString(first->get(u"panelName")), u"u");

    // another window: the first closed, a new record
    open(b, u"t");
    EXPECT_FALSE(isOpen(a));
    EXPECT_EQ(a->closings, 1);
    EXPECT_TRUE(isOpen(b));
    EXPECT_NE(record(), first);
    EXPECT_EQ(record()->get(u"instance").as<rt::Object>().get(), b.get());

    // the tab shown, toggling: closed
    open(b, u"t");
    // The same window with the tab already shown is the one combination that closes it: with
    // toggling off it stays as it is, and with another tab it only switches.
    EXPECT_FALSE(isOpen(b));
    EXPECT_TRUE(mainVO()->nowWindow().isNullish());

    // a locked tab: the first tab, with the log line naming the tab asked for
    std::vector<rt::String> lines;
    game::utils::Log::setTraceSink([&lines](const rt::String& l) { lines.push_back(l); });
    open(a, u"locked");
    // The sink writes into the local list by reference, so it has to be taken out again before the
    // list goes out of scope.
    game::utils::Log::setTraceSink(nullptr);
    EXPECT_EQ(a->panelName(), u"t");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().toUtf8().find("面板：locked"), std::string::npos) << lines.back().toUtf8();
    open(a, u"t");
    EXPECT_FALSE(isOpen(a)) << "the toggle compares against the first tab";

    // closed by its close button: the stale tab does not toggle the next opening
    open(a, u"u");
    EXPECT_TRUE(m->closeWindow(a));
    EXPECT_FALSE(m->closeWindow(a)) << "no longer open";
    EXPECT_EQ(m->nowWindowPanel(), u"u");
    open(a, u"u");
    EXPECT_TRUE(isOpen(a));

    // openWindow(null) closes nothing; closeAllWindow clears the focus, also with nothing open
    m->openWindow(nullptr);
    EXPECT_TRUE(isOpen(a));
    auto focus = rt::make<rt::Sprite>();
    stage()->addChild(focus);
    stage()->setFocus(focus);
    m->closeAllWindow();
    EXPECT_TRUE(m->windows().empty());
    EXPECT_FALSE(stage()->focus());
    stage()->setFocus(focus);
    m->closeAllWindow();
    EXPECT_FALSE(stage()->focus());
}

TEST_F(UIManagerTest, ClosingWhileAWindowIsRememberedKeepsTheTab) {
    unlock({u"t"});
    struct Case {
        bool remembered;
        bool tabKept;
    };
    // The round without a remembered name has to come first, because nothing in the loop clears
    // the remembered name afterwards.
    for (const Case& c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.remembered ? "remembered" : "not remembered");
        auto w = rt::make<Window>(u"w");
        m->openOrCloseWindow(UIManager::WINDOW_TYPE, w, u"t");
        m->nowWindowPanelName(u"t");
        if (c.remembered) m->setOldWindowName(u"t");
        // The record of the window goes in both rounds, but the panel name survives when a window
        // is remembered. The switch into a battle depends on that: it closes the windows and the
        // tab must still be known later.
        m->closeWindow(w);
        EXPECT_TRUE(mainVO()->nowWindow().isNullish());
        EXPECT_EQ(mainVO()->nowPanelName() == u"t", c.tabKept);
        advance(400);
    }
}

TEST_F(UIManagerTest, AModalLayerLiesUnderItsWindowUntilItCloses) {
    auto w = rt::make<rt::Sprite>();
    auto look = rt::make<rt::DynObject>();
    look->set(u"alpha", rt::Value(0.5));
    look->set(u"color", rt::Value(0x112233));
    // The last argument describes the layer that dims what lies behind. It goes in just before the
    // window, at index 0 with the window at 1, and has to leave with it, or the emptied window
    // layer would stay dimmed.
    m->openWindow(w, false, rt::Value(rt::Ref<rt::Object>(look)));
    ASSERT_EQ(ui->windowLayer->numChildren(), 2);
    auto modal = rt::as<game::components::ModalTransparency>(ui->windowLayer->getChildAt(0));
    ASSERT_TRUE(modal);
    EXPECT_EQ(modal->alpha(), 0.5);
    EXPECT_EQ(modal->color(), 0x112233u);
    EXPECT_EQ(ui->windowLayer->getChildAt(1), w);
    EXPECT_TRUE(m->closeWindow(w));
    EXPECT_EQ(ui->windowLayer->numChildren(), 0);
}

// ---- scenes ------------------------------------------------------------------------------------

TEST_F(UIManagerTest, RepeatedSwitchesAreHeldBackAndTheLastRunsLater) {
    struct Case {
        const char* name;
        double second;           // ms after the first switch
        bool thirdIsTheFirst;    // a third request, for the first scene, 50 ms after the second
        const char* atOnce;      // the scene after the requests
        const char* later;       // the scene after 400 ms more
    };
    // The limit is strict: at 301 ms the second switch runs at once, at exactly 300 it is held. A
    // later request replaces the held one, so b at 100 ms followed by a at 150 ms leaves a
    // pending, and as a is already shown nothing happens.
    const std::vector<Case> cases{
        {"301 ms apart: both run", 301, false, "b", "b"},
        {"300 ms apart: the second is held, then runs", 300, false, "a", "b"},
        {"100 ms: held", 100, false, "a", "b"},
        {"held for the scene shown: nothing", 100, true, "a", "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new manager, since the time of the last switch and a held request
        // would otherwise reach into the next one and its first switch could be held itself.
        fresh();
        openMapFeatures();
        auto a = rt::make<Scene>(u"a"), b = rt::make<Scene>(u"b");
        m->switchScene(a, SceneName::MAIN_CITY);
        ASSERT_EQ(m->scene(), a) << "the first switch is never dropped";
        advance(c.second);
        m->switchScene(b, SceneName::NAVIGATE);
        if (c.thirdIsTheFirst) {
            advance(50);
            m->switchScene(a, SceneName::MAIN_CITY);
        }
        EXPECT_EQ(sceneName(), c.atOnce);
        if (std::string(c.atOnce) == "a") {
            // The first half of a switch turns the zoom off and the second turns it on again. A
            // held request must do neither, or the map would lose its zoom while nothing changes.
            EXPECT_TRUE(wheelZooms()) << "a held switch leaves the wheel zoom on";
        }
        advance(400);
        EXPECT_EQ(sceneName(), c.later);
        EXPECT_EQ(mainVO()->nowScene(),
                  static_cast<std::int32_t>(std::string(c.later) == "a" ? SceneName::MAIN_CITY : SceneName::NAVIGATE));
        // The extra second shows that a held switch is used up when it runs and does not come
        // round again.
        advance(1000);
        EXPECT_EQ(sceneName(), c.later) << "nothing more runs";
    }
}

TEST_F(UIManagerTest, TheTwoHalvesOfASwitch) {
    openMapFeatures();
    auto a = rt::make<Scene>(u"a"), b = rt::make<Scene>(u"b");
    m->switchScene(a, SceneName::MAIN_CITY);
    // This takes the test past both the show effect and the 300 ms limit, so the next switch runs
    // at once instead of being held.
    advance(1000);
    EXPECT_EQ(a->parent(), ui->sceneLayer);
    hud->calls.clear();
    // Set by hand so that the false seen after the switch is the switch's own doing and not left
    // over from before.
    GuideManager::getInstance()->canShowGuide = true;
    // A check due, and the guide's hides (the switch hides it; a check without a step too).
    const auto due = [] { return GuideManager::getInstance()->checkPending(); };
    const auto hides = [this] { return static_cast<int>(ui->hideGuideCalls); };

    m->switchScene(b, SceneName::NAVIGATE);
    // Taken after the switch, which hides the guide itself. From here on one more hide stands for
    // exactly one guide check.
    const int hidden = hides();
    EXPECT_FALSE(due());
    // The first half: the old scene hidden, the id moved, input off, the guide off for the chart.
    EXPECT_EQ(a->hides, 1);
    EXPECT_EQ(mainVO()->nowScene(), static_cast<std::int32_t>(SceneName::NAVIGATE));
    // The id left behind is stored in the first half already, so a return to the previous scene is
    // possible before the effect ends.
    EXPECT_EQ(mainVO()->oldScene, static_cast<std::int32_t>(SceneName::MAIN_CITY));
    EXPECT_EQ(b->showEffDuration(), 0.3);
    EXPECT_FALSE(b->mouseEnabled());
    EXPECT_FALSE(b->mouseChildren());
    EXPECT_FALSE(hud->mouseEnabled());
    EXPECT_FALSE(hud->mouseChildren());
    EXPECT_FALSE(GuideManager::getInstance()->canShowGuide);
    EXPECT_FALSE(wheelZooms()) << "no wheel zoom while the scene changes";
    EXPECT_FALSE(hud->calls.empty()) << "the HUD manager was told of the scene";
    // 100 ms lies inside the 0.3 s effect, so the tap meets the switch halfway. The 400 ms that
    // follow take the clock to 500 and past its end.
    advance(100);
    testsupport::tapAt(input(), *b->btn);  // where the player taps b's button, whatever is there
    EXPECT_EQ(b->clicks, 0) << "input is blocked between the halves";
    EXPECT_FALSE(due());
    EXPECT_EQ(hides(), hidden) << "no check in the first half";

    // The second half, once the show effect has finished.
    advance(400);
    EXPECT_TRUE(b->mouseEnabled());
    EXPECT_TRUE(b->mouseChildren());
    // Not a leftover of the block: the HUD itself stays deaf to the mouse so that clicks between
    // its parts reach the scene, and only its children are switched on again.
    EXPECT_FALSE(hud->mouseEnabled());
    EXPECT_TRUE(hud->mouseChildren());
    EXPECT_TRUE(GuideManager::getInstance()->canShowGuide);
    EXPECT_EQ(hides(), hidden + 1) << "one check, with no step to show";
    EXPECT_TRUE(wheelZooms()) << "the wheel zoom again";
    input().clickOn(u"ui.sceneLayer.b.btn");
    EXPECT_EQ(b->clicks, 1);
}

TEST_F(UIManagerTest, ANonzeroStateLeavesTheHUDAlone) {
    // With a state other than 0, switching may still turn the HUD's mouse input off and on, which
    // are the calls beginning with setMouse. Apart from the role panel being read, a further HUD
    // call fails the test.
    mainVO()->state(1);
    hud->calls.clear();
    m->switchScene(rt::make<Scene>(u"a"), SceneName::MAIN_CITY);
    advance(1000);
    // The cool-down list reads the role panel on every review (the task target's place).
    for (const auto& call : hud->calls)
        if (call != "getRoleInfo") { EXPECT_EQ(call.rfind("setMouse", 0), 0u) << call; }
}

TEST_F(UIManagerTest, TheSameStorySwitchCompletesAtOnce) {
    auto story = rt::make<Story>();
    m->switchScene(story, SceneName::STORY);
    advance(1000);
    ASSERT_FALSE(GuideManager::getInstance()->checkPending());
    // The clock is not moved between this call and the checks below, so they can hold only if both
    // halves ran within it. The second before it keeps the request from being held as a repeat.
    m->switchScene(story, SceneName::STORY);
    EXPECT_EQ(story->hides, 0);
    EXPECT_TRUE(story->mouseEnabled()) << "completed within the call";
    EXPECT_EQ(story->parent(), ui->sceneLayer);
    EXPECT_FALSE(GuideManager::getInstance()->checkPending()) << "the story does not re-check the guide";

    // Another module of the story scene is hidden as usual.
    advance(1000);
    // It has the same name and the same scene id but is not a Story, so neither of those two is
    // enough for the short way, and the old map is hidden.
    auto other = rt::make<Scene>(u"story");
    m->switchScene(other, SceneName::STORY);
    EXPECT_EQ(story->hides, 1);
}

TEST_F(UIManagerTest, AfterTheSwitchTheHeldNoticesAndTabsShow) {
    // miracle sets the flag and also puts a found item into the notice panel; inn lists the tabs
    // expected in the calls to showInn, and miracles is 1 when the panel should be up.
    struct Case {
        bool miracle, bargirl, gamble;
        std::vector<std::string> inn;
        std::size_t miracles;
    };
    for (const Case& c : {Case{false, false, false, {}, 0}, Case{true, false, false, {}, 1},
                          Case{false, true, true, {"BargirlTab", "BargirlTab"}, 0}}) {
        SCOPED_TRACE(std::to_string(c.miracle) + std::to_string(c.bargirl) + std::to_string(c.gamble));
        fresh();
        // A found miracle held for the switch, its catalogue open.
        const auto& panel = game::module::gameUI::result::ResultItemMiracleNotifyTipPanel::getInstance();
        auto shows = rt::make<rt::Array>();
        shows->push(rt::Value(31));
        game::model::FeatureModelLocator::getInstance()->shows = shows;
        auto found = rt::make<game::vo::common::ResourceResultVO>();
        found->type = u"MIRACLE";
        found->id = 3;
        if (c.miracle) panel->setValue(rt::Value(found));
        Common::isExitUnchartedShowMiracle() = c.miracle;
        Common::IS_SHOW_BARGIRL_TAB() = c.bargirl;
        Common::IS_SHOW_GAMBLE_TAB() = c.gamble;
        m->switchScene(rt::make<Scene>(), SceneName::MAIN_CITY);
        EXPECT_TRUE(recorded("showInn").empty()) << "only once the effect has finished";
        advance(1000);
        // Each of the two tab flags brings a call of its own, so with both set the inn is asked
        // for twice, both times with BargirlTab.
        EXPECT_EQ(recorded("showInn"), c.inn);
        EXPECT_EQ(panel->shown(), c.miracles == 1);
        EXPECT_TRUE(panel->getValue().isNull()) << "nothing is held any more";
        EXPECT_FALSE(Common::isExitUnchartedShowMiracle()) << "a shown notice clears the flag";
        EXPECT_FALSE(Common::IS_SHOW_BARGIRL_TAB());
        EXPECT_FALSE(Common::IS_SHOW_GAMBLE_TAB());
    }
}

TEST_F(UIManagerTest, ReturningToThePreviousScene) {
    // The previous id after a switch.
    m->switchScene(rt::make<Scene>(u"harbour"), SceneName::MAIN_HARBOR);
    advance(1000);
    m->switchScene(rt::make<Fight>(), SceneName::FIGHT);
    // Read without moving the clock: the previous id is written in the first half of the switch
    // and does not wait for the battle to appear.
    EXPECT_EQ(mainVO()->oldScene, static_cast<std::int32_t>(SceneName::MAIN_HARBOR));

    struct Case {
        std::uint32_t oldScene;
        bool app;
        std::uint32_t nowScene;
        // A text beginning with open stands for an entry in the manager's own opener table and is
        // looked for in the log; the others are compared directly with the recorded calls.
        std::string opener;
    };
    // An unknown id such as 99 leads to the city. The exploration is returned to, except in the
    // app when the scene being left is DISCOVER, where the city opens; the two cases around that
    // one show that neither condition is enough alone.
    const std::vector<Case> cases{
        {SceneName::MAIN_CITY, false, SceneName::FIGHT, "open mainCity"},
        {99, false, SceneName::FIGHT, "open mainCity"},
        {SceneName::MAIN_HARBOR, false, SceneName::FIGHT, "open mainHarbor"},
        {SceneName::DISCOVER, false, SceneName::FIGHT, "showDiscover:false"},
        {SceneName::NAVIGATE, false, SceneName::FIGHT, "showNavigate:0|false|false|1|false"},
        {SceneName::STORY, false, SceneName::FIGHT, "showStory:7|false"},
        {SceneName::UNCHARTED, false, SceneName::DISCOVER, "showUncharted"},
        {SceneName::UNCHARTED, true, SceneName::FIGHT, "showUncharted"},
        {SceneName::UNCHARTED, true, SceneName::DISCOVER, "open mainCity"},
        {SceneName::CORSAIR, false, SceneName::FIGHT, "showCorsair"},
        {SceneName::CORPS, false, SceneName::FIGHT, "showCorps:true"},
    };
    // The harbour, the corps and story id 7 supply the arguments in the expected calls: trade,
    // true and 7.
    ui->mainHarbor = rt::make<Harbour>();
    m->modules().corps = rt::make<Corps>();
    game::model::MainModelLocator::getInstance()->currentStoryID = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener + " from " + std::to_string(c.oldScene) + (c.app ? " app" : " web"));
        c.app ? app() : web();
        // Both ids are written directly and no switch is made, so combinations can be tried
        // without building each scene. The opener is chosen from these ids and the platform.
        mainVO()->nowScene(static_cast<std::int32_t>(c.nowScene));
        mainVO()->oldScene = static_cast<std::int32_t>(c.oldScene);
        ui->opened.clear();
        // Only log lines written after this mark are searched. Without it the line of an earlier
        // case, such as the first open mainCity, would let a later one pass.
        const std::size_t logged = logs().size();
        m->returnOldSecne();
        if (c.opener.rfind("open ", 0) != 0) {
            EXPECT_EQ(ui->opened, std::vector<std::string>{c.opener});
            continue;
        }
        // The home scenes are openers of the manager's own table: recorded, and opened through it.
        const std::string recorded = c.opener == "open mainCity" ? "showMainCity" : "showMainHarbor:trade|false";
        EXPECT_EQ(ui->opened, std::vector<std::string>{recorded});
        bool opened = false;
        for (std::size_t i = logged; i < logs().size(); ++i) opened = opened || logs()[i].find(c.opener) != std::string::npos;
        EXPECT_TRUE(opened);
    }
    // The arguments stay with the opener after the return, so they can still be read after the
    // loop although later cases opened other scenes.
    EXPECT_EQ(rt::toString(rt::getProperty(m->openerArgs(u"mainHarbor"), u"category")).toUtf8(), "trade");
    EXPECT_FALSE(rt::toBoolean(rt::getProperty(m->openerArgs(u"mainHarbor"), u"isShowName")));
}

TEST_F(UIManagerTest, ReturningToTheStoryMarksTheGuideFunnels) {
    auto guide = game::utils::GoogleGuideManager::getInstance();
    // Two flags are set beforehand, and the return marks is_return and is_return_yi_gu_zuo_qi for
    // them. is_return4 has to stay false, so the marks are not simply all set together.
    guide->is_rescue = true;
    guide->is_yi_gu_zuo_qi = true;
    mainVO()->oldScene = static_cast<std::int32_t>(SceneName::STORY);
    m->returnOldSecne();
    EXPECT_TRUE(guide->is_return);
    EXPECT_FALSE(guide->is_return4);
    EXPECT_TRUE(guide->is_return_yi_gu_zuo_qi);
}

TEST_F(UIManagerTest, TheWindowRememberedByTheBattleResultOpensOnItsFixedTab) {
    struct Case {
        const char16_t* tab;
        std::string opener;
    };
    // The window comes back on a tab fixed for its group and not on the one remembered: the mail
    // tab leads to reportTab and the trade skills to battleTab. An empty opener means that the
    // remembered window is not reopened at all.
    const std::vector<Case> cases{
        {WindowName::INFORMATION_MAIL_TAB, "showInformation:reportTab|"},
        {WindowName::GOVERNOR_INVEST_TAB, "showGovernor:harborArenaTab"},
        {WindowName::ARENA_ARENA_TAB, "showArena:arenaTab"},
        {WindowName::TASK_DAILY_TAB, "showTask:mainTaskTab"},
        {WindowName::FLEET_CAPTAIN_TAB, "showFleet:formationTab|true"},
        {WindowName::ITEM_ITEMS_TAB, "showItem:strengthenTab||true"},
        {WindowName::SKILLS_TRADE_TAB, "showSkills:battleTab|"},
        {WindowName::MONITOR_WINDOW, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.tab).toUtf8());
        fresh();
        m->setOldWindowName(c.tab);
        m->switchScene(rt::make<Scene>(), SceneName::MAIN_CITY);
        advance(1000);
        std::vector<std::string> opened;
        // The switch records its changes to the wheel zoom in the same list, so these are filtered
        // out and only the opening of windows is compared.
        for (const auto& call : ui->opened)
            if (call.rfind("setMouseWheel", 0) != 0) opened.push_back(call);
        EXPECT_EQ(opened, c.opener.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.opener});
    }
}

// A manager going away in the middle of a switch, with a held one pending: nothing runs into it
// afterwards (the registry reset ends the manager, as at the end of a run).
TEST_F(UIManagerTest, AManagerGoneMidSwitchIsHarmless) {
    // A weak pointer, because a counted one would keep the manager alive and the test would prove
    // nothing.
    std::weak_ptr<rt::Object> watch;
    auto a = rt::make<Scene>(u"a"), b = rt::make<Scene>(u"b");
    m->switchScene(a, SceneName::MAIN_CITY);
    advance(100);
    m->switchScene(b, SceneName::NAVIGATE);  // held
    watch = m.shared();
    // The fixture's own reference has to go before the reset, or the manager would live on until
    // SetUp assigns the new one.
    m = nullptr;
    fresh();
    EXPECT_TRUE(watch.expired());
    // Sends by hand the event that would start the second half of the first switch. The 2000 ms
    // after it also cover the time at which the held switch to b would have run.
    a->dispatchEvent(rt::make<rt::Event>(game::display::GameSprite::SHOW_EFFECTS_COMPLETE));
    advance(2000);
    // The first half had switched input off, and only the second half switches it on. Still off
    // means that the second half never ran, and b without a parent says the same of the held
    // switch.
    EXPECT_FALSE(a->mouseEnabled()) << "the completion did not run into the gone manager";
    EXPECT_FALSE(b->parent());
    EXPECT_FALSE(ui->manager->scene()) << "the new manager knows nothing of the old switch";
}

// The switch into a battle with a window open remembers the window; after the next scene the
// window opens without its opening effect.
class UIManagerWindowTest : public WindowFixture {};

TEST_F(UIManagerWindowTest, TheFleetWindowOpenBeforeABattleReopensOnTheFormationTabWithoutEffect) {
    auto m = ui->manager;
    auto hud = rt::make<testsupport::FakeGameUI>();
    hud->makeParts();
    ui->gameUI = hud;
    ui->chatWindow = hud->chat;
    auto fleet = rt::make<game::module::SingleWindow>(u"Fleet", u"", WindowName::FLEET_WINDOW);
    m->switchScene(rt::make<Scene>(u"city"), SceneName::MAIN_CITY);
    advance(1000);
    m->openOrCloseWindow(UIManager::WINDOW_TYPE, fleet, WindowName::FLEET_ENHANCE_TAB);
    // The tab is put into MainVO by hand as well, since the switch below has to find it there in
    // order to remember the window.
    m->nowWindowPanelName(WindowName::FLEET_ENHANCE_TAB);
    advance(1000);
    ASSERT_EQ(fleet->parent(), ui->windowLayer);

    // The switch closes the fleet window and remembers it. The panel name outlives the closing for
    // that reason, and the reopening waits for the scene after the battle.
    m->switchScene(rt::make<Fight>(), SceneName::FIGHT);
    EXPECT_TRUE(m->windows().empty()) << "closed for the battle";
    EXPECT_EQ(mainVO()->nowPanelName(), WindowName::FLEET_ENHANCE_TAB) << "kept while remembered";
    advance(1000);
    EXPECT_TRUE(ui->calls("showFleet").empty()) << "not after the battle itself";

    advance(1000);
    m->switchScene(rt::make<Scene>(u"harbour"), SceneName::MAIN_HARBOR);
    advance(1000);
    // The window was left on its enhance tab but is asked for on the formation tab, the fixed one
    // for the fleet. The call is only recorded here, so the test makes the toggle itself
    // afterwards.
    EXPECT_EQ(ui->calls("showFleet"), std::vector<std::string>{"formationTab|true"});
    // The fleet opener (which ends in the window toggle) shows it without its opening effect.
    m->openOrCloseWindow(UIManager::WINDOW_TYPE, fleet, WindowName::FLEET_FORMATION_TAB);
    // The reopened window appears at once, with a duration of 0. That applies to one opening:
    // after it has been closed and opened again the usual 0.3 s are back.
    EXPECT_EQ(fleet->showEffDuration(), 0);
    EXPECT_EQ(fleet->panelName(), WindowName::FLEET_FORMATION_TAB);
    advance(1000);
    m->closeWindow(fleet);
    advance(1000);
    m->openOrCloseWindow(UIManager::WINDOW_TYPE, fleet, WindowName::FLEET_FORMATION_TAB);
    EXPECT_EQ(fleet->showEffDuration(), 0.3) << "only once";
}

}  // namespace tests::scenes
