// Completed tasks and achievements, the daily refresh, the cool-down notices and the guild and
// equipment hints.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/interfaces/IStaticData.h"
#include "game/model/MainModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/gameUI/chatnew/ChatNew.h"
#include "game/utils/HashMap.h"
#include "game/utils/SystemManager.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/task/ProfessionTaskVO.h"
#include "game/vo/task/TaskBasicVO.h"
#include "support/NoticeFixture.h"

namespace noticetask {

// Stands in for the game's static tables with two maps that start empty and are filled by the
// fixture, so a test decides which task and achievement ids exist.
class FakeStaticData : public game::common::interfaces::IStaticData {
    RT_CLASS(FakeStaticData, game::common::interfaces::IStaticData)
public:
    rt::Ref<game::utils::HashMap> tasksStaticData = rt::make<game::utils::HashMap>();
    rt::Ref<game::utils::HashMap> achievementStaticData = rt::make<game::utils::HashMap>();
    // Both loading steps do nothing, because the maps are filled directly and a load must not
    // replace them.
    void loadStaticData() override {}
    void initStaticData() override {}
};
RT_DEFINE_CLASS(FakeStaticData, "noticetask.FakeStaticData") {
    // Registers the fields with the rt class under their names; a map added to this class needs an
    // entry here as well if it is to be found by name.
    c.var(u"tasksStaticData", &FakeStaticData::tasksStaticData)
        .var(u"achievementStaticData", &FakeStaticData::achievementStaticData);
}

using game::utils::SystemManager;
using Lines = std::vector<std::string>;

// Provides a small set of tasks and achievements on top of the recorders. Table tests reset the
// singletons and call SetUp again for each row, so announcements of one row do not count as
// repeats in the next.
class SystemManagerTaskTest : public testsupport::NoticeFixture {
protected:
    void SetUp() override {
        NoticeFixture::SetUp();
        language["200851"] = "Task done: {0}";
        language["200883"] = "Achievement: {0}";
        language["200889"] = "Tokens are back";
        language["200890"] = "Discover token back";
        language["200891"] = "Story token back";
        language["200892"] = "Exchange token back";
        language["200829"] = "Exchange refreshed";
        language["200828"] = "Arena refreshed";
        // A new object for each set-up, so that tasks added by an earlier run are gone.
        data = rt::make<FakeStaticData>();
        // The angle brackets in the title make the announcement show whether it is escaped: the
        // chat line must read Sail &lt;far&gt;.
        task(12, u"TASK_CATEGORY_DAILY", u"Sail <far>");
        task(13, u"TASK_CATEGORY_MAIN", u"Trade");
        // The three names differ in their third part: CAMPAIGN is announced, SHIP is not, and "QA"
        // has no such part at all and must be passed over.
        achievement(40, u"QA_T1_CAMPAIGN_3", u"Conqueror");
        achievement(41, u"QA_S1_SHIP_2", u"Shipwright");
        achievement(42, u"QA", u"Short");
        // Shares the object with the data field, so tasks that a test adds later through task()
        // are visible to the code under test at once.
        game::common::Common::staticData() = data;
    }
    // The map receives the object without a separate key, so the id and other fields are set
    // before it is added.
    void task(std::uint32_t id, const char16_t* category, const rt::String& title) {
        auto t = rt::make<game::vo::task::TaskBasicVO>();
        t->task_id = id;
        t->category = category;
        t->title = title;
        data->tasksStaticData->add(rt::Value(t));
    }
    void achievement(std::uint32_t id, const char16_t* name, const char16_t* title) {
        auto a = rt::make<game::vo::achievement::AchievementVO>();
        a->task_id = id;
        a->category = u"TASK_CATEGORY_ACHIEVE";
        a->name = name;
        a->title = title;
        data->achievementStaticData->add(rt::Value(a));
    }
    static SystemManager& system() { return *SystemManager::getInstance(); }
    rt::Ref<FakeStaticData> data;
};

TEST_F(SystemManagerTaskTest, TasksAndAchievementsAreAnnouncedOnce) {
    // The ids are reported in order, and the same expected lists serve for single reports and for
    // one combined list.
    struct Case {
        const char* name;
        std::vector<std::int32_t> ids;
        Lines lines;
        Lines buttons;
    };
    // A repeated task adds no second chat line but does call the button again, while a repeated
    // achievement does neither. Ids 0 and 99 are not in the tables and produce nothing.
    const Case cases[] = {
        {"a task twice", {12, 12}, {"Task done: Sail &lt;far&gt; tip=TIP channel=11"},
         {"displayButton:NOTIFY_TASK_COMPLETE|Task done: Sail &lt;far&gt;|12|", "displayButton:NOTIFY_TASK_COMPLETE|Task done: Sail &lt;far&gt;|12|"}},
        {"an achievement twice", {40, 40}, {"Achievement: Conqueror tip=TIP channel=11"},
         {"displayButton:NOTIFY_ACHIEVE_COMPLETE|Achievement: Conqueror|40|"}},
        {"a ship achievement", {41}, {}, {}},
        {"a name without its kind", {42}, {}, {}},
        {"no such task", {0, 99}, {}, {}},
    };
    // The notices of both kinds announce the same way.
    system().initEvent(u"NOTIFY_TASK_COMPLETE@13");
    system().initEvent(u"NOTIFY_ACHIEVE_COMPLETE@40");
    EXPECT_EQ(lines(), (Lines{"Task done: Trade tip=TIP channel=11", "Achievement: Conqueror tip=TIP channel=11"}));
    // One by one, and completed together in one list.
    for (const bool together : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (together ? ", together" : ", one by one"));
            rt::Singletons::reset();
            SetUp();
            // The overload for a list must leave the same lines and button calls as separate
            // calls, repeats within the list included.
            if (together)
                system().taskCompleteNotify(c.ids);
            else
                for (auto id : c.ids) system().taskCompleteNotify(id);
            EXPECT_EQ(lines(), c.lines);
            EXPECT_EQ(buttons->calls, c.buttons);
        }
    }
}

