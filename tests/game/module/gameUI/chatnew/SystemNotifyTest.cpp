// The HUD's notice buttons: one table of scenarios (notices, tabs opened and closed, scene
// changes, task hand-ins, cool-down data, clicks on the buttons), each looking at the entries
// in order and at whether the column shows; the rows by hardware class; and the column gone
// with its bindings.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "../../feature/FeatureFixture.h"
#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/interfaces/IStaticData.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/gameUI/chatnew/notify/NotifyItem.h"
#include "game/module/gameUI/chatnew/notify/NotifySimpleVO.h"
#include "game/module/gameUI/chatnew/notify/SystemNotify.h"
#include "game/utils/HashMap.h"
#include "game/utils/NotifyManager.h"
#include "game/vo/boss/BossBattleVO.h"
#include "game/vo/boss/BossVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/task/TaskBasicVO.h"
#include "rt/Capabilities.h"
#include "rt/InputDriver.h"
#include "rt/Stage.h"
#include "rt/XML.h"

using game::common::SceneName;
using game::module::gameUI::chatnew::notify::NotifyItem;
using game::module::gameUI::chatnew::notify::SystemNotify;
using game::utils::NotifyManager;

namespace systemnotifytest {

// Static data holding only the task table. The two load methods do nothing because SetUp fills the
// map directly.
class TaskTable : public game::common::interfaces::IStaticData {
    RT_CLASS(TaskTable, game::common::interfaces::IStaticData)
public:
    rt::Ref<game::utils::HashMap> tasksStaticData = rt::make<game::utils::HashMap>();
    void loadStaticData() override {}
    void initStaticData() override {}
};
// Registers the map as a property under its name, so that code reading the static data by property
// name can find it as well.
RT_DEFINE_CLASS(TaskTable, "systemnotifytest.TaskTable") { c.var(u"tasksStaticData", &TaskTable::tasksStaticData); }

}  // namespace systemnotifytest

