// The guide manager on the manual clock: the debounced check and its hide conditions, the way
// to the target scene, the window, tab and close button guidance, the arrow at a point, the
// ended guides and the dialogue in the player's store, the resize delay and the task button.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/SceneName.h"
#include "game/components/Alert.h"
#include "game/model/MainModelLocator.h"
#include "game/module/IWindow.h"
#include "game/module/Module.h"
#include "game/module/gameUI/BottomBar.h"
#include "game/module/guide/GuideManager.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/guide/GuidePositionVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/Point.h"
#include "rt/Singletons.h"
#include "support/FakeGameUI.h"
#include "support/GuideWatch.h"
#include "support/UiFixture.h"

namespace guidetest {

using game::common::Common;
using game::common::CommonNew;
using game::common::SceneName;
using game::module::guide::GuideManager;

// A window whose close button and one tab button stand at given stage points.
class PointWindow : public game::module::Module, public virtual game::module::IWindow {
    RT_CLASS(PointWindow, game::module::Module)
public:
    void panelName(const rt::String& value) override { panel_ = value; }
    rt::String panelName() const override { return panel_; }
    rt::Ref<rt::Point> closeBtnPoint() const override { return close; }
    // Knows exactly one tab, the one in tabName. For another name it answers null, so a test sees
    // an arrow at a tab only when the manager asked for the right one.
    rt::Ref<rt::Point> getTabBtnPointByName(const rt::String& name) const override {
        return name == tabName ? tab : nullptr;
    }
    rt::String getIndexZeroTabName() const override { return tabName; }
    rt::Ref<rt::Point> close, tab;
    rt::String tabName;

private:
    rt::String panel_;
};
RT_DEFINE_CLASS(PointWindow, "guidetest.PointWindow") { c.implements<game::module::IWindow>(); }

// Scenes 2 -> 3 -> 5 and back; a placement for 3, 5 and the task window; targets for the tasks.
const char* const kDocument = R"(<Guide>
    <pathList>2|3@@3|2,5@@5|3</pathList>
    <scene name="3" arrow="1" arrowType="1" arrowX="30" arrowY="31"/>
    <scene name="5" arrow="2" arrowType="3" arrowX="50" arrowY="51"/>
    <window name="taskWindow" arrow="3" arrowType="2" arrowX="70" arrowY="71"/>
    <guide id="1" scene="2" tab="mainTaskTab"/>
    <guide id="4" scene="5" tab="mainTaskTab"/>
    <guide id="6" scene="0" tab="mainTaskTab"/>
    <guide id="7" scene="2" tab=""/>
    <guide id="9" scene="2" tab="mainTaskTab"/>
    <guide id="-1" scene="2" tab="mainTaskTab"/>
    <guide id="310" scene="2" tab="mainTaskTab"/>
    <end taskID="9"/>
    <dialogue taskID="9a" textID="040299"/>
    <windowName name="mainTaskTab" textID="040290"/>
</Guide>)";

