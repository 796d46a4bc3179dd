// The task requests against the scripted game server: each event reaches its command through
// its controller (the task channel or "main") with its exact action and parameters, and each
// reply fills the task models: the hand-in's story context and lists, the accept's list by
// type, the daily counters and flags, the profession, and a failure that changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/commands/task/GiveUpFeedRewardCommand.h"
#include "game/commands/task/ShareTaskFeedCommand.h"
#include "game/commands/task/SubmitTaskCommand.h"
#include "game/commands/task/daily/AcceptDailyTaskCommand.h"
#include "game/commands/task/daily/CancelDailyTaskCommand.h"
#include "game/commands/task/daily/GetDailyTaskListCommand.h"
#include "game/commands/task/daily/RefreshDailyTaskListCommand.h"
#include "game/commands/task/main/GetMainTaskListCommand.h"
#include "game/commands/task/profession/GetProfessionTaskListCommand.h"
#include "game/commands/task/profession/SetProfessionCommand.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ModelStaticSource.h"
#include "game/model/StoryModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/guide/GuideManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/PageData.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/NpcMsgVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/story/StoryVO.h"
#include "game/vo/task/CurrentProfessionVO.h"
#include "game/vo/task/DailyTaskVO.h"
#include "game/vo/task/MainTaskVO.h"
#include "game/vo/task/ProfessionTaskVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "support/GameServerFixture.h"

namespace {

using game::common::Constants;
using game::model::TaskModelLocator;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using testsupport::GameReply;
namespace cmd = game::commands::task;
namespace ev = game::events::task;

// A reply whose top-level keys are those of the JSON object text.
GameReply replyOf(const std::string& text) {
    // Each value is turned back into JSON text because raw() takes text, so nested lists and
    // objects keep their shape. The text must parse to an object, as its keys are read without a
    // check.
    GameReply r;
    auto o = rt::JSON::parse(std::string_view(text)).as<rt::DynObject>();
    for (const rt::String& key : o->keys()) r.raw(key.toUtf8(), rt::JSON::stringify(o->get(key)).toUtf8());
    return r;
}

// No game targets (the hand-in works the current one out).
struct Tables : modeltest::ModelStaticSource {
    // Replaces the targets table with an empty list and passes any other name to the base source,
    // keep flag included.
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"TargetsStaticData") return rt::JSON::parse(std::string_view("[]"));
        return ModelStaticSource::getJson(name, keep);
    }
};

// The tests read the three task models, main, daily and profession, through the helpers below.
// Each helper asks the locator afresh, so nothing is cached between exchanges.
class TaskCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        modeltest::ModelStaticSource::install();
        game::common::CommonNew::res() = rt::make<Tables>();
        game::wireClient();
        // A fresh role is put on the main model once the client is wired, so each test starts with
        // a role that holds only its defaults.
        game::model::MainModelLocator::getInstance()->main->role(rt::make<game::vo::main::RoleVO>());
    }
    // Sends one event and returns once its reply was handled. No counter is kept between calls:
    // the replies seen so far are counted first, and the wait is for one more. With two replies
    // already handled it waits for the third.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& event,
                  const rt::String& channel = Constants::MN_TASK) {
        // Lets work from earlier steps finish before counting. A late reply that arrived after the
        // count would otherwise be taken for the reply to this event.
        settle();
        std::size_t handled = callsNamed("reply").size();
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(channel, event);
        // The lambda runs only when the wait fails, since the message of an assertion is built
        // only then. It adds the client's log to the failure text.
        ASSERT_TRUE(waitForCalls("reply", handled + 1)) << action << [&] {
            std::string out;
            for (const auto& l : logLines()) out += l + "\n";
            return out;
        }();
    }
    static rt::Ref<game::vo::task::MainTaskVO> mainTasks() { return TaskModelLocator::getInstance()->main; }
    static rt::Ref<game::vo::task::DailyTaskVO> daily() { return TaskModelLocator::getInstance()->daily; }
    static rt::Ref<game::vo::task::ProfessionTaskVO> profs() { return TaskModelLocator::getInstance()->profession; }
    // The role_task_ids of a model's show list, in order.
    template <class Model>
    static std::string ids(const rt::Ref<Model>& model) {
        // Three outcomes must be told apart: "none" for a list that is not set, an empty text for
        // a list without tasks, and otherwise the ids joined by commas, such as "p1,p2".
        auto list = model->taskList->showList();
        std::string out;
        if (!list) return "none";
        for (int i = 0; i < list->length(); ++i)
            out += (out.empty() ? "" : ",") +
                   list->getValueByIndex(i).template as<game::vo::task::TaskSimpleVO>()->role_task_id.toUtf8();
        return out;
    }
};

