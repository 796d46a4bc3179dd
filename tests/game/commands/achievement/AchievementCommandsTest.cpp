// The achievement requests against the scripted game server, through the window's controller:
// each event's action, channel and parameters; the category lists and completion text; the rank
// lists and their cache; the title through the reply's role. Failures and missing keys change
// nothing, and of two category requests in flight only the newer one is stored.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/commands/achievement/GetAchievementRankCommand.h"
#include "game/common/Constants.h"
#include "game/controls/AchievementController.h"
#include "game/events/achievement/GetAchievementEvent.h"
#include "game/events/achievement/GetAchievementRankEvent.h"
#include "game/events/achievement/SetAchievementTitleEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/achievement/AchievementManageVO.h"
#include "game/vo/achievement/AchievementRankVO.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "support/GameServerFixture.h"
#include "support/TraceRecorder.h"
#include "game/vo/achievement/AchievementTables.h"

namespace {

using game::common::Constants;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::achievement::AchievementManageVO;
using game::vo::achievement::AchievementRankVO;
using game::vo::achievement::AchievementVO;
using testsupport::GameReply;
namespace ev = game::events::achievement;

// Queues a scripted reply for an action, dispatches the matching event on the achievement channel
// and reads the result from the task model, or from the main model for the role. Most tests go
// through exchange(), which returns once the reply has been handled. The model lives on through a
// test, so successive exchanges build on each other and the order of rows in a table matters.
// Lists are compared as short texts made by ids() and places().
const char* kThree = R"([{"task_id":1,"role_task_id":"r1","status":"COMPLETED"},
                         {"task_id":3,"role_task_id":"r3","status":"COMPLETED"},
                         {"task_id":4,"role_task_id":"r4","status":"ACCEPT"}])";

class AchievementCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        achievementtest::Tables::install();
        settle();
        game::mvc::control::FrontController::install<game::controls::AchievementController>();
        // A role is in place from the start, so a test can tell a role that was replaced from one
        // that was kept.
        auto role = rt::make<game::vo::main::RoleVO>();
        role->nickname = u"Me";
        game::model::MainModelLocator::getInstance()->main->role(role);
    }
    // The reply is queued before the event goes out, so the server has it when the request
    // arrives. handled is the running total of replies in this test, not a count per call, so a
    // test that dispatches by itself and then uses exchange() would have to raise it. A failed
    // ASSERT leaves only this helper; the calling test goes on.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& event) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(Constants::MN_ACHIEVEMENT, event);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    static AchievementManageVO& model() { return *game::model::TaskModelLocator::getInstance()->achievementManageVO; }
    // Task ids in the order of the map, as "1,3,4". A list never set gives "none" and an empty one
    // gives "", since the tests need to tell the two apart.
    static std::string ids(const rt::Ref<game::utils::HashMap>& map) {
        if (!map) return "none";
        std::string out;
        for (int i = 0; i < map->length(); ++i)
            out += (out.empty() ? "" : ",") + std::to_string(map->getValueByIndex(i).as<AchievementVO>()->task_id);
        return out;
    }
    // Each place as rank:seconds:nickname, for example "1:90:Bo", with "-" for a place without a
    // role. Unlike ids(), a missing list and an empty one both give "".
    static std::string places(const rt::Ref<game::utils::HashMap>& map) {
        std::string out;
        for (int i = 0; map && i < map->length(); ++i) {
            const auto r = map->getValueByIndex(i).as<AchievementRankVO>();
            out += (out.empty() ? "" : ",") + std::to_string(r->_roleRank) + ":" +
                   std::to_string(r->_roleComplateSecond) + ":" + (r->_role ? r->_role->nickname.toUtf8() : "-");
        }
        return out;
    }
    std::size_t handled = 0;
};

