// The feature guide steps: their common form (closed singletons taking the main model, the
// double-guide flags in the player's store), the task window's steps and the item window's
// steps, watched through the guide overlay on the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/UIManager.h"
#include "game/common/WindowName.h"
#include "game/model/MainModelLocator.h"
#include "game/module/Module.h"
#include "game/module/guide/GuideAchieveManager.h"
#include "game/module/guide/GuideBlessManager.h"
#include "game/module/guide/GuideCorsairManager.h"
#include "game/module/guide/GuideDiscoverManager.h"
#include "game/module/guide/GuideExchangeManager.h"
#include "game/module/guide/GuideFleetManager.h"
#include "game/module/guide/GuideGovernorManager.h"
#include "game/module/guide/GuideInnManager.h"
#include "game/module/guide/GuideItemsManager.h"
#include "game/module/guide/GuideMainTaskManager.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/guide/GuideNavigateManager.h"
#include "game/module/guide/GuidePartnersManager.h"
#include "game/module/guide/GuideRoleInfoManager.h"
#include "game/module/guide/GuideShipYardManager.h"
#include "game/module/guide/GuideSkillManager.h"
#include "game/module/guide/GuideStoryManager.h"
#include "game/module/item/IItem.h"
#include "game/module/task/ITask.h"
#include "game/utils/SharedObjectManager.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/DynObject.h"
#include "rt/Point.h"
#include "support/GuideWatch.h"
#include "support/SingletonChecks.h"
#include "support/UiFixture.h"

namespace guidestepstest {

using game::common::Common;
using game::common::WindowName;
using namespace game::module::guide;

// Asks the guide steps of the task window and the item window whether they take the player on, and
// checks their answer, the arrow shown and how often the guide was hidden. The two fake windows
// hand out points and a selected task that each test sets, and the fixture places a window in the
// main model together with the shown panel. A test installs a guide target first, then fills the
// model and the window, and asks the step last, because the step's answer depends on all three.
// Arrows appear only once the manual clock has moved on. The assertions below run at compile time,
// so a step class that stops meeting the concept breaks the build, not a test run.
static_assert(ClosedSingleton<GuideAchieveManager>);
static_assert(ClosedSingleton<GuideBlessManager>);
static_assert(ClosedSingleton<GuideCorsairManager>);
static_assert(ClosedSingleton<GuideDiscoverManager>);
static_assert(ClosedSingleton<GuideExchangeManager>);
static_assert(ClosedSingleton<GuideFleetManager>);
static_assert(ClosedSingleton<GuideGovernorManager>);
static_assert(ClosedSingleton<GuideInnManager>);
static_assert(ClosedSingleton<GuideItemsManager>);
static_assert(ClosedSingleton<GuideMainTaskManager>);
static_assert(ClosedSingleton<GuideNavigateManager>);
static_assert(ClosedSingleton<GuidePartnersManager>);
static_assert(ClosedSingleton<GuideRoleInfoManager>);
static_assert(ClosedSingleton<GuideShipYardManager>);
static_assert(ClosedSingleton<GuideSkillManager>);
static_assert(ClosedSingleton<GuideStoryManager>);

// The task window: its hand-in and accept points and the selected profession task.
class TaskWindow : public game::module::Module, public virtual game::module::task::ITask {
    RT_CLASS(TaskWindow, game::module::Module)
public:
    rt::Ref<rt::Point> getSubmitBtnPoint() override { return submit; }
    rt::Ref<rt::Point> getAcceptBtnPoint() override { return accept; }
    rt::Ref<game::vo::task::TaskSimpleVO> getSelectTask() override { return selected; }
    // Null until a test sets them, and a null point is how a row says that the button is not
    // there.
    rt::Ref<rt::Point> submit, accept;
    // Null means that no profession task is selected.
    rt::Ref<game::vo::task::TaskSimpleVO> selected;
};
// The interface is named here besides being a C++ base, since open() passes the window on as a
// plain rt::Object and its static type is lost on the way.
RT_DEFINE_CLASS(TaskWindow, "guidestepstest.TaskWindow") { c.implements<game::module::task::ITask>(); }

// The item window: its strengthen and integrate points.
class ItemWindow : public game::module::Module, public virtual game::module::item::IItem {
    RT_CLASS(ItemWindow, game::module::Module)
public:
    rt::Ref<rt::Point> getStrengthenBtnPoint() override { return strengthen; }
    // The setters do nothing and parentEquip() gives null; only the two points vary between the
    // rows of the test.
    void setInheritShips() override {}
    void initItemId(const rt::String&) override {}
    rt::Ref<rt::Point> getIntegrateBtnPoint() override { return integrate; }
    rt::Ref<game::vo::fleet::EquipmentRoleSimpleVO> parentEquip() const override { return nullptr; }
    rt::Ref<rt::Point> strengthen, integrate;
};
RT_DEFINE_CLASS(ItemWindow, "guidestepstest.ItemWindow") { c.implements<game::module::item::IItem>(); }

// Sets up the player and the overlay watch for each test and offers the helpers that open a window
// and read the arrow.
class GuideStepsTest : public UiFixture {
protected:
    void SetUp() override {
        // The base must run first, since the watch below is built on its ui.
        UiFixture::SetUp();
        // The flag test reads the player's store under this same uid.
        Common::uid() = u"42";
        game::common::CommonNew::service() = u"http://game.example/s1/";
        watch = std::make_unique<testsupport::GuideWatch>(*ui);
        main = game::model::MainModelLocator::getInstance()->main;
    }
    void TearDown() override {
        // The watch was given a reference to ui, so it goes before the base takes its fixture
        // down.
        watch.reset();
        UiFixture::TearDown();
    }
    // The window open with its own panel name and the shown panel.
    void open(const rt::Ref<rt::Object>& window, const rt::String& own, const rt::String& shown) {
        // The model holds a record and not the window itself: the instance under one key, its
        // panel name under the other. As the shown panel is set separately, a test can make the
        // two names disagree.
        auto record = rt::make<rt::DynObject>();
        record->set(u"instance", rt::Value(window));
        record->set(u"panelName", rt::Value(own));
        main->nowPanelName(shown);
        main->nowWindow(rt::Value(rt::Ref<rt::Object>(record)));
    }
    // The arrow shown within the arrow's delay ("" for none). The guide's own check that a
    // change of task or window asks for runs meanwhile and hides the guide (no scene is shown).
    std::string arrow() {
        advance(GuideManager::OPERATE_DELAY_MS);
        return watch->arrow();
    }
    // A running total, so tests that ask more than once compare it with a value read just before
    // the call.
    int hides() const { return static_cast<int>(ui->hideGuideCalls); }