TEST_F(TaskCommandsTest, EachRequestSendsItsActionWithItsExactParameters) {
    struct Case {
        const char* action;
        // Points at the static record of the command, so the requester name can be compared
        // without asking a service for it.
        const game::common::ServiceList::Record* record;
        const char16_t* channel;
        rt::String on;
        std::function<rt::Ref<MvcEvent>()> event;
        const char* params;
    };
    const rt::String task = Constants::MN_TASK, main = Constants::MAIN;
    // Not everything an event holds is sent. The accept's type "daily" and the hand-in's number 4
    // are missing from the expected parameters; the type decides later which list the reply fills.
    // The hand-in sends story_id 0 because no story is open here, and the profession choice sends
    // both auto flags as true although only the 2 is given.
    const std::vector<Case> cases = {
        {"tasks/main", &cmd::main::GetMainTaskListCommand::RECORD, u"tasks", task,
         [] { return rt::make<ev::main::GetMainTaskListEvent>(); }, "{}"},
        {"tasks/daily", &cmd::daily::GetDailyTaskListCommand::RECORD, u"task1", main,
         [] { return rt::make<ev::daily::GetDailyTaskListEvent>(); }, "{}"},
        {"tasks/daily_refresh", &cmd::daily::RefreshDailyTaskListCommand::RECORD, u"task2", task,
         [] { return rt::make<ev::daily::RefreshDailyTaskListEvent>(true); }, R"({"get_top":true})"},
        {"tasks/accept", &cmd::daily::AcceptDailyTaskCommand::RECORD, u"task3", task,
         [] { return rt::make<ev::daily::AcceptDailyTaskEvent>(u"r7", u"daily", true); },
         R"({"role_task_id":"r7","cancel_old":true})"},
        {"tasks/cancel", &cmd::daily::CancelDailyTaskCommand::RECORD, u"task4", task,
         [] { return rt::make<ev::daily::CancelDailyTaskEvent>(u"r8"); }, R"({"role_task_id":"r8"})"},
        {"tasks/submit", &cmd::SubmitTaskCommand::RECORD, u"task6", task,
         [] { return rt::make<ev::SubmitTaskEvent>(u"r1", 4u, true); },
         R"({"role_task_id":"r1","is_use_gold":true,"story_id":0})"},
        {"tasks/profession", &cmd::profession::GetProfessionTaskListCommand::RECORD, u"task7", task,
         [] { return rt::make<ev::profession::GetProfessionTaskListEvent>(); }, "{}"},
        {"tasks/set_profession", &cmd::profession::SetProfessionCommand::RECORD, u"task8", task,
         [] { return rt::make<ev::profession::SetProfessionEvent>(2u); },
         R"({"prof_id":2,"auto_cd":true,"auto_token":true})"},
        {"tasks/get_feed_reward", &cmd::ShareTaskFeedCommand::RECORD, u"task9", main,
         [] { return rt::make<ev::ShareTaskFeedEvent>(5u); }, R"({"task_id":5})"},
        {"tasks/give_up_feed_reward", &cmd::GiveUpFeedRewardCommand::RECORD, u"task10", main,
         [] { return rt::make<ev::GiveUpFeedRewardEvent>(6u); }, R"({"task_id":6})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // An empty reply is enough, as only the request is checked. The commands must also get
        // through a good answer that holds no tasks.
        exchange(c.action, GameReply(), c.event(), c.on);
        EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
        EXPECT_EQ(sentParameters(), c.params);
        // The expected name is a plain character pointer, so it is wrapped in a string: the texts
        // are compared and not the addresses.
        EXPECT_EQ(rt::String(c.record->channel), rt::String(c.channel));
    }
}

TEST_F(TaskCommandsTest, TheHandInAndTheFeedClaimShareTheirTypeButNotTheirChannel) {
    exchange("tasks/get_feed_reward", GameReply(), rt::make<ev::ShareTaskFeedEvent>(5u), Constants::MAIN);
    exchange("tasks/submit", GameReply(), rt::make<ev::SubmitTaskEvent>(u"r1", 1u), Constants::MN_TASK);
    // Gives a second, unwanted request time to arrive. If either event were also heard by the
    // other's command, the list below would hold more than two paths.
    settle();
    std::vector<std::string> paths;
    for (const auto& r : server.requests()) paths.push_back(r.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/tasks/get_feed_reward", "/tasks/submit"}));
}

TEST_F(TaskCommandsTest, AHandInFromTheStorySceneSendsTheStoryAndRebuildsItsForts) {
    auto mainModel = game::model::MainModelLocator::getInstance();
    auto story = game::model::StoryModelLocator::getInstance()->story;
    const char* status = R"([{"fort_id":11,"is_open":true}])";

    // The story is sent along only when two things hold: a current story is set and the scene
    // shown is the story scene. The first exchange has both, so it sends 3.
    mainModel->currentStoryID = 3;
    mainModel->main->nowScene(static_cast<std::int32_t>(game::common::SceneName::STORY));
    exchange("tasks/submit", replyOf(std::string(R"({"status":)") + status + "}"),
             rt::make<ev::SubmitTaskEvent>(u"r1", 1u));
    EXPECT_EQ(sentParameters(), R"({"role_task_id":"r1","is_use_gold":false,"story_id":3})");
    ASSERT_TRUE(story->storyFortsList());
    EXPECT_EQ(story->storyFortsList()->length(), 1u);

    // The forts from the first hand-in are removed, or the last check would find the old list. The
    // current story stays 3 while the scene changes, so the story_id 0 sent next shows that the
    // scene decides.
    story->storyFortsList(nullptr);
    mainModel->main->nowScene(static_cast<std::int32_t>(game::common::SceneName::STORY) + 1);
    exchange("tasks/submit", replyOf(std::string(R"({"status":)") + status + "}"),
             rt::make<ev::SubmitTaskEvent>(u"r1", 1u));
    EXPECT_EQ(sentParameters(), R"({"role_task_id":"r1","is_use_gold":false,"story_id":0})");
    EXPECT_FALSE(story->storyFortsList()) << "outside the story scene the status is not read";
}

TEST_F(TaskCommandsTest, AHandInReplacesTheListsItCarriesAndReportsTheTask) {
    startAnalytics();  // the funnels track only with analytics on
    // The daily list and its total are filled by hand, which gives the "stays as it was" checks
    // something to find: a reply without "daily" must leave both d1 and 10.
    daily()->taskList->showList(TaskModelLocator::getInstance()->getShowList(
        rt::JSON::parse(std::string_view(R"([{"role_task_id":"d1"}])"))));
    daily()->total = 10;
    auto guide = game::module::guide::GuideManager::getInstance();
    // Moves the clock past the guide's delay so that a check already waiting has run. Only then
    // does a pending check after the hand-in prove that the reply asked for it.
    advance(game::module::guide::GuideManager::CHECK_DELAY_MS);
    ASSERT_FALSE(guide->checkPending());
    auto funnel = game::utils::GoogleGuideManager::getInstance();
    // Set by hand to act as a tracking in progress; the hand-in of task 9 must clear it.
    funnel->is_discover_task = true;

    // The reply brings main tasks, profession tasks and a dialog, but no daily part. Each part has
    // to be applied on its own, without waiting for the others.
    exchange("tasks/submit",
             replyOf(R"({"main":{"tasks":[{"role_task_id":"m2","task_id":2,"status":"AVAILABLE"}]},
                                   "profs":{"tasks":[{"role_task_id":"p1"},{"role_task_id":"p2"}]},
                                   "dialogs":[{"npc":"a","msg":"hello"}]})"),
             rt::make<ev::SubmitTaskEvent>(u"r9", 9u));
    EXPECT_EQ(ids(mainTasks()), "m2");
    EXPECT_EQ(ids(profs()), "p1,p2");
    EXPECT_EQ(ids(daily()), "d1") << "no \"daily\": the daily list stays";
    EXPECT_EQ(daily()->total, 10u);
    ASSERT_TRUE(TaskModelLocator::getInstance()->npcMsg->dialogs());
    EXPECT_EQ(TaskModelLocator::getInstance()->npcMsg->dialogs()->length(), 1u);
    EXPECT_FALSE(funnel->is_discover_task) << "task 9 ends the discovery tracking";
    EXPECT_TRUE(guide->checkPending()) << "the guide checks its step again";

    // The opposite case: only the daily part is there. Its list and three counters change, while
    // the main list keeps m2 from the reply before.
    exchange("tasks/submit", replyOf(R"({"daily":{"tasks":[{"role_task_id":"d3"}],"total":8,
                                                      "refresh_price":4,"completed":2}})"),
             rt::make<ev::SubmitTaskEvent>(u"r3", 3u));
    EXPECT_EQ(ids(daily()), "d3");
    EXPECT_EQ(daily()->total, 8u);
    EXPECT_EQ(daily()->refreshPrice, 4u);
    EXPECT_EQ(daily()->completed(), 2u);
    EXPECT_EQ(ids(mainTasks()), "m2");
}