// More tasks completed together than the chat keeps lines: it shows the same newest lines, each
// named by the count of lines before it, as when they come one by one.
TEST_F(SystemManagerTaskTest, ALongListOfTasksLeavesTheChatAsOneByOne) {
    // Runs the same 150 tasks from a clean start in either way and returns a summary, so the two
    // results can be compared as plain lists.
    const auto shown = [&](bool together) {
        rt::Singletons::reset();
        SetUp();
        std::vector<std::int32_t> ids;
        for (std::int32_t id = 1000; id < 1150; ++id) {
            // The id serves as the title, which keeps all the lines different.
            task(static_cast<std::uint32_t>(id), u"TASK_CATEGORY_MAIN", rt::numberToString(id));
            ids.push_back(id);
        }
        if (together)
            system().taskCompleteNotify(ids);
        else
            for (auto id : ids) system().taskCompleteNotify(id);
        Lines out;
        const auto tips = game::module::gameUI::chatnew::ChatNew::existing()->tipContainer();
        for (std::int32_t i = 0; i < tips->numChildren(); ++i) out.push_back(tips->getChildAt(i)->name().toUtf8());
        // After the names of the kept lines come the text of the newest line and the number of
        // button calls.
        out.push_back(lines().back());
        out.push_back(std::to_string(buttons->calls.size()));
        return out;
    };
    const Lines oneByOne = shown(false);
    // 99 names plus the two closing entries. The assertion also guards the front() call below
    // against an empty list.
    ASSERT_EQ(oneByOne.size(), 99u + 2u) << "the chat keeps 99 lines";
    // 150 lines less the 99 kept leaves 51 dropped, so the oldest line still shown has 51 before
    // it and is named C51.
    EXPECT_EQ(oneByOne.front(), "C51");
    EXPECT_EQ(shown(true), oneByOne);
}

