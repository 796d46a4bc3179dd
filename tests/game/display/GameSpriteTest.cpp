// The display base: its lifecycle over show, hide and hideMovie in both builds, the window zoom
// on a snapshot, the guide notifications and a view destroyed with them pending.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "game/common/CommonNew.h"
#include "game/display/GameSprite.h"
#include "game/model/MainModelLocator.h"
#include "game/common/Common.h"
#include "game/module/guide/GuideManager.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"
#include "rt/Event.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "support/GuideWatch.h"
#include "support/UiFixture.h"

using game::display::GameSprite;
using game::module::guide::GuideManager;

namespace {

// What the hooks saw (outside the view, so it outlives it).
struct Hooks {
    // Both counters rise only through the overrides in Probe, so they tell how often the display
    // base reached the end of a show or of a hide.
    int startups = 0;
    int resets = 0;
    std::vector<std::string> events;
};

class Probe : public GameSprite {
    RT_CLASS(Probe, GameSprite)
public:
    // The filled rectangle gives the view a drawn area of 200 x 100. Tests that don't look at the
    // hooks take the default and get a record of their own.
    explicit Probe(std::shared_ptr<Hooks> h = std::make_shared<Hooks>()) : hooks(std::move(h)) {
        graphics()->beginFill(0xFF0000);
        graphics()->drawRect(0, 0, 200, 100);
        graphics()->endFill();
    }
    std::shared_ptr<Hooks> hooks;

protected:
    void startup() override { ++hooks->startups; }
    void reset() override { ++hooks->resets; }
};
RT_DEFINE_CLASS(Probe, "displaytest.Probe") {}

// Answers "is a window", as the window bases do.
class WindowProbe : public Probe {
    RT_CLASS(WindowProbe, Probe)
public:
    using Probe::Probe;
    bool isWindowOrPanel() const override { return true; }
};
RT_DEFINE_CLASS(WindowProbe, "displaytest.WindowProbe") {}

class GameSpriteTest : public UiFixture {
public:
    // Public because the step lambdas of Lifecycle reach it through a GameSpriteTest reference,
    // which protected access from the derived test class does not allow.
    void advanceBy(double ms) { advance(ms); }

protected:
    void SetUp() override {
        UiFixture::SetUp();
        container = rt::make<rt::Sprite>();
        container->setName(u"container");
        ui->view3Layer->addChild(container);
    }
    // A view without a parent compares as null and so counts as outside.
    bool inContainer(const rt::Ref<GameSprite>& v) const { return v->parent().get() == container.get(); }
    // Task 5's guide leads to shipTab, ends there and has a dialogue; its window is open.
    void guideAtShipTab() {
        // The player and service are set before the guide document is installed, and the task,
        // panel and window before the delay runs out, because the delayed check reads them to find
        // its target.
        game::common::Common::uid() = u"42";  // the player's store
        game::common::CommonNew::service() = u"http://game.example/s1/";
        testsupport::installGuideDocument(
            R"(<Guide><guide id="5" scene="2" tab="shipTab"/><end taskID="5"/><dialogue taskID="5" textID="t"/></Guide>)");
        auto& main = game::model::MainModelLocator::getInstance()->main;
        main->taskID(5);
        main->nowPanelName(u"shipTab");
        main->nowWindow(rt::Value(rt::Ref<rt::Object>(rt::make<rt::DynObject>())));
        advance(GuideManager::CHECK_DELAY_MS);  // the check of the task reads its target
        // ASSERT returns from the function it stands in, which is why this helper is void.
        ASSERT_TRUE(GuideManager::getInstance()->currentGuideTarget());
    }
    // Whether the store holds that record of task 5; a record found is dropped and the guide's
    // tables read again, so that the next step can end it again.
    static bool recorded(const char16_t* record) {
        using game::common::Common;
        using game::utils::SharedObjectManager;
        const rt::String key = rt::String(record) + u"5";
        // The default of 0 makes a record that was never written read as false.
        if (!rt::toBoolean(SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(), u"guide", key, 0)))
            return false;
        SharedObjectManager::remove(Common::sharedObjectKey(), Common::uid(), u"guide", key);
        GuideManager::getInstance()->init();
        return true;
    }
    // Asking changes the state: a record found is removed, so a second call gives false until
    // another step has ended. Each check in the tests therefore speaks of what happened since the
    // last true answer.
    static bool stepEnded() { return recorded(GuideManager::TASK_GUIDE_END); }