    std::unique_ptr<testsupport::GuideWatch> watch;
    rt::Ref<game::vo::main::MainVO> main;
};

TEST_F(GuideStepsTest, EachStepIsOneObjectHoldingTheMainModel) {
    EXPECT_EQ(GuideItemsManager::getInstance().get(), GuideItemsManager::getInstance().get());
    EXPECT_EQ(GuideMainTaskManager::getInstance().get(), GuideMainTaskManager::getInstance().get());
    // A step made before any target answers false and hides the guide: it read the main model.
    EXPECT_FALSE(GuideItemsManager::getInstance()->isGotoGuideItemsManager());
    EXPECT_FALSE(GuideMainTaskManager::getInstance()->isGotoGuideMainTaskManager());
    // One hide for each of the two calls above.
    EXPECT_EQ(hides(), 2);
}

// The double-guide flag under its key in the player's store, written by the flag's owner.
class DoubleGuideProbe : public GuideSteps {
public:
    // Both functions only forward to the base, so the tests exercise the steps' own key and
    // storage.
    static bool read(std::int32_t task) { return readDoubleGuide(task); }
    static void write(std::int32_t task, bool flag) { writeDoubleGuide(task, flag); }
};

TEST_F(GuideStepsTest, TheDoubleGuideFlagIsKeptPerTaskInThePlayersStore) {
    // A flag that was never written reads as false.
    EXPECT_FALSE(DoubleGuideProbe::read(10));
    DoubleGuideProbe::write(10, true);
    EXPECT_TRUE(DoubleGuideProbe::read(10));
    // Writing task 10 must leave other tasks alone; one flag shared by all tasks would fail here.
    EXPECT_FALSE(DoubleGuideProbe::read(265));
    // Reads past the helper to pin the stored layout: task 10 lies under "doubleGuide" as
    // "task_id10". A changed key would still pass the checks above, but flags already stored would
    // no longer be found.
    EXPECT_TRUE(rt::toBoolean(game::utils::SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(),
                                                                     u"doubleGuide", u"task_id10", 0)));
}