// Each test drives the manager through the model (scene, task, window, panel name) and the manual
// clock, then reads the result from two places: the placement the watch caught and the number of
// hide calls on the interface. Nothing happens until advance() lets a delay run out, so a test
// that changes the model must also move the clock.
class GuideManagerTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        loadContentStyles();  // the dialogue alert
        Common::uid() = u"42";
        CommonNew::service() = u"http://game.example/s1/";
        watch = std::make_unique<testsupport::GuideWatch>(*ui);
        // The manager reads its paths, placements and targets from this document, so it has to be
        // installed before the first check.
        testsupport::installGuideDocument(kDocument);
        main = game::model::MainModelLocator::getInstance()->main;
    }
    void TearDown() override {
        // The watch was built on ui, so it goes before the base fixture's own teardown.
        watch.reset();
        UiFixture::TearDown();
    }
    static rt::Ref<GuideManager> guide() { return GuideManager::getInstance(); }
    // The player at a scene on a task, the check that follows run (and an arrow it asks for).
    void at(std::uint32_t scene, std::int32_t task) {
        main->nowScene(static_cast<std::int32_t>(scene));
        main->taskID(task);
        guide()->checkData();
        // The two delays follow each other: the check runs at the end of the first, and an arrow
        // at a point that it asks for appears only at the end of the second. Placements shown by
        // name are there after the first delay already.
        advance(GuideManager::CHECK_DELAY_MS + GuideManager::OPERATE_DELAY_MS);
    }
    // A window open on that panel.
    rt::Ref<PointWindow> openWindow(const rt::String& panel) {
        auto w = rt::make<PointWindow>();
        // The points are in stage coordinates. With a game stage at (10, 20) the close button's
        // arrow is expected at (480, 20) and the tab's at (137, 40).
        w->close = rt::make<rt::Point>(490, 40);
        w->tab = rt::make<rt::Point>(147, 60);
        w->tabName = u"mainTaskTab";
        auto record = rt::make<rt::DynObject>();
        record->set(u"instance", rt::Value(rt::Ref<rt::Object>(w)));
        record->set(u"panelName", rt::Value(panel));
        // The panel name is set before the window, so whatever reacts to the window change already
        // reads the name that belongs to it.
        main->nowPanelName(panel);
        main->nowWindow(rt::Value(rt::Ref<rt::Object>(record)));
        return w;
    }
    // The name of the placement shown since the last call ("" for none), or the arrow at a
    // point ("@x,y|text|direction|kind").
    std::string shown() {
        // take() hands a placement out once. A second call without a new placement gives "", and a
        // test can call shown() and ignore the result to clear what its preparation showed.
        const auto p = watch->take();
        if (!p) return "";
        if (!p->name.isEmpty()) return p->name.toUtf8();
        return "@" + std::to_string(p->arrowX) + "," + std::to_string(p->arrowY) + "|" + p->arrowTextID.toUtf8() + "|" +
               std::to_string(p->arrow) + "|" + std::to_string(p->arrowType);
    }
    // A running total, not a count since the last call: tests keep the value from before a step
    // and compare it with the one after.
    int hides() const { return static_cast<int>(ui->hideGuideCalls); }
    static bool stored(const char* key) {
        // The default of 0 makes a key that was never written read as false, the same as a guide
        // that has not ended.
        return rt::toBoolean(game::utils::SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(), u"guide",
                                                                    rt::String::fromUtf8(key), 0));
    }

    std::unique_ptr<testsupport::GuideWatch> watch;
    rt::Ref<game::vo::main::MainVO> main;
};

TEST_F(GuideManagerTest, ChecksWithin100MsCollapseIntoOne) {
    at(SceneName::MAIN_CITY, 1);
    shown();
    // With the target cleared, a target that is set again later proves that a check really ran.
    guide()->currentGuideTarget(nullptr);
    guide()->checkData();
    advance(50);
    // The second request comes at 50 ms and starts the delay anew: at 149 ms there is still no
    // check, although the first request is more than 100 ms old, and at 150 ms the one check runs.
    guide()->checkData();
    advance(99);
    EXPECT_FALSE(guide()->currentGuideTarget()) << "no check yet";
    EXPECT_EQ(shown(), "");
    advance(1);
    EXPECT_TRUE(guide()->currentGuideTarget()) << "one check, 100 ms after the second request";
    // The placement is there at the very moment of the check: a placement known by name does not
    // wait for the operate delay.
    EXPECT_EQ(shown(), "taskWindow");
    advance(1000);
    EXPECT_EQ(shown(), "") << "and no other";
}