TEST_F(TaskCommandsTest, AcceptingReplacesTheListItsTypeNames) {
    struct Case { const char16_t* type; const char* main; const char* daily; const char* profs; };
    // The columns after the type are the expected main, daily and profession lists. Exactly one of
    // them gets the task "a", and the unknown type "other" fills none.
    const Case cases[] = {
        {u"profs", "none", "none", "a"}, {u"daily", "none", "a", "none"}, {u"main", "a", "none", "none"}, {u"other", "none", "none", "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.type).toUtf8());
        // All three lists are unset for each row, so "none" means the command left that list alone
        // and not that an earlier row happened to match.
        for (auto* list : {mainTasks()->taskList.get(), daily()->taskList.get(), profs()->taskList.get()}) list->showList(nullptr);
        game::common::Common::dailyTaskTabIsOpen() = false;
        exchange("tasks/accept", replyOf(R"({"tasks":[{"role_task_id":"a","status":"ACCEPT"}]})"),
                 rt::make<ev::daily::AcceptDailyTaskEvent>(u"a", c.type));
        EXPECT_EQ(ids(mainTasks()), c.main);
        EXPECT_EQ(ids(daily()), c.daily);
        EXPECT_EQ(ids(profs()), c.profs);
        // The flag is set in all four rows, even for "other", where no list is filled. It depends
        // on the reply having tasks and not on the type.
        EXPECT_TRUE(game::common::Common::dailyTaskTabIsOpen());
    }
    // Reset once more, because the loop leaves the flag true. Without this the check of the empty
    // reply would fail for the wrong reason.
    game::common::Common::dailyTaskTabIsOpen() = false;
    exchange("tasks/accept", replyOf("{}"), rt::make<ev::daily::AcceptDailyTaskEvent>(u"a", u"daily"));
    EXPECT_FALSE(game::common::Common::dailyTaskTabIsOpen()) << "no \"tasks\": nothing";
}

TEST_F(TaskCommandsTest, TheDailyListAndItsRefresh) {
    // The first reply turns the three button flags on. The refresh that follows sends them as
    // false, which is what shows that it does not read them.
    exchange("tasks/daily", replyOf(R"({"tasks":[{"role_task_id":"d1"}],"total":10,"completed":7,
                 "refresh_price":5,"get_top_price":20,"is_show_refresh":true,"is_show_top":true,"is_show_gold_btn":true})"),
             rt::make<ev::daily::GetDailyTaskListEvent>(), Constants::MAIN);
    EXPECT_EQ(ids(daily()), "d1");
    EXPECT_EQ(daily()->total, 10u);
    EXPECT_EQ(daily()->completed(), 7u);
    EXPECT_EQ(daily()->refreshPrice, 5u);
    EXPECT_EQ(daily()->get_top_price, 20u);

    exchange("tasks/daily_refresh", replyOf(R"({"tasks":[{"role_task_id":"d2"}],"total":10,"completed":8,
                 "refresh_price":6,"get_top_price":21,"is_show_refresh":false,"is_show_top":false,"is_show_gold_btn":false})"),
             rt::make<ev::daily::RefreshDailyTaskListEvent>());
    EXPECT_EQ(ids(daily()), "d2");
    EXPECT_EQ(daily()->completed(), 8u);
    // The refresh does take over the counters and both prices: 7 completed becomes 8, the price 5
    // becomes 6 and the top price 20 becomes 21.
    EXPECT_EQ(daily()->refreshPrice, 6u);
    EXPECT_EQ(daily()->get_top_price, 21u);
    EXPECT_TRUE(daily()->is_show_refresh && daily()->is_show_top && daily()->is_show_gold_btn)
        << "the refresh leaves the three flags";

    // Sends a total of 3 but no task list. The total must stay at 10, so the list decides whether
    // the counters are read at all.
    exchange("tasks/daily", replyOf(R"({"total":3,"completed":1})"), rt::make<ev::daily::GetDailyTaskListEvent>(),
             Constants::MAIN);
    EXPECT_EQ(daily()->total, 10u) << "without \"tasks\" the counters stay";

    exchange("tasks/cancel", replyOf(R"({"tasks":[]})"), rt::make<ev::daily::CancelDailyTaskEvent>(u"d2"));
    // An empty task list is still a list: the model now holds one without entries, which reads as
    // an empty text and not as "none".
    EXPECT_EQ(ids(daily()), "");
}