TEST_F(GuideStepsTest, TheTaskWindowsSteps) {
    // Both kinds have the status ACCEPT, so the paid flag alone separates the rows with selected 1
    // and 2.
    const auto accepted = [](bool paid) {
        auto t = rt::make<game::vo::task::TaskSimpleVO>();
        t->status = game::vo::task::TaskSimpleVO::ACCEPT;
        t->is_require_paid = paid;
        return t;
    };
    struct Case {
        const char* name;
        const char* tab;    // the target's tab
        bool window;        // a task window is open
        const char* own;    // its own panel name
        const char* shown;  // the shown panel
        bool submit, accept;
        int selected;  // 0 none, 1 accepted and free, 2 accepted and paid
        bool answer;
        std::string arrow;
        // Hides caused by the one call to the step, not those of the guide's later check.
        int hides;
    };
    // Rows come in near pairs that differ in one condition. With the main tab on its own panel, a
    // hand-in point gives true and an arrow; without it the answer is false and the guide is
    // hidden once. Away from the profession panel, an accepted free task gives true with one hide
    // and no arrow, while a paid one gives false and no hide. On the profession panel the accept
    // point decides the answer, yet no arrow is expected within the delay.
    const Case cases[] = {
        {"no tab", "", true, "mainTaskTab", "mainTaskTab", true, false, 0, false, "", 0},
        {"main tab, hand-in shown", "mainTaskTab", true, "mainTaskTab", "mainTaskTab", true, false, 0, true,
         "040235|3|2", 0},
        {"main tab, no hand-in", "mainTaskTab", true, "mainTaskTab", "mainTaskTab", false, false, 0, false, "", 1},
        {"main tab, window on another panel", "mainTaskTab", true, "professionTaskTab", "mainTaskTab", true, false,
         0, false, "", 0},
        {"main tab, no window", "mainTaskTab", false, "", "", true, false, 0, false, "", 0},
        {"profession, other panel, accepted free", "professionTaskTab", true, "mainTaskTab", "mainTaskTab", false,
         false, 1, true, "", 1},
        {"profession, other panel, accepted paid", "professionTaskTab", true, "mainTaskTab", "mainTaskTab", false,
         false, 2, false, "", 0},
        {"profession, no window, accepted free", "professionTaskTab", false, "", "", false, false, 1, true, "", 1},
        {"profession, no window, none selected", "professionTaskTab", false, "", "", false, false, 0, false, "", 0},
        {"profession tab, accept point", "professionTaskTab", true, "professionTaskTab", "professionTaskTab", false,
         true, 0, true, "", 0},
        {"profession tab, no accept point", "professionTaskTab", true, "professionTaskTab", "professionTaskTab",
         false, false, 0, false, "", 0},
        {"another tab", "strengthenTab", true, "strengthenTab", "strengthenTab", true, true, 1, false, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = rt::make<TaskWindow>();
        // The coordinates do not show up in the expected arrow text; what counts is that the point
        // is not null.
        if (c.submit) w->submit = rt::make<rt::Point>(300, 200);
        if (c.accept) w->accept = rt::make<rt::Point>(310, 210);
        if (c.selected) w->selected = accepted(c.selected == 2);
        // Set even for rows without an open window: there the module is the only way to the
        // selected task, which still decides the profession rows.
        ui->manager->modules().task = w;
        testsupport::installGuideTarget(1, "2", c.tab);
        // The model outlives a row, so the previous row's window and panel are cleared, or a "no
        // window" row would find one open.
        main->nowWindow(rt::Value());
        main->nowPanelName(u"");
        if (c.window) open(w, rt::String::fromUtf8(c.own), rt::String::fromUtf8(c.shown));
        watch->take();
        // Taken after the set-up, so hides caused by installing the target or opening the window
        // are not counted.
        const int before = hides();
        EXPECT_EQ(GuideMainTaskManager::getInstance()->isGotoGuideMainTaskManager(), c.answer);
        // Must come before arrow(), which moves the clock and lets the guide's own check add hides
        // of its own.
        EXPECT_EQ(hides() - before, c.hides);
        EXPECT_EQ(arrow(), c.arrow);
    }
}

TEST_F(GuideStepsTest, TheHideOperationsHideOnTheirOwnTabOnly) {
    // Each hide operation is tried on the other's tab first, where the count must stay, and then
    // on its own, where it rises by one.
    testsupport::installGuideTarget(1, "2", "professionTaskTab");
    int before = hides();
    GuideMainTaskManager::getInstance()->guideMainTaskHide();
    EXPECT_EQ(hides(), before);
    GuideMainTaskManager::getInstance()->hideGuideProfessionAccept();
    EXPECT_EQ(hides(), before + 1);
    testsupport::installGuideTarget(1, "2", "mainTaskTab");
    // Read again because installing the new target may itself have changed the count.
    before = hides();
    GuideMainTaskManager::getInstance()->hideGuideProfessionAccept();
    EXPECT_EQ(hides(), before);
    GuideMainTaskManager::getInstance()->guideMainTaskHide();
    EXPECT_EQ(hides(), before + 1);
}

TEST_F(GuideStepsTest, TheItemWindowsSteps) {
    struct Case {
        const char* name;
        const char* tab;    // the target's and the shown tab
        bool equipment;     // an equipment is selected
        bool levelled;      // the guide task wants a strengthening level
        bool points;        // the window gives its points
        bool answer;
        std::string arrow;
    };
    // Strengthening needs a selected equipment, synthesis does not. A wanted level changes only
    // the arrow's text, from 040240 to 040286. With the button hidden the step still answers true
    // but shows no arrow, unlike the main task tab, where a missing point gives false.
    const Case cases[] = {
        {"strengthen, nothing selected", "strengthenTab", false, false, true, false, ""},
        {"strengthen", "strengthenTab", true, false, true, true, "040240|3|2"},
        {"strengthen to a level", "strengthenTab", true, true, true, true, "040286|3|2"},
        {"strengthen, button hidden", "strengthenTab", true, false, false, true, ""},
        {"synthesis", "syntheticTab", false, false, true, true, "040241|3|2"},
        {"another tab", "inheritTab", true, false, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level 5 stands for a task that wants a level and 0 for one that does not. The strengthen
        // entry is tied to the task by taskID 7, the number set in the model and the target below.
        testsupport::installGuideDocument(std::string(R"(<Guide><guide id="7" scene="2" tab=")") + c.tab +
                                          R"("/><strengthen taskID="7" level=")" + (c.levelled ? "5" : "0") +
                                          R"("/></Guide>)");
        main->taskID(7);
        auto target = rt::make<game::vo::guide::GuideTragetVO>();
        target->id = 7;
        target->scene = u"2";
        target->tab = rt::String::fromUtf8(c.tab);
        GuideManager::getInstance()->currentGuideTarget(target);
        auto w = rt::make<ItemWindow>();
        if (c.points) {
            w->strengthen = rt::make<rt::Point>(120, 80);
            w->integrate = rt::make<rt::Point>(130, 90);
        }
        // The null is written on purpose in rows without equipment, as it clears the selection
        // left by the row before.
        main->selectedEquipments(c.equipment ? rt::make<game::vo::fleet::EquipmentRoleSimpleVO>() : nullptr);
        // The window's own name differs from the shown tab in each row, and the step still answers
        // true; the main task step refuses such a mismatch.
        open(w, u"itemWindow", rt::String::fromUtf8(c.tab));
        watch->take();
        EXPECT_EQ(GuideItemsManager::getInstance()->isGotoGuideItemsManager(), c.answer);
        EXPECT_EQ(arrow(), c.arrow);
    }
}

TEST_F(GuideStepsTest, TheItemStepNeedsAWindowAndATab) {
    // Target, equipment and shown panel all fit here, so the window not yet opened is what makes
    // the answer false.
    testsupport::installGuideTarget(7, "2", "strengthenTab");
    main->selectedEquipments(rt::make<game::vo::fleet::EquipmentRoleSimpleVO>());
    main->nowPanelName(u"strengthenTab");
    EXPECT_FALSE(GuideItemsManager::getInstance()->isGotoGuideItemsManager());
    // Now the other way round: the window is open and the equipment still selected, but the target
    // names no tab.
    testsupport::installGuideTarget(7, "2", "");
    open(rt::make<ItemWindow>(), u"itemWindow", u"");
    EXPECT_FALSE(GuideItemsManager::getInstance()->isGotoGuideItemsManager());
    // Read after both calls, so neither refusal may leave an arrow waiting on the clock.
    EXPECT_EQ(arrow(), "");
}

}  // namespace guidestepstest