TEST_F(SystemManagerTaskTest, ACompletedDailyTaskRefreshesTheOpenDailyTabHalfASecondLater) {
    struct Case {
        const char* name;
        std::int32_t id;
        bool tabOpen;
        bool profession;
        bool refreshed;
    };
    // The first row meets all conditions; each later row breaks one of them, which must be enough
    // to prevent the refresh.
    const Case cases[] = {
        {"daily task, tab open", 12, true, true, true},
        {"daily task, tab closed", 12, false, true, false},
        {"main task", 13, true, true, false},
        {"task 0", 0, true, true, false},
        {"no profession data", 12, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Singletons::reset();
        SetUp();
        game::common::Common::dailyTaskTabIsOpen() = c.tabOpen;
        game::model::TaskModelLocator::getInstance()->profession =
            c.profession ? rt::make<game::vo::task::ProfessionTaskVO>() : nullptr;
        system().refreshPrpfesstionTab(c.id);
        // A second call while the first is pending must not lead to a second refresh; the expected
        // list has a single event.
        system().refreshPrpfesstionTab(c.id);
        // Stops one millisecond short of the delay, so the next step of 1 ms pins the refresh to
        // exactly 500 ms.
        advance(499);
        EXPECT_TRUE(events.empty());
        advance(1);
        EXPECT_EQ(events, c.refreshed ? Lines{"getDailyTaskListEvent"} : Lines{});
        // The refresh also clears the open flag, so it has to be set again before another one can
        // happen.
        if (c.refreshed) { EXPECT_FALSE(game::common::Common::dailyTaskTabIsOpen()); }
    }
}

TEST_F(SystemManagerTaskTest, CoolDownsAnnounceTheEarliestEndStillAhead) {
    struct Report {
        double atMs;  // since the start
        // Milliseconds from this report to the end of the cool-down, not a point in time.
        double time;
        // Selects the text: 0 story, 1 discover, 2 exchange, and the general token text for
        // another id such as 7.
        std::uint32_t id;
    };
    struct Case {
        const char* name;
        std::vector<Report> reports;
        // (ms since the start, line) of every announcement in the first 20 s.
        std::vector<std::pair<double, std::string>> announced;
    };
    // Ends are counted from the report: 5000 ms reported at 4000 is announced at 9000. A later
    // report for the same id replaces its end, so 8000 at 1000 moves the story line from 3000 to
    // 9000, and a 0 cancels it. With two ids pending the nearer end comes first and the other is
    // still announced.
    const Case cases[] = {
        {"a shorter one replaces the pending one", {{0, 5000, 1}, {0, 3000, 0}},
         {{3000, "Story token back"}, {5000, "Discover token back"}}},
        {"the exchange", {{0, 1000, 2}}, {{1000, "Exchange token back"}}},
        {"another id", {{0, 1000, 7}}, {{1000, "Tokens are back"}}},
        {"0 ms schedules nothing", {{0, 0, 2}}, {}},
        {"a negative time schedules nothing", {{0, -50, 2}}, {}},
        {"a cancelled end", {{0, 1000, 2}, {10, 0, 2}}, {}},
        {"a fired end does not come back", {{0, 3000, 0}, {4000, 5000, 1}}, {{3000, "Story token back"}, {9000, "Discover token back"}}},
        {"a new report of the same id moves its end", {{0, 3000, 0}, {1000, 8000, 0}}, {{9000, "Story token back"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rt::Singletons::reset();
        SetUp();
        // Announcements are measured from here, since the fixture's clock need not stand at 0.
        const double start = now();
        std::vector<std::pair<double, std::string>> announced;
        std::size_t seen = 0;
        std::size_t next = 0;
        // Steps of 10 ms match the table, whose reports and ends are multiples of 10, so the
        // recorded times are exact and can be compared for equality.
        for (double t = 0; t <= 20000; t += 10) {
            // Needs the reports of a row in ascending time; the loop hands over several with the
            // same time in one step.
            while (next < c.reports.size() && c.reports[next].atMs <= t) {
                system().addCDtime(c.reports[next].time, c.reports[next].id);
                ++next;
            }
            const auto shown = lines({});
            // Takes just the lines added since the last step and stamps them with the current
            // time. The index stays valid because the rows produce far fewer lines than the chat
            // keeps.
            for (; seen < shown.size(); ++seen) announced.emplace_back(now() - start, shown[seen]);
            advance(10);
        }
        EXPECT_EQ(announced, c.announced);
    }
}

TEST_F(SystemManagerTaskTest, TheCoolDownNoticesLinesAndButtons) {
    system().timeCdNotify();
    EXPECT_EQ(lines({u"channel", u"name"}), Lines{"Tokens are back channel=0"});
    // The recorded arguments are the notice type, the shown text, an id that is 0 for notices
    // without a task, and a system string that is empty here.
    EXPECT_EQ(buttons->calls, Lines{"displayButton:NOTIFY_TOKEN_RESUME|Tokens are back|0|"});

    rt::Singletons::reset();
    SetUp();
    system().exchangeCDNotify();
    system().arenaCDNotify();
    EXPECT_EQ(lines({u"tip"}), (Lines{"Exchange refreshed tip=NOTIFY", "Arena refreshed tip=NOTIFY"}));
    // Each of the two refreshes calls the button twice, first with its type and "@title" as the
    // last argument, then with an empty one, although the chat gets a single line.
    EXPECT_EQ(buttons->calls,
              (Lines{"displayButton:NOTIFY_EXCHANGE_REFRESH|Exchange refreshed|0|NOTIFY_EXCHANGE_REFRESH@title",
                     "displayButton:NOTIFY_EXCHANGE_REFRESH|Exchange refreshed|0|",
                     "displayButton:NOTIFY_ARENA_REFRESH|Arena refreshed|0|NOTIFY_ARENA_REFRESH@title",
                     "displayButton:NOTIFY_ARENA_REFRESH|Arena refreshed|0|"}));
}

TEST_F(SystemManagerTaskTest, EquipmentHintsGuildDataAndThePendingAttackText) {
    // The id is the first '|' field after the '@', so @77|3 gives 77; without a field the id stays
    // empty.
    for (const auto& [text, id] : std::vector<std::pair<const char16_t*, const char*>>{
             {u"NOTIFY_EQUIP_INTEGRATABLE", ""}, {u"NOTIFY_EQUIP_INTEGRATABLE@77|3", "77"}, {u"NOTIFY_EQUIP_INTEGRATABLE@", ""}}) {
        SCOPED_TRACE(rt::String(text).toUtf8());
        system().integrate_id = u"";
        system().setEquipIntegraTable(text);
        EXPECT_EQ(system().integrate_id.toUtf8(), id);
        // Cleared again so that the value left by the first function cannot satisfy the check on
        // the second.
        system().integrate_id = u"";
        system().setStoryEquipIntegraTable(text);
        EXPECT_EQ(system().integrate_id.toUtf8(), id);
    }
    system().clearGuildInfo();
    auto role = game::model::MainModelLocator::getInstance()->main->role();
    EXPECT_TRUE(role->guild_id.isEmpty());
    EXPECT_TRUE(role->guild_title.isEmpty());

    // With no pending text the call must add no line, not even an empty one.
    system().addCoprsAttackString();
    EXPECT_TRUE(lines().empty());
    system().corpsAttackString = u"The fort falls";
    system().addCoprsAttackString();
    // The first call uses the pending text up, so this repeat leaves the chat with one line.
    system().addCoprsAttackString();
    EXPECT_EQ(lines({}), Lines{"The fort falls"});

    // Set directly to a value other than 0, so that the clearing has something to undo.
    system().task_achieve_id = 40;
    system().clearTaskAcheveId();
    EXPECT_EQ(system().task_achieve_id, 0u);
}

}  // namespace noticetask