TEST_F(TaskCommandsTest, TheProfessionListAndTheChoice) {
    exchange("tasks/profession", replyOf(R"({"tasks":[{"role_task_id":"p1"}],"profession":{"prof_id":2},
                 "is_show_set_profession":true,"set_profession_free":true})"),
             rt::make<ev::profession::GetProfessionTaskListEvent>());
    EXPECT_EQ(ids(profs()), "p1");
    ASSERT_TRUE(profs()->currentProfession());
    EXPECT_EQ(profs()->currentProfession()->_prof_id, 2u);
    EXPECT_TRUE(profs()->is_show_set_profession && profs()->set_profession_free);

    // Each value differs from the first reply, p5 for p1, 3 for 2 and false for true, so a field
    // that the choice failed to take over would keep its old value and show up below.
    exchange("tasks/set_profession", replyOf(R"({"tasks":[{"role_task_id":"p5"}],"profession":{"prof_id":3},
                 "is_show_set_profession":false,"set_profession_free":false})"),
             rt::make<ev::profession::SetProfessionEvent>(3u));
    EXPECT_EQ(ids(profs()), "p5");
    EXPECT_EQ(profs()->currentProfession()->_prof_id, 3u);
    // Passes only when both flags are false, as either one left true makes the condition true.
    EXPECT_FALSE(profs()->is_show_set_profession || profs()->set_profession_free);
}