TEST_F(GuideManagerTest, TheWayLeadsSceneByScene) {
    struct Case {
        const char* name;
        std::uint32_t scene;
        std::int32_t task;
        bool window;
        std::string shown;
        bool hidden;
    };
    // The path list reads "from|to,to": 2 leads to 3, 3 leads to 2 and 5, 5 leads to 3. Task 4 has
    // its target in scene 5, so from the main city the way is 2, 3, 5 and the arrow shown is the
    // one for scene 3; from the harbour the next step is 5 itself. Task 7 has a target with an
    // empty tab, which leaves nothing to open and hides the guide.
    const std::vector<Case> cases = {
        {"in the target scene: the window's opener", SceneName::MAIN_CITY, 1, false, "taskWindow", false},
        {"two steps away: the first step's placement", SceneName::MAIN_CITY, 4, false, "3", false},
        {"one step away", SceneName::MAIN_HARBOR, 4, false, "5", false},
        {"a window open on the way: its close button only after a hand-in", SceneName::MAIN_HARBOR, 4, true, "", true},
        {"scene 0: straight to the window guidance", SceneName::NAVIGATE, 6, false, "taskWindow", false},
        {"no tab to open", SceneName::MAIN_CITY, 7, false, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one manager and one model, so a window left by the case before has to be
        // closed first.
        main->nowWindow(rt::null);
        if (c.window) openWindow(u"otherTab");
        const int before = hides();
        at(c.scene, c.task);
        EXPECT_EQ(shown(), c.shown);
        // Checked both ways: a case that shows a placement must not hide the guide at all, and a
        // case that hides it must do so at least once.
        EXPECT_EQ(hides() > before, c.hidden);
    }
}

TEST_F(GuideManagerTest, SceneZeroNeedsNoSceneGuidance) {
    // With the scene guidance off the way is not searched; scene "0" goes to the window at once.
    Common::IS_SHOW_GUIDE() = false;
    // Task 1 has its target in the scene the player is already in, and still gets nothing: with
    // the flag off, even the pointer to the window's opener in the target scene is left out.
    at(SceneName::MAIN_CITY, 1);
    EXPECT_EQ(shown(), "");
    at(SceneName::MAIN_CITY, 6);
    EXPECT_EQ(shown(), "taskWindow");
}

TEST_F(GuideManagerTest, EachHideConditionHidesTheGuide) {
    struct Case {
        const char* name;
        std::function<void(bool)> set;
    };
    // Takes the accessor itself, not its value: the accessor returns a reference, so the setter
    // can write the flag through it when the case runs.
    auto flag = [](bool& (*f)()) { return [f](bool on) { f() = on; }; };
    // Off means back in the main city, where task 1 has its target, so the guide can show again
    // after the case.
    auto scene = [this](std::uint32_t s) {
        return [this, s](bool on) { main->nowScene(static_cast<std::int32_t>(on ? s : SceneName::MAIN_CITY)); };
    };
    // Every setter must undo itself on false, since the conditions run one after another on the
    // same state and a leftover would keep the next case hidden. Two flags work the other way
    // round: the guide is hidden while they are false, so their setters write !on.
    const std::vector<Case> cases = {
        {"a story line movie", flag(&Common::IS_SHOW_LINE_MOVIE_IN_STORY)},
        {"a sailing movie", flag(&Common::IS_SHOW_SAIL_MOVIE)},
        {"the app chat hidden", flag(&Common::IS_HIDE_APP_CHAT)},
        {"the load bar", flag(&Common::IS_SHOW_LOAD_BAR)},
        {"a new harbour panel due", flag(&Common::IS_SHOW_NEW_HARBOR_PANEL)},
        {"going to a new harbour", flag(&Common::IS_GO_TO_NEW_HARBOR)},
        {"a story fight updating", [](bool on) { Common::IS_FIGHT_STORY_UPDATE() = !on; }},
        {"a feature movie", flag(&Common::isShowFeatureMovie)},
        {"the peerage panel", flag(&Common::IS_SHOW_PEERAGES_UPDATE_PANEL)},
        {"a story movie", flag(&Common::isStoryMovieBegin)},
        {"the opening movie", flag(&Common::IS_SHOW_START_MOVIE)},
        {"the guide may not show", [](bool on) { GuideManager::getInstance()->canShowGuide = !on; }},
        {"a boss harbour", [this](bool on) {
             auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
             h->harbor_id = on ? 28 : 1;
             main->harbor(h);
         }},
        {"a fight", scene(SceneName::FIGHT)},
        {"the uncharted waters", scene(SceneName::UNCHARTED)},
        {"a guild battle", scene(SceneName::CORPS)},
        {"no scene", scene(0)},
        {"no task", [this](bool on) { main->taskID(on ? 0 : 1); }},
        {"a task without a target", [this](bool on) { main->taskID(on ? 2 : 1); }},
    };
    at(SceneName::MAIN_CITY, 1);
    ASSERT_EQ(shown(), "taskWindow") << "shown without a condition";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(true);
        // Counted after the condition is set and before the check, so the expected single hide is
        // the one the check makes.
        const int before = hides();
        guide()->checkData();
        advance(GuideManager::CHECK_DELAY_MS);
        // Exactly one more: changing the task sets off a check of its own, but it falls into the
        // same delay as the explicit request.
        EXPECT_EQ(hides(), before + 1);
        EXPECT_EQ(shown(), "");
        c.set(false);
        guide()->checkData();
        advance(GuideManager::CHECK_DELAY_MS);
        EXPECT_EQ(shown(), "taskWindow") << "shown again";
    }
}

