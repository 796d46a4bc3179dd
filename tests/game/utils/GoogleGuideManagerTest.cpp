// The guide funnels: which steps each funnel reports, their flags, and the accept step kept
// once per user and server in the local store.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/model/MainModelLocator.h"
#include "game/module/guide/GuideManager.h"
#include "game/utils/GoogleGuideManager.h"
#include "game/utils/GoogleManager.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/Singletons.h"
#include "support/Analytics.h"
#include "support/FeedbackLog.h"
#include "support/TempDir.h"

using game::common::Common;
using game::common::CommonNew;
using game::utils::GoogleGuideManager;
using game::utils::GoogleManager;
using Steps = std::vector<std::string>;

namespace {

class GoogleGuideManagerTest : public StorageFixture {
protected:
    void SetUp() override {
        StorageFixture::SetUp();
        signIn(u"u7");
    }
    // A run signed in as uid with analytics on.
    void signIn(const rt::String& uid) {
        // The host of this address is the first segment of every reported path, and the uid is the
        // last; sent() strips both. They are set before analytics starts.
        CommonNew::service() = u"http://game.example/s1/";
        Common::uid() = uid;
        testsupport::startAnalytics();
        // Page views are counted from the beginning again after each sign-in, so the index must go
        // back too.
        seen = 0;
    }
    void restart(const rt::String& uid) {
        // Plays a new run of the program: the singletons go, and with them the funnel flags, while
        // what was written to the local store has to remain readable.
        rt::Singletons::reset();
        StorageFixture::SetUp();
        signIn(uid);
    }
    static const rt::Ref<GoogleGuideManager>& gg() { return GoogleGuideManager::getInstance(); }
    // Sets the role's task (a new one reports its accept step, as the model does).
    static void task(std::int32_t id) { game::model::MainModelLocator::getInstance()->main->taskID(id); }
    // The page views since the last call, without "/game.example/" and the uid.
    Steps sent() {
        Steps out;
        // pageviews() gives the whole list each time, and "seen" remembers how far it was read.
        // Expecting an empty result therefore means that nothing was sent since the last look.
        const Steps all = testsupport::pageviews();
        for (; seen < all.size(); ++seen) {
            const std::string& p = all[seen];
            // Uses the uid of this moment, so views sent under one user must be read before the
            // uid changes.
            const std::string prefix = "/game.example/", suffix = "/" + Common::uid().toUtf8();
            EXPECT_EQ(p.rfind(prefix, 0), 0u) << p;
            EXPECT_EQ(p.substr(p.size() - suffix.size()), suffix) << p;
            // "/game.example/newbie_sellship/sellShipByTip/u7" loses 14 characters in front and 3
            // behind, leaving "newbie_sellship/sellShipByTip".
            out.push_back(p.substr(prefix.size(), p.size() - prefix.size() - suffix.size()));
        }
        return out;
    }
    std::size_t seen = 0;
};

TEST_F(GoogleGuideManagerTest, TheAcceptStepOncePerUserAndServerAlsoAfterARestart) {
    // Setting the task already reports the accept step, and the direct call after it asks for the
    // same step. Only one view may result from the two.
    task(13);
    gg()->acceptTask(13);
    EXPECT_EQ(sent(), Steps{"newbie_rescueTask/dialogue_ten_accept_task"});
    gg()->acceptTask(13);
    // An id of -1 belongs to no funnel and sends nothing.
    gg()->acceptTask(-1);
    EXPECT_EQ(sent(), Steps{});

    // Has to come before the restart, which discards what is only held in memory.
    advance(10000);  // the store's timed write
    restart(u"u7");
    task(13);
    gg()->acceptTask(13);
    EXPECT_EQ(sent(), Steps{}) << "kept in the store";

    // The same step is new for another uid, so the stored mark must be kept by user and not for
    // the whole device.
    restart(u"u8");
    task(13);
    gg()->acceptTask(13);
    EXPECT_EQ(sent(), Steps{"newbie_rescueTask/dialogue_ten_accept_task"}) << "another user";
}

TEST_F(GoogleGuideManagerTest, AnAcceptForAnotherTaskIsNotReported) {
    // The flag alone opens the funnel's ordinary steps, as openMainTaskTab shows, but the accept
    // step also looks at the task id, and 20 is not this funnel's task.
    gg()->is_rescue = true;  // in the rescue funnel
    task(20);
    gg()->acceptTask(20);
    EXPECT_EQ(sent(), Steps{});
    gg()->openMainTaskTab();
    EXPECT_EQ(sent(), Steps{"newbie_rescueTask/open_maintask_tab"}) << "its other steps are";
}

TEST_F(GoogleGuideManagerTest, TheReturnStepOnlyOncePerReturn) {
    task(274);
    EXPECT_EQ(sent(), Steps{"newbie_rescueTask4/dialogue_accept_task"}) << "a new task reports its accept step";
    gg()->returnStoryScenedialogueAndFight(u"t1");
    EXPECT_EQ(sent(), Steps{}) << "no return yet";
    // The return step is sent only while this flag is on. Setting the task did not switch it on,
    // so the first call stayed silent.
    gg()->is_return4 = true;
    gg()->returnStoryScenedialogueAndFight(u"t1");
    EXPECT_EQ(sent(), Steps{"newbie_rescueTask4/return_story_scene_t1"});
    // Reports nothing itself, but clears the return flag, so the next return step needs the flag
    // set anew.
    gg()->noDialogueAfterFight(u"t1");
    EXPECT_EQ(sent(), Steps{});
    EXPECT_FALSE(gg()->is_return4);
}

TEST_F(GoogleGuideManagerTest, TheSubmitStepEndsTheFunnel) {
    task(283);
    EXPECT_EQ(sent(), Steps{"newbie_yiguzuoqi/dialogue_accept_task"}) << "a new task reports its accept step";
    gg()->openStoryWindow();
    EXPECT_EQ(sent(), Steps{"newbie_yiguzuoqi/open_story_tab"});
    // Moves the role to a task outside the funnel. The steps go on, because the flag raised by
    // task 283 is what counts, until the submit step clears it.
    task(1);
    gg()->clickTaskLink();
    EXPECT_EQ(sent(), Steps{"newbie_yiguzuoqi/click_task_link"}) << "the flag keeps it active";
    // Completing the task first reports the step and then ends the funnel; the window opened
    // afterwards is no longer reported.
    gg()->taskComplete(283);
    EXPECT_EQ(sent(), Steps{"newbie_yiguzuoqi/submit_task"});
    EXPECT_FALSE(gg()->is_yi_gu_zuo_qi);
    gg()->openStoryWindow();
    EXPECT_EQ(sent(), Steps{});
}

TEST_F(GoogleGuideManagerTest, StepPartsOfTheThreeFunnels) {
    struct Case {
        const char* name;
        std::function<void()> step;
        Steps sent;
    };
    // With all three funnels on, one call is reported by each in a fixed order: rescue, rescue4,
    // yiguzuoqi. The rescue funnel has step names of its own and never adds the story id, while
    // the other two append it when there is one: story 5 gives "choose_story_5", story 0 plain
    // "choose_story".
    const std::vector<Case> cases = {
        {"chooseStory(0)", [] { gg()->chooseStory(0); },
         {"newbie_rescueTask/choose_story", "newbie_rescueTask4/choose_story", "newbie_yiguzuoqi/choose_story"}},
        {"chooseStory(5)", [] { gg()->chooseStory(5); },
         {"newbie_rescueTask/choose_story", "newbie_rescueTask4/choose_story_5", "newbie_yiguzuoqi/choose_story_5"}},
        {"a story attack with a dialogue", [] { gg()->storyAttackDialogue(u"T"); },
         {"newbie_rescueTask/dialogue_two_to_three_click_fight", "newbie_rescueTask4/click_fight_T",
          "newbie_yiguzuoqi/click_fight_T"}},
        {"without one: not the rescue funnel", [] { gg()->storyAttackWithNoDialogue(u"T"); },
         {"newbie_rescueTask4/click_fight_T", "newbie_yiguzuoqi/click_fight_T"}},
        {"after the fight", [] { gg()->dialogueAfterFight(u""); },
         {"newbie_rescueTask/dialogue_one_to_two_after_fight", "newbie_rescueTask4/dialogue_after_fight",
          "newbie_yiguzuoqi/dialogue_after_fight"}},
        {"an empty step", [] { gg()->roleOperateInRescueTask(u""); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Raised again for each case, so a step that lowers a flag cannot silence the cases after
        // it.
        gg()->is_rescue = gg()->is_rescue4 = gg()->is_yi_gu_zuo_qi = true;
        c.step();
        EXPECT_EQ(sent(), c.sent);
    }
}

TEST_F(GoogleGuideManagerTest, TheDiscoveryFunnel) {
    auto guide = game::module::guide::GuideManager::getInstance();
    gg()->setDiscoverTask(true);
    // Without a guide target the step is not only dropped: it also switches the discovery flag
    // off.
    gg()->roleOperateInDiscoverTask(u"bottom_icon_discover");
    EXPECT_EQ(sent(), Steps{}) << "no guide target";
    EXPECT_FALSE(gg()->is_discover_task);

    auto target = rt::make<game::vo::guide::GuideTragetVO>();
    target->id = 3;
    target->scene = u"4";
    guide->currentGuideTarget(target);
    // The flag is still off from the call above, and target 3 does not open the funnel by itself.
    // With the flag set again, the same step is reported for the same target.
    gg()->roleOperateInDiscoverTask(u"discover_click_button");
    EXPECT_EQ(sent(), Steps{}) << "another task's target";
    gg()->setDiscoverTask(true);
    gg()->roleOperateInDiscoverTask(u"discover_click_button");
    EXPECT_EQ(sent(), Steps{"newbie_nav/discover_click_button"});

    gg()->setDiscoverTask(false);
    // Changes the target that the guide already holds. Id 9 with scene "4" lets the step through
    // even though the flag was just switched off.
    target->id = 9;  // the discovery task on the discovery scene
    gg()->roleOperateInDiscoverTask(u"right_bottom_icon_task");
    EXPECT_EQ(sent(), Steps{"newbie_nav/right_bottom_icon_task"});
}

TEST_F(GoogleGuideManagerTest, TheSaleTypeAndTheDebugEcho) {
    testsupport::FeedbackLog feedback;
    const std::vector<std::string>& echoes = feedback.lines;
    gg()->roleOperateSellShipType(GoogleGuideManager::SELL_SHIP_IN_SHIPDETAILTAB);
    gg()->roleOperateSellShipType(GoogleGuideManager::SELL_SHIP_BY_TIP);
    EXPECT_EQ(sent(), (Steps{"newbie_sellship/sellShipInShipDetailTab", "newbie_sellship/sellShipByTip"}));
    EXPECT_TRUE(echoes.empty());
    // From here on a report is also echoed to the feedback log, with the full path. The single
    // echo expected below shows that the two earlier reports are not repeated.
    CommonNew::debug() = true;
    gg()->roleOperateSellShipType(GoogleGuideManager::SELL_SHIP_BY_TIP);
    EXPECT_EQ(echoes, Steps{"feedback:1@@/game.example/newbie_sellship/sellShipByTip/u7|"});
}

TEST_F(GoogleGuideManagerTest, NothingWithoutTheTrackerOrAUser) {
    // Starts over without signIn, so no tracker is started, and the switch is off as well. Neither
    // the task nor setDiscoverTask may then raise a funnel flag.
    rt::Singletons::reset();
    StorageFixture::SetUp();
    Common::uid() = u"u7";
    CommonNew::isGoogle() = false;
    task(13);
    gg()->acceptTask(13);
    gg()->openStoryWindow();
    gg()->setDiscoverTask(true);
    EXPECT_FALSE(gg()->is_rescue);
    EXPECT_FALSE(gg()->is_discover_task);

    restart(u"");
    task(13);
    gg()->acceptTask(13);
    EXPECT_EQ(sent(), Steps{});
    // The uid arrives later and acceptTask alone now sends the step, which would fail if the
    // earlier attempt had used up the once-only mark.
    Common::uid() = u"u7";
    gg()->acceptTask(13);
    EXPECT_EQ(sent(), Steps{"newbie_rescueTask/dialogue_ten_accept_task"}) << "not marked while signed out";
}

}  // namespace