    rt::Ref<rt::Sprite> container;
};

struct Expect {
    bool isShow;
    bool inContainer;
    bool visible;
    double alpha;
    int startups;
    int resets;
};

// One lifecycle case: app picks the app build, where effects finish inside the call, over the web
// build, where the steps must advance time to let them finish.
struct Row {
    const char* what;
    bool app;
    bool autoRemove;
    std::function<void(GameSprite&, GameSpriteTest&)> steps;
    Expect expect;
};

// The waits follow the effects: 350 ms outlasts the 300 ms fade-in and 250 ms outlasts the
// fade-out. Startup belongs to the end of a show and reset to the end of a hide after it, so a
// show cut off at 100 ms counts neither. A finished hide leaves visible false, while a new view is
// merely transparent and keeps visible true.
TEST_F(GameSpriteTest, Lifecycle) {
    const Row rows[] = {
        {"new view: transparent and hidden, taken out of its container", false, true,
         [](GameSprite&, GameSpriteTest&) {}, {false, false, true, 0, 0, 0}},
        {"show puts it back and fades it in", false, true,
         [](GameSprite& v, GameSpriteTest& t) { v.show(); t.advanceBy(350); }, {true, true, true, 1, 1, 0}},
        {"a hide that overtakes the fade-in runs neither startup nor reset", false, true,
         [](GameSprite& v, GameSpriteTest& t) { v.show(); t.advanceBy(100); v.hide(); t.advanceBy(500); },
         {false, false, false, 0, 0, 0}},
        {"startup and reset alternate over three cycles", false, true,
         [](GameSprite& v, GameSpriteTest& t) {
             for (int i = 0; i < 3; ++i) { v.show(); t.advanceBy(350); v.hide(); t.advanceBy(250); }
         },
         {false, false, false, 0, 3, 3}},
        {"hide while hidden does nothing", false, true,
         [](GameSprite& v, GameSpriteTest& t) { v.hide(); t.advanceBy(500); }, {false, false, true, 0, 0, 0}},
        {"hideMovie without a click point hides", false, true,
         [](GameSprite& v, GameSpriteTest& t) { v.show(); t.advanceBy(350); v.hideMovie(); t.advanceBy(250); },
         {false, false, false, 0, 1, 1}},
        {"app build: show completes inside the call", true, true,
         [](GameSprite& v, GameSpriteTest&) { v.show(); }, {true, true, true, 1, 1, 0}},
        {"app build: hide completes inside the call", true, true,
         [](GameSprite& v, GameSpriteTest&) { v.show(); v.hide(); }, {false, false, false, 0, 1, 1}},
        {"isAutoRemove false: it stays in its container", false, false,
         [](GameSprite& v, GameSpriteTest& t) { v.show(); t.advanceBy(350); v.hide(); t.advanceBy(250); },
         {false, true, false, 0, 1, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.app) app(); else web();
        auto hooks = std::make_shared<Hooks>();
        auto view = rt::make<Probe>(hooks);
        // Set before addChild, because being added is what takes a hidden auto-remove view out
        // again; set later, the last row's view would already be gone from the container.
        view->isAutoRemove(row.autoRemove);
        container->addChild(view);
        row.steps(*view, *this);
        EXPECT_EQ(view->isShow(), row.expect.isShow);
        EXPECT_EQ(inContainer(view), row.expect.inContainer);
        EXPECT_EQ(view->visible(), row.expect.visible);
        EXPECT_DOUBLE_EQ(view->alpha(), row.expect.alpha);
        EXPECT_EQ(hooks->startups, row.expect.startups);
        EXPECT_EQ(hooks->resets, row.expect.resets);
        // The last row leaves its view inside, and a shown view stays as well, so the container is
        // emptied between rows.
        container->removeChildren();
    }
}

// Worked sample: at 150 ms f is 0.5 and alpha 1 - 0.25 = 0.75. The curve is steepest at the start,
// about 2 / 300 per ms, so the tolerance of 0.06 allows some 9 ms of lag there.
TEST_F(GameSpriteTest, TheFadeFollowsTheQuadraticEaseOut) {
    web();
    auto view = rt::make<Probe>();
    container->addChild(view);
    double start = now();
    view->show();
    // Sample each frame: alpha = 1 - (1 - f)^2 of the elapsed fraction f of 0.3 s.
    for (int i = 0; i < 6; ++i) {
        advanceBy(50);
        // Capped at 1, since past the end the formula would fall again.
        double f = std::min((now() - start) / 300.0, 1.0);
        EXPECT_NEAR(view->alpha(), 1 - (1 - f) * (1 - f), 0.06) << "at " << now() - start << " ms";
    }
    EXPECT_DOUBLE_EQ(view->alpha(), 1);
}

// Showing a shown view stores its present position in initX and initY but runs no second startup.
// A finished hide puts the view back at the stored position.
TEST_F(GameSpriteTest, ShowWhileShownOnlyRereadsItsPositionAndAHideRestoresIt) {
    web();
    auto hooks = std::make_shared<Hooks>();
    auto view = rt::make<Probe>(hooks);
    container->addChild(view);
    view->setX(10);
    view->setY(20);
    view->show();
    advanceBy(350);
    view->setX(30);
    view->setY(40);
    view->show();
    EXPECT_EQ(view->initX, 30);
    EXPECT_EQ(view->initY, 40);
    advanceBy(350);
    EXPECT_EQ(hooks->startups, 1);
    // Moved without another show, so the stored 30 stands and the hide undoes the 99.
    view->setX(99);
    view->hide();
    advanceBy(250);
    EXPECT_EQ(view->x(), 30);
    EXPECT_EQ(view->y(), 40);
}

// The first event arrives within 50 ms, while the fade is still running, and the second only once
// the fade is over. Code that needs the view fully shown has to wait for the second.
TEST_F(GameSpriteTest, EffectEventsOnTheViewInOrder) {
    web();
    auto hooks = std::make_shared<Hooks>();
    auto view = rt::make<Probe>(hooks);
    container->addChild(view);
    for (const char16_t* type : {GameSprite::SHOW_APP_EFFECTS_COMPLETE, GameSprite::SHOW_EFFECTS_COMPLETE})
        view->addEventListener(type, [hooks](rt::Event& e) { hooks->events.push_back(e.type().toUtf8()); });
    view->show();
    advanceBy(50);
    EXPECT_EQ(hooks->events, (std::vector<std::string>{"showAppEffectsComplete"}));
    advanceBy(300);
    EXPECT_EQ(hooks->events, (std::vector<std::string>{"showAppEffectsComplete", "showEffectsComplete"}));
}

TEST_F(GameSpriteTest, AChildAddedToAHiddenAutoRemoveViewTakesTheViewOutOfItsContainer) {
    web();
    auto view = rt::make<Probe>();
    // With the flag off the view can be added and stay. Turning it on afterwards changes nothing
    // by itself; the child's added event, which also reaches the view's handler, is what takes the
    // view out. The view still knows its container, so show can return it there.
    view->isAutoRemove(false);
    container->addChild(view);
    view->isAutoRemove(true);
    view->addChild(rt::make<rt::Sprite>());
    EXPECT_FALSE(inContainer(view)) << "the added handler does not look at the event's target";
    view->show();
    EXPECT_TRUE(inContainer(view));
}

// Without a parent, show marks the window as shown but its effect never completes, so isShow alone
// does not mean that startup has run.
TEST_F(GameSpriteTest, AWindowShownWithoutAParentStaysTransparentAndNeverStarts) {
    web();
    auto hooks = std::make_shared<Hooks>();
    auto window = rt::make<WindowProbe>(hooks);
    window->show();
    advanceBy(1000);
    EXPECT_TRUE(window->isShow());
    EXPECT_EQ(window->alpha(), 0);
    EXPECT_EQ(hooks->startups, 0);
}

TEST_F(GameSpriteTest, AWindowWithTheMouseAtTheOriginSimplyFades) {
    web();
    auto window = rt::make<WindowProbe>();
    container->addChild(window);
    window->show();
    EXPECT_EQ(ui->hideGuideCalls, 1);
    // Halfway through the fade the window itself already has some alpha. That and the empty
    // tempSprite tell a plain fade from a zoom, where the window stays at 0 and a snapshot moves
    // in its place.
    advanceBy(150);
    EXPECT_GT(window->alpha(), 0);
    EXPECT_FALSE(window->tempSprite);
}

// The snapshot starts at the click point less the stage offset, 500 - 20 = 480 and 400 - 10 = 390,
// at scale 0, and grows towards the window's place. It sits in the window's own container and must
// be gone from there when the zoom ends, as only then does the real window appear and start.
TEST_F(GameSpriteTest, AWindowZoomsASnapshotOutOfTheClickPointAndShrinksItBack) {
    web();
    game::common::CommonNew::gameStageX() = 20;
    game::common::CommonNew::gameStageY() = 10;
    auto hooks = std::make_shared<Hooks>();
    auto window = rt::make<WindowProbe>(hooks);
    container->addChild(window);
    window->setX(300);
    window->setY(200);
    window->setInitClickPosition(500, 400);
    window->show();
    // Kept in a reference of its own, so its parent can still be checked after the zoom and
    // compared with the snapshot of the hide.
    auto snapshot = window->tempSprite;
    ASSERT_TRUE(snapshot);
    EXPECT_EQ(snapshot->parent().get(), container.get());
    EXPECT_EQ(snapshot->x(), 480) << "from the click point minus the stage offset";
    EXPECT_EQ(snapshot->y(), 390);
    EXPECT_EQ(snapshot->scaleX(), 0);
    advanceBy(150);
    EXPECT_EQ(window->alpha(), 0) << "the real window stays at its alpha while the snapshot moves";
    EXPECT_GT(snapshot->scaleX(), 0);
    advanceBy(200);
    EXPECT_FALSE(snapshot->parent());
    EXPECT_EQ(window->alpha(), 1);
    EXPECT_TRUE(window->visible());
    EXPECT_EQ(hooks->startups, 1);

    // Hiding runs the other way with a new snapshot: it starts at the window's x of 300 and ends
    // at 480 with scale 0. The flag for a set click point is cleared at once, which is why the
    // later show takes its point from the mouse.
    window->hideMovie();
    EXPECT_FALSE(window->isSetClick);
    auto shrink = window->tempSprite;
    ASSERT_TRUE(shrink);
    EXPECT_NE(shrink.get(), snapshot.get());
    EXPECT_EQ(shrink->parent().get(), container.get());
    EXPECT_EQ(shrink->x(), 300);
    advanceBy(250);
    EXPECT_FALSE(shrink->parent());
    EXPECT_EQ(shrink->x(), 480) << "shrunk into the click point";
    EXPECT_EQ(shrink->scaleX(), 0);
    EXPECT_EQ(hooks->resets, 1);

    // The next show reads the mouse again.
    input().move(640, 320);
    window->show();
    EXPECT_EQ(window->clickX, 640);
    EXPECT_EQ(window->clickY, 320);
}

// A window closed while it zooms out of the click point: the zoom ends there, the window stays
// off the stage and starts nothing; shown again, it zooms once more and starts once.
TEST_F(GameSpriteTest, AWindowClosedDuringItsZoomStartsNothing) {
    // Both ways of closing must end the zoom for good. Waiting 1000 ms gives a zoom left running
    // ample time to finish, which would show up as a startup, a visible window or a stray
    // snapshot. Reset stays at 0 too, because startup never ran.
    web();
    struct Case {
        const char* name;
        std::function<void(GameSprite&)> close;
    };
    const std::vector<Case> cases = {
        {"hideMovie", [](GameSprite& v) { v.hideMovie(); }},
        {"hide", [](GameSprite& v) { v.hide(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hooks = std::make_shared<Hooks>();
        auto window = rt::make<WindowProbe>(hooks);
        container->addChild(window);
        window->setInitClickPosition(500, 400);
        window->show();
        ASSERT_TRUE(window->tempSprite);
        advanceBy(150);
        c.close(*window);
        advanceBy(1000);
        EXPECT_FALSE(inContainer(window));
        EXPECT_FALSE(window->visible());
        EXPECT_EQ(window->alpha(), 0);
        EXPECT_EQ(hooks->startups, 0);
        EXPECT_EQ(hooks->resets, 0);
        EXPECT_EQ(container->numChildren(), 0) << "no snapshot is left";

        // The point is set anew because hideMovie has cleared the flag for it; this way the second
        // show zooms in both cases.
        window->setInitClickPosition(500, 400);
        window->show();
        advanceBy(150);
        EXPECT_EQ(window->alpha(), 0) << "zooming again";
        advanceBy(350);
        EXPECT_TRUE(inContainer(window));
        EXPECT_TRUE(window->visible());
        EXPECT_EQ(window->alpha(), 1);
        EXPECT_EQ(hooks->startups, 1);
        // Empties the container so that the next case can expect no children after its close.
        container->removeChildren();
    }
}

// The notification comes 500 ms after the show effect, itself 300 ms long, so it is due at 800 ms:
// nothing is seen at 350 + 400 = 750, and everything 50 ms later.
TEST_F(GameSpriteTest, TheGuideIsToldHalfASecondAfterAShowOnceForRepeatedShows) {
    web();
    guideAtShipTab();  // 100 ms
    const auto due = [] { return GuideManager::getInstance()->checkPending(); };
    // Turned off first, so that finding it on after the effect proves that the shown window set
    // it.
    GuideManager::getInstance()->canShowGuide = false;
    auto window = rt::make<WindowProbe>();
    container->addChild(window);
    window->show();
    advanceBy(350);
    EXPECT_TRUE(GuideManager::getInstance()->canShowGuide);
    advanceBy(400);
    EXPECT_FALSE(due());
    EXPECT_FALSE(stepEnded());
    advanceBy(50);  // 500 ms after the show effect
    EXPECT_TRUE(due()) << "a check asked for";
    EXPECT_TRUE(stepEnded()) << "the guide's step at the shown tab ended";

    // Two shows within 500 ms leave one of each pending.
    advanceBy(100);
    // With both effects at zero length, only the delay of the notification is left to measure.
    window->showEffDuration(0);
    window->hideEffDuration(0);
    window->hide();
    window->show();
    advanceBy(250);
    window->hide();
    window->show();
    // Counted from the second show. Had the first show kept its own timer, it would have fired 250
    // ms into this wait, so finding nothing after 499 ms proves that the later show restarted the
    // delay.
    advanceBy(499);
    EXPECT_FALSE(due());
    EXPECT_FALSE(stepEnded());
    advanceBy(1);
    EXPECT_TRUE(due());
    EXPECT_TRUE(stepEnded());

    // A plain view tells only the end of the guide step.
    advanceBy(100);
    auto view = rt::make<Probe>();
    container->addChild(view);
    view->show();
    // The 300 ms fade plus the 500 ms delay, exactly.
    advanceBy(800);
    EXPECT_TRUE(stepEnded());
    EXPECT_FALSE(due());
}

// The record depends on the view's name matching the current panel, shipTab, and on task 5 having
// a dialogue in the installed guide. In the app build show and hide finish inside their calls, so
// no time has to pass before the check.
TEST_F(GameSpriteTest, AHiddenViewNamedAsTheCurrentPanelClosesItsGuideStep) {
    app();
    guideAtShipTab();
    GuideManager::getInstance()->isShowAlert = true;  // the step at the tab has ended
    auto view = rt::make<Probe>();
    view->setName(u"shipTab");
    container->addChild(view);
    view->show();
    view->hide();
    EXPECT_TRUE(recorded(GuideManager::TASK_GUIDE_CLOSE_TAB_DIALOGUE)) << "the task's dialogue was shown";
}

// Runs under the asan preset too: a view destroyed with its work pending is never called.
TEST_F(GameSpriteTest, DestroyedWithItsGuideTimersOrItsZoomPending) {
    web();
    guideAtShipTab();
    const auto due = [] { return GuideManager::getInstance()->checkPending(); };
    {
        auto hooks = std::make_shared<Hooks>();
        auto window = rt::make<WindowProbe>(hooks);
        // A weak pointer watches the window without keeping it alive.
        std::weak_ptr<rt::Object> gone = window.shared();
        container->addChild(window);
        window->show();
        // The effect is over at 300 ms but the notifications are due only at 800, so the window is
        // dropped while they are pending. It must be freed at once: a timer that held it would
        // make the next check fail.
        advanceBy(350);
        container->removeChild(window);
        window = nullptr;
        EXPECT_TRUE(gone.expired());
        advanceBy(1000);
        EXPECT_FALSE(due()) << "the pending notifications went with the view";
        EXPECT_FALSE(stepEnded());
    }
    {
        auto hooks = std::make_shared<Hooks>();
        auto window = rt::make<WindowProbe>(hooks);
        std::weak_ptr<rt::Object> gone = window.shared();
        container->addChild(window);
        window->setInitClickPosition(500, 400);
        window->show();
        // Partway through the zoom. Here too the window goes at once with its last outside
        // reference, unlike a plain view in a fade, which the fade keeps alive.
        advanceBy(100);
        container->removeChildren();
        window = nullptr;
        EXPECT_TRUE(gone.expired());
        advanceBy(1000);
        EXPECT_EQ(hooks->startups, 0);
    }
}

// A fade holds its view as a tween holds its target: a view dropped by everything else during
// its fade lives to the fade's end, runs that end's hook once, and is freed afterwards.
TEST_F(GameSpriteTest, DroppedDuringItsFadeTheViewLivesToTheFadesEndAndIsThenFreed) {
    web();
    for (bool showing : {true, false}) {
        SCOPED_TRACE(showing ? "during the fade-in" : "during the fade-out");
        auto hooks = std::make_shared<Hooks>();
        auto view = rt::make<Probe>(hooks);
        std::weak_ptr<rt::Object> gone = view.shared();
        container->addChild(view);
        view->show();
        if (!showing) {
            // Lets the fade-in finish, so that startup has already run once and the hide that
            // follows is a full one with a reset at its end.
            advanceBy(400);
            view->hide();
        }
        // Taken before the drop, so the check below counts just what the fade's end adds: one
        // startup for a fade-in, none for a fade-out.
        const int startups = hooks->startups;
        container->removeChild(view);  // the fade alone holds it now
        view = nullptr;
        advanceBy(1000);
        EXPECT_EQ(hooks->startups, startups + (showing ? 1 : 0));
        EXPECT_EQ(hooks->resets, showing ? 0 : 1);
        // Freeing is checked after a further wait, as it is promised only for some time after the
        // fade's end, not for the moment the hook runs.
        advanceBy(1000);
        EXPECT_TRUE(gone.expired()) << "the finished fade let go of its view";
    }
}

}  // namespace