TEST_F(GuideManagerTest, TheTabAndTheCloseButton) {
    CommonNew::gameStageX() = 10;
    CommonNew::gameStageY() = 20;
    // The target window open on another of its tabs: the target tab's button with its caption.
    openWindow(u"dailyTaskTab");
    at(SceneName::MAIN_CITY, 1);
    // The tab point (147, 60) less the stage's (10, 20). The caption 040290 comes from the
    // document's windowName entry for mainTaskTab.
    EXPECT_EQ(shown(), "@137,40|040290|3|2");
    // On the target tab the guide is done.
    int before = hides();
    // No checkData() here: the change of the panel name alone sets off the check.
    main->nowPanelName(u"mainTaskTab");
    advance(GuideManager::CHECK_DELAY_MS);
    EXPECT_EQ(hides(), before + 1);
    EXPECT_EQ(shown(), "");

    // Another window open: its close button, but only after a hand-in (task and target -1).
    main->nowWindow(rt::null);
    // This window also answers for mainTaskTab, like the one before. That it gets no tab arrow
    // shows that the panel's name decides whether the target window is open, not the buttons the
    // window offers.
    openWindow(u"fleetTab");
    before = hides();
    at(SceneName::MAIN_CITY, 1);
    EXPECT_EQ(shown(), "");
    EXPECT_GT(hides(), before);
    at(SceneName::MAIN_CITY, -1);
    // The close button's point (490, 40) less (10, 20).
    EXPECT_EQ(shown(), "@480,20|040275|4|1");
    before = hides();
    guide()->guideCloseBtn();
    advance(GuideManager::OPERATE_DELAY_MS);
    EXPECT_EQ(shown(), "@480,20|040275|4|1");
    // With a task other than the hand-in, guideCloseBtn() shows nothing even though the window and
    // its button are still there.
    at(SceneName::MAIN_CITY, 7);
    guide()->guideCloseBtn();
    advance(GuideManager::OPERATE_DELAY_MS);
    EXPECT_EQ(shown(), "");
    EXPECT_GT(hides(), before);
}