TEST_F(AchievementCommandsTest, EachRequestSendsItsActionWithItsParameters) {
    struct Case {
        const char* action;
        std::function<rt::Ref<MvcEvent>()> event;
        const char* params;
    };
    // The events are made by functions so that each is built when its row runs. The first row
    // shows that an event made without a category asks for EQUIP.
    const std::vector<Case> cases = {
        {"achieves/get_achieves", [] { return rt::make<ev::GetAchievementEvent>(); }, R"({"category":"EQUIP"})"},
        {"achieves/get_achieves", [] { return rt::make<ev::GetAchievementEvent>(ev::GetAchievementEvent::TITLE); },
         R"({"category":"TITLE"})"},
        {"achieves/set_tag", [] { return rt::make<ev::SetAchievementTitleEvent>(u"r1"); }, R"({"role_task_id":"r1"})"},
        {"achieves/achieve_rank", [] { return rt::make<ev::GetAchievementRankEvent>(3); }, R"({"task_id":3})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params);
        // An empty reply is enough, since only the request is looked at here.
        exchange(c.action, GameReply(), c.event());
        EXPECT_EQ(server.requests().back().path, std::string("/") + c.action);
        EXPECT_EQ(sentParameters(), c.params);
    }
}

TEST_F(AchievementCommandsTest, ACategoryReplyFillsItsListAndTheCompletion) {
    struct Case {
        const char* name;
        const char16_t* category;
        GameReply reply;
        const char* equip;
        const char* title;
        const char* complete;
    };
    // The rows share one model, so each expects what earlier rows left as well. Two of three
    // completed give 66%, the fraction dropped; one of one gives 100%, and an empty list 0%.
    // Replies that are refused, fail or lack the key keep the lists and the percentage of the row
    // before. The last row changes the percentage although its category has no list.
    const std::vector<Case> cases = {
        {"three entries, two completed", ev::GetAchievementEvent::EQUIP, GameReply().raw("achieves", kThree), "1,3,4", "none", "66%"},
        {"entries that are no object refuse the list", ev::GetAchievementEvent::TITLE,
         GameReply().raw("achieves", R"([null, 7, "x", {"task_id":2,"status":"COMPLETED"}])"), "1,3,4", "none", "66%"},
        {"a title list", ev::GetAchievementEvent::TITLE, GameReply().raw("achieves", R"([{"task_id":2,"status":"COMPLETED"}])"),
         "1,3,4", "2", "100%"},
        {"an empty list", ev::GetAchievementEvent::EQUIP, GameReply().raw("achieves", "[]"), "", "2", "0%"},
        {"no achieves", ev::GetAchievementEvent::EQUIP, GameReply().raw("other", "1"), "", "2", "0%"},
        {"achieves that is no list", ev::GetAchievementEvent::TITLE, GameReply().raw("achieves", R"("x")"), "", "2", "0%"},
        {"a failure", ev::GetAchievementEvent::EQUIP, GameReply().raw("achieves", kThree).error("ERROR_TEST", "TIP", "no"),
         "", "2", "0%"},
        {"an unknown category: no list, its completion", u"NONE", GameReply().raw("achieves", kThree), "", "2", "66%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exchange("achieves/get_achieves", c.reply, rt::make<ev::GetAchievementEvent>(c.category));
        EXPECT_EQ(ids(model().achievementList()), c.equip);
        EXPECT_EQ(ids(model().achievementListTitle()), c.title);
        // One completion text serves the categories together: a title reply overwrites what the
        // equipment reply had set.
        EXPECT_EQ(model().equipComplate().toUtf8(), c.complete);
    }
    // Neither list has been set so far, so the unknown category did not fall through to one of
    // them.
    EXPECT_FALSE(model().achievementListShip());
    EXPECT_FALSE(model().achievementListOther());
    exchange("achieves/get_achieves", GameReply().raw("achieves", kThree), rt::make<ev::GetAchievementEvent>(u"SHIP"));
    exchange("achieves/get_achieves", GameReply().raw("achieves", kThree), rt::make<ev::GetAchievementEvent>(u"OTHER"));
    EXPECT_EQ(ids(model().achievementListShip()), "1,3,4");
    EXPECT_EQ(ids(model().achievementListOther()), "1,3,4");
}

TEST_F(AchievementCommandsTest, OfTwoCategoryRequestsInFlightOnlyTheNewerIsStored) {
    // Two equal replies are queued, one for each request, so the lists that end up filled tell
    // which request was stored.
    replyTo("achieves/get_achieves", GameReply().raw("achieves", kThree));
    replyTo("achieves/get_achieves", GameReply().raw("achieves", kThree));
    MvcEventDispatcher::dispatchEvent(Constants::MN_ACHIEVEMENT, rt::make<ev::GetAchievementEvent>(u"EQUIP"));
    MvcEventDispatcher::dispatchEvent(Constants::MN_ACHIEVEMENT, rt::make<ev::GetAchievementEvent>(u"SHIP"));
    ASSERT_TRUE(waitForCalls("reply", 1));
    // Gives the older request's reply time to turn up; without this the count of one below could
    // merely be early.
    settle();
    EXPECT_EQ(callsNamed("reply").size(), 1u);
    // Null and not empty: the older request did not touch its list.
    EXPECT_FALSE(model().achievementList());
    EXPECT_EQ(ids(model().achievementListShip()), "1,3,4");
}

TEST_F(AchievementCommandsTest, TheTitleComesWithTheRepliesRole) {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    exchange("achieves/set_tag", GameReply().raw("role", R"({"uid":"u1","nickname":"Me","tag_id":1})"),
             rt::make<ev::SetAchievementTitleEvent>(u"r1"));
    EXPECT_EQ(main->role()->tag_id, 1u);
    // Kept as a reference, so the comparisons below are by identity and a new role with equal
    // values would fail them.
    const auto before = main->role();
    exchange("achieves/set_tag", GameReply().raw("other", "1"), rt::make<ev::SetAchievementTitleEvent>(u"r2"));
    exchange("achieves/set_tag", GameReply().error("ERROR_TEST", "TIP", "no"),
             rt::make<ev::SetAchievementTitleEvent>(u"r2"));
    EXPECT_EQ(main->role(), before) << "no role, or a failure, leaves the role";
    // A refusal that carries a role keeps the title.
    exchange("achieves/set_tag", GameReply().error("ERROR_TEST", "TIP", "no").raw("role", R"({"uid":"u1","nickname":"Me","tag_id":2})"),
             rt::make<ev::SetAchievementTitleEvent>(u"r2"));
    EXPECT_EQ(main->role(), before);
    EXPECT_EQ(main->role()->tag_id, 1u);
}

// The reply's role is read as a role record (the common update leaves it to the command): one
// that is none is refused with one failure logged, and the role held keeps its level, coins and
// title; a good one, its figures written as text, becomes the role.
TEST_F(AchievementCommandsTest, ARoleThatIsNoRoleIsRefusedAndTheRoleKept) {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    struct Case {
        const char* role;
        const char* met;  // what the failure names; none for a role applied
    };
    // A record without "uid" is refused even when its other fields are well formed, so the zeros
    // in the third row do not reach the role. A number written as text is read, "36" as 36, while
    // "first" in a number field refuses the whole record.
    const Case cases[] = {
        {"{}", R"(met an object without its "uid")"},
        {R"({"bogus":1})", R"(met an object without its "uid")"},
        {R"({"nickname":"Me","level":0,"coins":0})", R"(met an object without its "uid")"},
        {R"({"uid":"u1","level":[],"coins":0})", R"(met "level" as a list)"},
        {R"({"uid":"u1","tag_id":"first"})", R"(met "tag_id" as a text)"},
        {"[]", "met an empty list"},
        {R"("u1")", "met a text"},
        {"null", "met null"},
        {R"({"uid":"u1","level":"36","coins":"12500","tag_id":"1311"})", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        // A new role for each row, so a role applied by one row cannot pass for the role kept in
        // another.
        auto held = rt::make<game::vo::main::RoleVO>();
        held->uid = u"u1";
        held->level = 35;
        held->coins = 12000;
        held->tag_id = 1310;
        main->role(held);
        // Starts recording after the role is set and anew for each row, so the failures counted
        // belong to this exchange.
        testsupport::TraceRecorder trace;
        // A refused role does not stop the reply from being counted as handled, so exchange()
        // returns for the bad rows too.
        exchange("achieves/set_tag", GameReply().raw("role", c.role), rt::make<ev::SetAchievementTitleEvent>(u"1311"));
        std::vector<std::string> failures;
        for (const auto& line : trace.tagged("SetAchievementTitleCommand"))
            if (line.text.find("step failed") != std::string::npos) failures.push_back(line.text);
        if (!c.met) {
            EXPECT_EQ(failures, std::vector<std::string>{});
            // The reply's record becomes a new object; the held one is not updated in place.
            ASSERT_NE(main->role(), held);
            EXPECT_EQ(main->role()->level, 36u);
            EXPECT_EQ(main->role()->coins, 12500.0);
            EXPECT_EQ(main->role()->tag_id, 1311u);
            continue;
        }
        EXPECT_EQ(main->role(), held) << "kept";
        // Identity alone would not show a record read halfway into the held object, so its figures
        // are checked as well.
        EXPECT_EQ(held->level, 35u);
        EXPECT_EQ(held->coins, 12000.0);
        EXPECT_EQ(held->tag_id, 1310u);
        // Stops the test here unless there is exactly one failure, since failures[0] is read next.
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find(R"(achieves/set_tag "role": )"), std::string::npos) << failures[0];
        EXPECT_NE(failures[0].find(c.met), std::string::npos) << failures[0];
    }
}

TEST_F(AchievementCommandsTest, RankRepliesBuildBothListsAndTheFirstOfEachAchievementIsKept) {
    // The first list gives its moment as "time" and the fast list its duration as "seconds"; both
    // end up in the same field of a place, which places() prints second.
    const char* first = R"([{"rank":1,"time":1700000000,"role":{"uid":"a","nickname":"Ann"}},{"rank":2,"time":1700000060,"role":{"uid":"b","nickname":"Bo"}}])";
    const char* fast = R"([{"rank":1,"seconds":90,"role":{"uid":"b","nickname":"Bo"}}])";
    exchange("achieves/achieve_rank", GameReply().raw("first_ranks", first).raw("fast_ranks", fast),
             rt::make<ev::GetAchievementRankEvent>(3));
    EXPECT_EQ(places(model().achievementFirstRankList()), "1:1700000000:Ann,2:1700000060:Bo");
    EXPECT_EQ(places(model().achievementFastRankList()), "1:90:Bo");
    // Asserted first, because the entry is dereferenced below.
    ASSERT_EQ(model().achievementRankDict.count(3), 1u);
    const auto kept = model().achievementRankDict[3];
    // The reply has no task_id of its own, so the kept object got it from the request.
    EXPECT_EQ(rt::toUint32(kept->get(u"task_id")), 3u);

    // The same achievement again, now with an empty fast list and no first_ranks: the shown fast
    // list is emptied while the kept reply still has its one place.
    exchange("achieves/achieve_rank", GameReply().raw("fast_ranks", "[]"), rt::make<ev::GetAchievementRankEvent>(3));
    EXPECT_EQ(model().achievementRankDict[3], kept) << "a later reply does not replace the kept one";
    EXPECT_EQ(places(model().achievementFastRankList()), "") << "an empty list";
    EXPECT_EQ(places(model().achievementFirstRankList()), "1:1700000000:Ann,2:1700000060:Bo") << "no first_ranks keeps it";

    const auto fastList = model().achievementFastRankList();
    // Asks for achievement 4, because 3 already has a kept reply and could not show whether a
    // failure is kept. The failing reply carries a usable fast list, so the error alone has to
    // hold it back.
    exchange("achieves/achieve_rank", GameReply().raw("fast_ranks", fast).error("ERROR_TEST", "TIP", "no"),
             rt::make<ev::GetAchievementRankEvent>(4));
    EXPECT_EQ(model().achievementFastRankList(), fastList) << "a failure keeps the lists";
    EXPECT_EQ(model().achievementRankDict.count(4), 0u) << "and keeps nothing";

    // The shown fast list has been empty since the second reply, so Bo's place can only come from
    // the kept one. No request is made for it.
    game::commands::achievement::GetAchievementRankCommand::setAchievementRankData(kept);
    EXPECT_EQ(places(model().achievementFastRankList()), "1:90:Bo") << "the kept reply shows again";
}

}  // namespace