namespace {

// A notice; a tab opened in a window (or closed: ""); a scene; a hand-in; cool-down data; a
// click on the button at a place of the column; a look at the entries ("category|tip|id") and
// the column's visibility.
struct Post {
    // Arguments of one displayButton call. The id matters mostly for task notices, where it is a
    // task id in the table built by SetUp.
    const char16_t* category;
    const char16_t* tip;
    int id = 0;
};
struct Tab {
    const char16_t* name;
};
struct Scene {
    std::uint32_t id;
};
struct HandIn {};
struct CoolDowns {};
struct Click {
    int index;
};
// Expected entries from first to last. The column counts as shown unless a scenario passes false.
struct Look {
    std::vector<std::string> entries;
    bool shown = true;
};
using Step = std::variant<Post, Tab, Scene, HandIn, CoolDowns, Click, Look>;

struct Scenario {
    const char* name;
    std::vector<Step> steps;
    // Compared for every scenario, so one without clicks also checks that nothing was opened by
    // itself.
    std::vector<std::string> opened = {};  // what the clicks opened
};

class SystemNotifyTest : public FeatureFixture {
protected:
    void SetUp() override {
        FeatureFixture::SetUp();
        // A single 60 by 60 icon serves all notice kinds, since the tests tell buttons apart by
        // their entries and not by their looks.
        defineSymbols(R"([{"name": "note.Icon", "kind": "MovieClip", "bounds": [0, 0, 60, 60]}])");
        game::common::Constants::UIC_GAME_UI() = rt::XML::parse(uR"(<GameUI><chatNew><notify>
            <list><property>{"x": 12}</property></list>
            <notifyItem><mail view="note.Icon"/><arena view="note.Icon"/><guild view="note.Icon"/>
              <report view="note.Icon"/><exchange view="note.Icon"/><task view="note.Icon"/>
              <donation view="note.Icon"/><motion view="note.Icon"/></notifyItem></notify></chatNew></GameUI>)");
        auto tasks = rt::make<systemnotifytest::TaskTable>();
        // The task ids used by the scenarios: 12 is a daily task, 5 and 1 are main tasks, 30 is a
        // profession task. The category decides which tab drops a task's button, so a new scenario
        // with another id needs a row here.
        for (const auto& [id, category] : {std::pair{12u, u"TASK_CATEGORY_DAILY"}, {5u, u"TASK_CATEGORY_MAIN"},
                                           {1u, u"TASK_CATEGORY_MAIN"}, {30u, u"TASK_CATEGORY_PROF"}}) {
            auto t = rt::make<game::vo::task::TaskBasicVO>();
            t->task_id = id;
            t->category = category;
            tasks->tasksStaticData->add(rt::Value(t));
        }
        game::common::Common::staticData() = tasks;
        using game::module::feature::FeatureName;
        open({FeatureName::ACHIEVE_TITLE, FeatureName::HARBOR_QUOTATION}, {});
        // The scenarios expect app behaviour, such as the column hiding in the automatic trade
        // scene. The last test switches to web to get a running move.
        app();
        main()->nowScene(static_cast<std::int32_t>(SceneName::MAIN_CITY));
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    // Returns a shown column already on the stage. The caller has to take it off again, or it
    // would stay beside the next one and react to the same scene and tab changes.
    rt::Ref<SystemNotify> make() {
        auto notify = rt::make<SystemNotify>();
        notify->show();
        stage()->addChild(notify);
        return notify;
    }
    // Writes each entry as "category|tip|id", for example "NOTIFY_TASK_COMPLETE|done|12", so a
    // failing comparison prints readable text.
    static std::vector<std::string> entries(const SystemNotify& n) {
        std::vector<std::string> out;
        for (const auto& e : n.entries())
            out.push_back(e->category.toUtf8() + "|" + e->tip.toUtf8() + "|" + std::to_string(e->id));
        return out;
    }
    void run(SystemNotify& notify, const Step& step) {
        if (const auto* p = std::get_if<Post>(&step)) {
            notify.displayButton(p->category, p->tip, p->id);
        } else if (const auto* t = std::get_if<Tab>(&step)) {
            // An open window is closed first and its record and tab name are emptied. One Tab step
            // can thus follow another directly, and opening the same tab twice counts as a change
            // both times.
            if (window) {
                ui->closeWindow(window);
                main()->nowWindow(rt::null);
                main()->nowPanelName(u"");
            }
            window = nullptr;
            // An empty name means close only. This path returns early and so skips the 100 ms wait
            // at the end.
            if (rt::String(t->name).isEmpty()) return;
            window = rt::make<rt::Sprite>();
            ui->openWindow(window, t->name);
            // A plain sprite is no window with tabs: the window record names the tab it stands for.
            auto record = rt::make<rt::DynObject>();
            record->set(u"panelName", rt::Value(rt::String(t->name)));
            // The window record is set before the tab name, so code that reacts to the name
            // already finds the matching record.
            main()->nowWindow(rt::Value(record));
            main()->nowPanelName(t->name);
        } else if (const auto* s = std::get_if<Scene>(&step)) {
            main()->nowScene(static_cast<std::int32_t>(s->id));
        } else if (std::holds_alternative<HandIn>(step)) {
            notify.taskComplete();
        } else if (std::holds_alternative<CoolDowns>(step)) {
            notify.removeCDCategory();
        } else if (const auto* c = std::get_if<Click>(&step)) {
            auto item = rt::as<NotifyItem>(notify.list()->getChildAt(c->index));
            // A failed ASSERT leaves only this function, not the test, so the steps after a
            // missing button still run and may report further failures.
            ASSERT_TRUE(item);
            input().clickOn(*item);
        } else {
            const Look& look = std::get<Look>(step);
            EXPECT_EQ(entries(notify), look.entries);
            EXPECT_EQ(notify.list()->visible(), look.shown);
            // Holds because the scenarios keep few entries; the hardware test below shows that the
            // list can have fewer buttons than there are entries.
            EXPECT_EQ(notify.list()->numChildren(), static_cast<int>(look.entries.size())) << "one button per entry";
        }
        // Gives updates that are not immediate time to settle before the next step looks at the
        // column.
        advance(100);
    }
    rt::Ref<rt::Sprite> window;
};

TEST_F(SystemNotifyTest, Scenarios) {
    using N = NotifyManager;
    // A repeated notice of the same kind updates the existing button. Task 12 followed by task 30
    // leaves one entry with id 30, now a profession task: the daily tab no longer removes it, but
    // the profession tab does. Arena and arena chest merge in the same way and keep the first
    // category. The scenario with task id 1 guards against mixing up ids and categories when an
    // entry is removed.
    const std::vector<Scenario> scenarios{
        {"an empty tip changes nothing", {Post{N::NOTIFY_ARENA, u""}, Look{{}}}},
        {"arena, then arena chest: one button with the second tip and id, the first category",
         {Post{N::NOTIFY_ARENA, u"fight", 0}, Post{N::NOTIFY_ARENA_CHEST, u"chest", 7},
          Look{{"NOTIFY_ARENA|chest|7"}}}},
        {"a mail while the mail tab is open is dropped, after it closed it is added",
         {Tab{u"mailTab"}, Post{N::NOTIFY_NEW_EMAIL, u"mail"}, Look{{}}, Tab{u""}, Post{N::NOTIFY_NEW_EMAIL, u"mail"},
          Look{{"NOTIFY_NEW_EMAIL|mail|0"}}}},
        {"opening the guild list tab removes the guild button once",
         {Post{N::NOTIFY_GUILD_JOIN, u"guild"}, Post{N::NOTIFY_NEW_EMAIL, u"mail"}, Tab{u"guildListTab"},
          Look{{"NOTIFY_NEW_EMAIL|mail|0"}}, Tab{u""}, Tab{u"guildListTab"}, Look{{"NOTIFY_NEW_EMAIL|mail|0"}}}},
        {"a daily task notice with the daily tab open is dropped; opening the tab removes it",
         {Tab{u"dailyTaskTab"}, Post{N::NOTIFY_TASK_COMPLETE, u"done", 12}, Look{{}}, Tab{u""},
          Post{N::NOTIFY_TASK_COMPLETE, u"done", 12}, Look{{"NOTIFY_TASK_COMPLETE|done|12"}}, Tab{u"dailyTaskTab"},
          Look{{}}}},
        {"a hand-in removes the task button",
         {Post{N::NOTIFY_TASK_COMPLETE, u"done", 5}, Post{N::NOTIFY_NEW_SHIP, u"ship"}, HandIn{},
          Look{{"NOTIFY_NEW_SHIP|ship|0"}}}},
        {"entering the automatic trade scene removes the route earnings and hides the column in the app",
         {Post{N::NOTIFY_ROUTE_EARNED, u"gold"}, Post{N::NOTIFY_NEW_EMAIL, u"mail"}, Scene{SceneName::AUTO_TRADE},
          Look{{"NOTIFY_NEW_EMAIL|mail|0"}, false}, Scene{SceneName::MAIN_CITY}, Look{{"NOTIFY_NEW_EMAIL|mail|0"}}}},
        {"a notice while sailing is kept hidden and shows after the next scene",
         {Scene{SceneName::NAVIGATE}, Post{N::NOTIFY_NEW_EMAIL, u"mail"}, Look{{"NOTIFY_NEW_EMAIL|mail|0"}, false},
          Scene{SceneName::MAIN_HARBOR}, Look{{"NOTIFY_NEW_EMAIL|mail|0"}}}},
        {"a notice in a fight shows the column there until the next scene",
         {Scene{SceneName::FIGHT}, Look{{}, false}, Post{N::NOTIFY_NEW_EMAIL, u"mail"},
          Look{{"NOTIFY_NEW_EMAIL|mail|0"}}, Scene{SceneName::STORY}, Look{{"NOTIFY_NEW_EMAIL|mail|0"}, false}}},
        {"the governor's salary without its feature gives no button, unknown categories neither",
         {Post{N::NOTIFY_GOVERNOR_SALARY, u"salary"}, Post{N::NOTIFY_GAME_START, u"start"}, Look{{}}}},
        {"cool-down data removes the restored tokens only",
         {Post{N::NOTIFY_TOKEN_RESUME, u"tokens"}, Post{N::NOTIFY_NEW_REPORT, u"report"}, CoolDowns{},
          Look{{"NOTIFY_NEW_REPORT|report|0"}}, CoolDowns{}, Look{{"NOTIFY_NEW_REPORT|report|0"}}}},
        {"a merged task entry whose id changed leaves on the hand-in",
         {Post{N::NOTIFY_TASK_COMPLETE, u"one", 12}, Post{N::NOTIFY_TASK_COMPLETE, u"two", 30},
          Look{{"NOTIFY_TASK_COMPLETE|two|30"}}, Tab{u"dailyTaskTab"}, Look{{"NOTIFY_TASK_COMPLETE|two|30"}},
          Tab{u"professionTaskTab"}, Look{{}}}},
        {"a task id equal to the mail's category: each leaves alone",
         {Post{N::NOTIFY_NEW_EMAIL, u"mail"}, Post{N::NOTIFY_TASK_COMPLETE, u"done", 1},
          Look{{"NOTIFY_NEW_EMAIL|mail|0", "NOTIFY_TASK_COMPLETE|done|1"}}, HandIn{}, Look{{"NOTIFY_NEW_EMAIL|mail|0"}},
          Post{N::NOTIFY_TASK_COMPLETE, u"done", 1}, Click{0}, Look{{"NOTIFY_TASK_COMPLETE|done|1"}}},
         {"showInformation:mailTab|"}},
        {"a click opens the button's tab and removes it",
         {Post{N::NOTIFY_ARENA, u"arena"}, Post{N::NOTIFY_TASK_COMPLETE, u"done", 12}, Click{1},
          Look{{"NOTIFY_ARENA|arena|0"}}, Click{0}, Look{{}}},
         {"showTask:dailyTaskTab", "showArena:arenaTab"}},
    };
    // Each notice on its own, and the notices posted in a row handed over together.
    for (const bool together : {false, true}) {
        for (const Scenario& s : scenarios) {
            SCOPED_TRACE(std::string(s.name) + (together ? ", posts together" : ""));
            // Earlier scenarios may end in another scene, such as the story, where the column is
            // hidden. Each one therefore starts in the main city with an empty record of opened
            // tabs.
            main()->nowScene(static_cast<std::int32_t>(SceneName::MAIN_CITY));
            ui->opened.clear();
            auto notify = make();
            for (std::size_t i = 0; i < s.steps.size(); ++i) {
                SCOPED_TRACE(i);
                std::vector<SystemNotify::Notice> posts;
                // When posting together, this collects the run of Post steps starting at i and
                // stops at the first other step. Otherwise it does not loop, posts stays empty and
                // the step runs singly.
                for (; together && i < s.steps.size() && std::holds_alternative<Post>(s.steps[i]); ++i) {
                    const Post& p = std::get<Post>(s.steps[i]);
                    posts.push_back({p.category, p.tip, p.id});
                }
                if (posts.empty()) {
                    run(*notify, s.steps[i]);
                    continue;
                }
                notify->displayButtons(posts);
                advance(100);
                // The inner loop has already moved past the last post, and the outer loop will add
                // one more. For Post, Post, Look the index goes 0 to 2, back to 1, then to 2, so
                // the Look is not skipped.
                --i;
            }
            EXPECT_EQ(ui->opened, s.opened);
            // Closes a tab the scenario left open, so that the next one does not start with its
            // notices dropped.
            run(*notify, Tab{u""});
            stage()->removeChild(notify);
        }
    }
}

TEST_F(SystemNotifyTest, EveryChangeMovesTheColumnAboveTheBottomButAnEmptyTipDoesNot) {
    game::common::CommonNew::gameStageHeight() = 600;
    game::common::Common::game_ui_scale() = 2;
    auto notify = make();
    // An arbitrary position that the formula below would not give, so any move of the list shows
    // up.
    notify->list()->setY(7);
    notify->displayButton(NotifyManager::NOTIFY_ARENA, u"");
    advance(100);
    EXPECT_EQ(notify->list()->y(), 7) << "an empty tip does not move the list";
    notify->taskComplete();
    advance(100);
    // With an empty list the height is 0, so the result is (600 - 134 * 2) / 2 = 332 / 2 = 166.
    EXPECT_EQ(notify->list()->y(), std::trunc(600 - (0 + 134) * 2.0) / 2) << "a hand-in without a task still moves it";
    notify->displayButton(NotifyManager::NOTIFY_ARENA, u"arena");
    advance(100);
    const double h = notify->list()->height();
    // A list without height would give the same y as the empty one, and the next check would prove
    // nothing about the button.
    ASSERT_GT(h, 0);
    // The y is cut to a whole number in stage pixels and only then divided by the scale, so at
    // scale 2 it can end in .5. A list 60 high would give (600 - 194 * 2) / 2 = 106.
    EXPECT_EQ(notify->list()->y(), std::trunc(600 - (h + 134) * 2.0) / 2);
    EXPECT_EQ(notify->list()->x(), 12) << "placed by its layout";
}

TEST_F(SystemNotifyTest, AHarbourUnderBossAttackHidesTheColumn) {
    auto harbor = rt::make<game::vo::harbor::HarborSimpleVO>();
    harbor->harbor_id = 28;
    main()->harbor(harbor);
    auto boss = rt::make<game::vo::boss::BossVO>();
    // The boss attacks the same harbour the player is in, 28, and this match is what hides the
    // column.
    boss->harbor_id = 28;
    auto battle = rt::make<game::vo::boss::BossBattleVO>();
    battle->bossVO(boss);
    game::model::BossModelLocator::getInstance()->bossBattleVO = battle;
    auto notify = make();
    notify->displayButton(NotifyManager::NOTIFY_NEW_EMAIL, u"mail");
    EXPECT_FALSE(notify->list()->visible());
    boss->harbor_id = 31;
    // The boss has moved to harbour 31, but its id is a plain field whose change announces
    // nothing. The scene change makes the column work out its visibility again.
    main()->nowScene(static_cast<std::int32_t>(SceneName::MAIN_HARBOR));
    EXPECT_TRUE(notify->list()->visible());
}

TEST_F(SystemNotifyTest, AnOtherClassDeviceShowsTwoRowsEveryOtherFive) {
    // The screen size decides the hardware class: 800 by 480 gives two rows, 1024 by 768 gives
    // five.
    for (const auto& [w, h, rows] : {std::tuple{800.0, 480.0, 2}, {1024.0, 768.0, 5}}) {
        SCOPED_TRACE(rows);
        rt::Capabilities::setVersion(u"AND 13,1,5,1");
        stage()->setFullScreenSize(w, h);
        // The class is worked out from the version and screen size set just above, and has to be
        // known before the column is made.
        game::common::AppConfig::setHardType(stage());
        auto notify = make();
        // Six different kinds, so that none merge and their number exceeds both row limits.
        for (const char16_t* c : {NotifyManager::NOTIFY_NEW_EMAIL, NotifyManager::NOTIFY_ARENA,
                                  NotifyManager::NOTIFY_GUILD_JOIN, NotifyManager::NOTIFY_NEW_REPORT,
                                  NotifyManager::NOTIFY_EXCHANGE_REFRESH, NotifyManager::NOTIFY_NEW_SHIP})
            notify->displayButton(c, u"tip");
        // No entry is lost to the limit: all six are kept, and only the number of buttons in the
        // list is cut.
        EXPECT_EQ(notify->entries().size(), 6u);
        EXPECT_EQ(notify->list()->numChildren(), rows);
        stage()->removeChild(notify);
    }
}

TEST_F(SystemNotifyTest, DestroyedItsBindingsAndTweenLeaveNothingThatFires) {
    // In the web build the column glides to its place, so there is a tween to interrupt.
    web();
    {
        auto notify = make();
        notify->displayButton(NotifyManager::NOTIFY_NEW_EMAIL, u"mail");  // a 0.5 s move under way
        // Removing the column from the stage and leaving the block drops the references this test
        // holds, while the move is still running.
        stage()->removeChild(notify);
    }
    // Runs well past the end of the 0.5 s move, so a tween still aimed at the column would act on
    // it here.
    advance(1000);
    // The scene and the tab name are what a live column reacts to. There is nothing left to
    // compare, so the test passes if these changes run through without touching the destroyed
    // column.
    main()->nowScene(static_cast<std::int32_t>(SceneName::AUTO_TRADE));
    main()->nowPanelName(u"mailTab");
    advance(100);
}

}  // namespace