TEST_F(TaskCommandsTest, AFailedReplyChangesNothing) {
    // A good reply first puts m1 into the main list. It is the state that the failing replies
    // below must leave alone.
    exchange("tasks/main", replyOf(R"({"tasks":[{"role_task_id":"m1"}]})"),
             rt::make<ev::main::GetMainTaskListEvent>());
    const auto guide = game::module::guide::GuideManager::getInstance();
    advance(game::module::guide::GuideManager::CHECK_DELAY_MS);  // the list's own check has run
    ASSERT_FALSE(guide->checkPending());
    // The submit and the accept are included because both can replace the main list: one through
    // the "main" part of its reply, the other through its type "main".
    const std::vector<std::pair<std::string, std::function<rt::Ref<MvcEvent>()>>> failing = {
        {"tasks/main", [] { return rt::make<ev::main::GetMainTaskListEvent>(); }},
        {"tasks/submit", [] { return rt::make<ev::SubmitTaskEvent>(u"m1", 1u); }},
        {"tasks/accept", [] { return rt::make<ev::daily::AcceptDailyTaskEvent>(u"m1", u"main"); }},
    };
    for (const auto& [action, event] : failing) {
        SCOPED_TRACE(action);
        // The error replies carry empty lists in both places a command might read, "tasks" and
        // "main". If one were applied in spite of the error, the ids would read as an empty text
        // and not as m1.
        exchange(action, replyOf(R"({"tasks":[],"main":{"tasks":[]}})").error("ERROR_X", action), event());
        EXPECT_EQ(ids(mainTasks()), "m1");
    }
    // Nothing was pending before the loop, so this single check covers all three failed requests.
    EXPECT_FALSE(guide->checkPending()) << "a failed reply asks the guide for no check";
}

}  // namespace