TEST_F(GuideManagerTest, TheArrowAtAPointShowsTheLastRequestFromACopy) {
    CommonNew::gameStageX() = 10;
    CommonNew::gameStageY() = 20;
    // Task 7 has a target, so its guide is not ended, but no tab, so its check shows nothing.
    // Every arrow seen below therefore comes from guideOperate().
    at(SceneName::MAIN_CITY, 7);
    auto first = rt::make<rt::Point>(100, 200);
    auto second = rt::make<rt::Point>(300, 400);
    guide()->guideOperate(first, u"040201", 1, 2);
    advance(60);
    // Replaces the request made 60 ms earlier and starts the delay again. Without a text,
    // direction and kind it takes 040202, 3 and 1, not the values of the request it replaces.
    guide()->guideOperate(second);
    second->x = 1;  // the caller moves its point on
    EXPECT_EQ(shown(), "");
    advance(99);
    EXPECT_EQ(shown(), "");
    advance(1);
    // The point was (300, 400) at the call, so 290 is 300 - 10 and 380 is 400 - 20. Had the
    // manager kept the caller's point, x would be 1 - 10.
    EXPECT_EQ(shown(), "@290,380|040202|3|1") << "only the second, at its point when asked";
    EXPECT_EQ(first->x, 100);
    EXPECT_EQ(first->y, 200) << "the caller's point is not converted";

    guide()->guideOperate(first, u"040201", 1, 2);
    advance(50);
    guide()->guideOperate(nullptr);
    advance(200);
    EXPECT_EQ(shown(), "") << "a second request without a point replaces the first and shows nothing";
}

TEST_F(GuideManagerTest, AGuideEndsAtItsTargetTabAndItsDialogueShowsOnce) {
    setText("040299", "Well done");
    openWindow(u"mainTaskTab");
    at(SceneName::MAIN_CITY, 9);
    EXPECT_TRUE(guide()->isHasGuide(9));
    guide()->clickTargetTabEndGuide(u"fleetTab");
    EXPECT_FALSE(stored("taskGuideEnd9")) << "another tab";
    guide()->clickTargetTabEndGuide(u"mainTaskTab");
    EXPECT_TRUE(stored("taskGuideEnd9"));
    // The flag marks a dialogue that is still due; closing the target tab uses it up.
    EXPECT_TRUE(guide()->isShowAlert);
    EXPECT_FALSE(guide()->isHasGuide(9));

    // Ended: the checks leave the overlay as it is, the arrows at points hide it.
    int before = hides();
    // The new panel name sets off a check, but for an ended guide it neither shows nor hides
    // anything.
    main->nowPanelName(u"dailyTaskTab");
    advance(GuideManager::CHECK_DELAY_MS);
    EXPECT_EQ(hides(), before);
    EXPECT_EQ(shown(), "");
    guide()->guideOperate(rt::make<rt::Point>(1, 1));
    advance(GuideManager::OPERATE_DELAY_MS);
    EXPECT_EQ(hides(), before + 1);
    EXPECT_EQ(shown(), "");

    // The dialogue at the first closing of the target tab, once.
    const int layer = ui->topLayer->numChildren();
    guide()->closeTargetTabShowDialogue(u"fleetTab");
    EXPECT_EQ(ui->topLayer->numChildren(), layer);
    guide()->closeTargetTabShowDialogue(u"mainTaskTab");
    EXPECT_EQ(ui->topLayer->numChildren(), layer + 1);
    EXPECT_TRUE(stored("taskGuideCloseTabDialogue9"));
    EXPECT_FALSE(guide()->isShowAlert);
    // The flag is raised again by hand, so that only the stored record can keep the dialogue from
    // a second showing.
    guide()->isShowAlert = true;
    guide()->closeTargetTabShowDialogue(u"mainTaskTab");
    EXPECT_EQ(ui->topLayer->numChildren(), layer + 1) << "never again";

    // A restart reads the record: the guide stays ended.
    rt::Singletons::drop<GuideManager>();
    testsupport::installGuideDocument(kDocument);
    at(SceneName::MAIN_CITY, 9);
    EXPECT_FALSE(guide()->isHasGuide(9));
    EXPECT_EQ(shown(), "");
}

TEST_F(GuideManagerTest, IsHasGuideAnswersForTheTaskTheLastCheckRead) {
    at(SceneName::MAIN_CITY, 7);
    // A target with an empty tab still counts as a guide, although there is nothing to show for
    // it.
    EXPECT_TRUE(guide()->isHasGuide(7));
    // Task 1 has a target in the document, but the last check read task 7.
    EXPECT_FALSE(guide()->isHasGuide(1));
    // The new task sets off a check by itself; until it has run, the manager still answers for
    // task 7.
    main->taskID(1);
    EXPECT_FALSE(guide()->isHasGuide(1)) << "not read yet";
    advance(GuideManager::CHECK_DELAY_MS);
    EXPECT_TRUE(guide()->isHasGuide(1));
    at(SceneName::MAIN_CITY, 2);
    EXPECT_FALSE(guide()->isHasGuide(2)) << "no target";
    at(SceneName::MAIN_CITY, 0);
    EXPECT_FALSE(guide()->isHasGuide(0));
}

TEST_F(GuideManagerTest, AResizeHidesAtOnceAndChecksAfterTheLast) {
    at(SceneName::MAIN_CITY, 1);
    shown();
    setStageSize(900, 600);
    // The guide is forbidden within the resize itself, with no delay.
    EXPECT_FALSE(guide()->canShowGuide);
    advance(300);
    // Restarts the 500 ms, so the wait ends 800 ms after the first resize, not 500.
    setStageSize(1000, 600);
    advance(499);
    EXPECT_FALSE(guide()->canShowGuide);
    // During the wait no check is even requested. It is requested when the wait is over and then
    // has its own delay, so the arrow returns 600 ms after the last resize.
    EXPECT_FALSE(guide()->checkPending());
    advance(1);
    EXPECT_TRUE(guide()->canShowGuide);
    EXPECT_TRUE(guide()->checkPending());
    advance(GuideManager::CHECK_DELAY_MS);
    EXPECT_EQ(shown(), "taskWindow");
}

TEST_F(GuideManagerTest, TheTaskButtonGlowsOnItsTasksWithoutAWindow) {
    auto hud = rt::make<testsupport::FakeGameUI>();
    hud->makeParts();
    // The HUD has to be in place before the task changes, since the glow is set at the change.
    ui->gameUI = hud;
    const auto bar = hud->bottomBar;
    main->taskID(310);
    // No clock is needed: the glow follows the task and the window at once, unlike the checks.
    EXPECT_TRUE(bar->isGlowing());
    openWindow(u"fleetTab");
    EXPECT_FALSE(bar->isGlowing()) << "a window stops it";
    main->nowWindow(rt::null);
    EXPECT_TRUE(bar->isGlowing());
    main->taskID(7);
    EXPECT_FALSE(bar->isGlowing());

    // The HUD's scene-switch button.
    hud->point = rt::make<rt::Point>(40, 50);
    guide()->guideChangeGameUIScene();
    advance(GuideManager::OPERATE_DELAY_MS);
    EXPECT_EQ(shown(), "@40,50|040285|1|2");
}

// Runs under the asan preset too: the manager goes with its timers pending.
TEST_F(GuideManagerTest, DestroyedWithItsTimersPending) {
    at(SceneName::MAIN_CITY, 1);
    shown();
    guide()->checkData();
    guide()->guideOperate(rt::make<rt::Point>(1, 1));
    // Now three timers are pending: the check, the arrow at a point and the wait after the resize.
    setStageSize(900, 600);
    // Only a weak pointer is kept. The reference that guide() returned ends with this statement
    // and does not hold the manager.
    std::weak_ptr<rt::Object> gone = guide().shared();
    rt::Singletons::drop<GuideManager>();
    // Expired right after the drop, so no pending timer or watcher owns the manager.
    EXPECT_TRUE(gone.expired());
    main->taskID(4);  // no watcher left
    setStageSize(1000, 600);
    // Asks for an existing instance without making one; guide() would create a new manager and
    // always find something.
    EXPECT_FALSE(rt::Singletons::existing<GuideManager>()) << "nothing made it again";
    // Longer than the pending delays together, so a timer that was left behind would fire here.
    advance(1000);
    EXPECT_EQ(shown(), "");
}

}  // namespace guidetest
