// The report fetch by id against the scripted game server: what "battle/show" sends, the run-long
// cache of reply texts, the skip flag of a replay, what is handed to the window manager, and
// the failures (a failed request, a pending one replaced, a report that does not parse).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/commands/fight/GetFightReportCommand.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/events/fight/GetFightReportEvent.h"
#include "game/model/FightModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/battle/BattleReportVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/Function.h"
#include "rt/JSON.h"
#include "support/GameServerFixture.h"

namespace {

using game::commands::fight::GetFightReportCommand;
using game::events::fight::GetFightReportEvent;
using game::vo::battle::BattleReportVO;
using testsupport::GameReply;
using testsupport::HttpReply;

// A report of one round; its report link names `id`.
std::string battle(const std::string& id) {
    return R"({"type": "ARENA", "reportUrl": "http://r/?fid=)" + id +
           R"(", "battles": [{"round": 1, "backs": []}], "dialogs": []})";
}

// The tests drive the command through the event dispatcher and read the result back from the
// window manager's recorded arguments. Waiting goes by a running total of handled replies, so a
// test that awaits a reply has to count it in `handled`.
class GetFightReportCommandTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
    }

    // Returns without waiting for a reply. The link passed here, "event-link", differs from the
    // one battle() writes into the report, so a test can tell which of the two the shown report
    // took.
    void fetch(const char16_t* id, bool chestProtected = false, std::function<void()> callFun = nullptr) {
        game::mvc::control::MvcEventDispatcher::dispatchEvent(
            game::common::Constants::MAIN, rt::make<GetFightReportEvent>(id, u"event-link", std::move(callFun),
                                                                         chestProtected, false));
    }
    // Fetches id with reply queued and waits until the reply has been handled.
    void exchange(const char16_t* id, const GameReply& reply, bool chestProtected = false) {
        // The reply is queued before the dispatch because the dispatch sends the request. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        replyTo("battle/show", reply);
        fetch(id, chestProtected);
        ASSERT_TRUE(waitForCalls("reply", ++handled));
    }
    static GameReply report(const std::string& id, const char* skip = nullptr) {
        GameReply r;
        r.raw("battle", battle(id));
        // The flag is pasted in as raw JSON: "false" sends the key with the value false, while
        // null leaves the key out. The replay test depends on that difference.
        if (skip) r.raw("is_allow_skip", skip);
        return r;
    }

    // What the window manager was last asked to play.
    rt::Value shown() const { return ui->manager->openerArgs(u"fight"); }
    rt::Ref<BattleReportVO> shownReport() const { return rt::getProperty(shown(), u"report").as<BattleReportVO>(); }
    // clearCalls() does not empty this list, so the count runs on from the start of the test.
    std::size_t showFights() const { return ui->calls("showFight").size(); }
    std::size_t requests() const { return server.requestCount(); }

    // Total of "reply" calls expected so far. Set it back to 0 together with clearCalls(), or the
    // next wait asks for more calls than the log can reach.
    std::size_t handled = 0;
};

TEST_F(GetFightReportCommandTest, TheFirstFetchAsksTheServerAndTheNextIsBuiltFromTheKeptText) {
    int ended = 0;
    replyTo("battle/show", report("9", "false"));
    fetch(u"9", true, [&] { ++ended; });
    ASSERT_TRUE(waitForCalls("reply", ++handled));
    EXPECT_EQ(sentParameters(), R"({"battle_id":"9"})");
    EXPECT_EQ(server.requests().back().path, "/battle/show");
    // Holding this reference keeps the first report alive, so the pointer comparison with the
    // replayed one cannot be fooled by a reused address.
    auto first = shownReport();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->reportFID, u"9");
    EXPECT_TRUE(first->is_chest_protected) << "from the request";
    EXPECT_EQ(first->reportUrl, u"http://r/?fid=9") << "the report's own link, not the event's";
    EXPECT_FALSE(first->is_allow_skip);
    EXPECT_TRUE(first->isArenaBattle());
    EXPECT_FALSE(rt::toBoolean(rt::getProperty(shown(), u"update")));
    EXPECT_TRUE(rt::toBoolean(rt::getProperty(shown(), u"isTipResult")));
    // Nothing in the test plays the fight to its end, so the callback is taken from the window's
    // arguments and called by hand.
    auto callFun = rt::getProperty(shown(), u"callFun").as<rt::Function>();
    ASSERT_TRUE(callFun);
    callFun->call();
    EXPECT_EQ(ended, 1) << "the event's callback goes with the report";
    EXPECT_FALSE(ui->locked) << "the lock is off after the hand-over";
    EXPECT_NE(GetFightReportCommand::cachedReport(u"9"), nullptr);

    // The same id again: nothing is sent, and a new report is built from the kept text.
    const std::size_t sent = requests();
    // No reply is awaited here: a replay is handed over within the dispatch itself. The chest flag
    // takes its default false where the first fetch passed true, which shows that it comes from
    // each request and is not kept with the text.
    fetch(u"9");
    EXPECT_EQ(requests(), sent);
    EXPECT_EQ(showFights(), 2u);
    auto again = shownReport();
    ASSERT_TRUE(again);
    EXPECT_NE(again.get(), first.get());
    EXPECT_EQ(again->battles->length(), 1u);
    EXPECT_EQ(again->reportFID, u"9");
    EXPECT_FALSE(again->is_chest_protected) << "the replay's own request";
    EXPECT_FALSE(rt::toBoolean(rt::getProperty(shown(), u"update")));
    EXPECT_TRUE(rt::toBoolean(rt::getProperty(shown(), u"isTipResult")));
    // Gives a stray reply time to arrive; `handled` is still 1, so a second one would break the
    // count.
    settle();
    EXPECT_EQ(callsNamed("reply").size(), handled) << "the replay applies no reply again";
}

TEST_F(GetFightReportCommandTest, AReplayIsSkippableWhenTheFirstReplyCarriedTheKey) {
    // The replay looks at whether the key was there, not at its value. For id 2 the reply says
    // false, so the first showing cannot be skipped, yet the replay can; for id 3 the key is
    // missing and neither can.
    struct Case {
        const char16_t* id;
        const char* skip;  // the first reply's "is_allow_skip"; null: none
        bool first, replay;
    };
    // Each row needs an id of its own, since a kept id sends no request and exchange() would wait
    // in vain for a reply.
    for (const Case& c : {Case{u"1", "true", true, true}, Case{u"2", "false", false, true},
                          Case{u"3", nullptr, false, false}}) {
        const std::string id = rt::String(c.id).toUtf8();
        exchange(c.id, report(id, c.skip));
        ASSERT_TRUE(shownReport()) << id;
        EXPECT_EQ(shownReport()->is_allow_skip, c.first) << id;
        fetch(c.id);
        EXPECT_EQ(shownReport()->is_allow_skip, c.replay) << id;
    }
}

TEST_F(GetFightReportCommandTest, AFailedRequestShowsAndKeepsNothing) {
    exchange(u"5", GameReply().error("ERROR_X", "battle/show"));
    EXPECT_EQ(showFights(), 0u);
    EXPECT_EQ(GetFightReportCommand::cachedReport(u"5"), nullptr);
    EXPECT_FALSE(ui->locked);
    // The next fetch of the id asks again.
    const std::size_t sent = requests();
    // Had the failure been kept, this fetch would send nothing and both the wait and the request
    // count would fail.
    exchange(u"5", report("5"));
    EXPECT_EQ(requests(), sent + 1);
    EXPECT_EQ(showFights(), 1u);
}

TEST_F(GetFightReportCommandTest, AReportThatDoesNotParseLeavesTheLockOffAndTheModelAsItWas) {
    // A good report comes first so that the model and the current battle hold something a bad
    // reply could overwrite.
    exchange(u"7", report("7"));
    auto played = game::model::FightModelLocator::getInstance()->battleReportData;
    auto last = BattleReportVO::CURRENT_BATTLE_DATA();
    ASSERT_TRUE(last);
    // Empties the log that waitForCalls() counts, hence the reset of `handled`. The showFight list
    // keeps its one entry from report 7, which is why 1 is expected in each round below.
    clearCalls();
    handled = 0;

    struct Case {
        const char16_t* id;
        const char* battle;
    };
    // Three shapes of bad report: a number where the list of rounds belongs, a null in place of
    // the whole report, and a list whose only round is null.
    for (const Case& c : {Case{u"8", R"({"battles": 3, "dialogs": []})"}, Case{u"9", "null"},
                          Case{u"10", R"({"battles": [null], "dialogs": []})"}}) {
        const std::string id = rt::String(c.id).toUtf8();
        exchange(c.id, GameReply().raw("battle", c.battle));
        EXPECT_FALSE(ui->locked) << id;
        EXPECT_EQ(showFights(), 1u) << id << ": only the report that parsed";
        EXPECT_EQ(game::model::FightModelLocator::getInstance()->battleReportData.get(), played.get()) << id;
        EXPECT_EQ(BattleReportVO::CURRENT_BATTLE_DATA().get(), last.get()) << id;
        EXPECT_EQ(GetFightReportCommand::cachedReport(c.id), nullptr) << id << ": nothing kept";
    }
    // The time must be moved on before the count, or later lines would still be waiting their
    // turn. Three bad replies give three lines, and the reply without a report adds the fourth.
    advance(1200);  // the feedback lines start one by one
    EXPECT_EQ(callsNamed("feedback"), std::vector<std::string>(3, "feedback:[0504990]|"))
        << "one floating message per reply";
    // A reply without a report at all.
    exchange(u"11", GameReply());
    EXPECT_FALSE(ui->locked);
    advance(600);
    EXPECT_EQ(callsNamed("feedback").size(), 4u);
}

TEST_F(GetFightReportCommandTest, ASecondFetchWhileTheFirstIsPendingShowsOnlyTheSecond) {
    // The first report's reply is held back; the second fetch closes its request.
    server.setResponder("/battle/show", [](const testsupport::RecordedRequest& r) {
        const std::string id = rt::toString(rt::getProperty(r.json(), u"battle_id")).toUtf8();
        GameReply reply;
        reply.raw("battle", battle(id));
        if (id == "A") return reply.http().gated("never");
        return reply.http();
    });
    fetch(u"A");
    fetch(u"B");
    // Two requests go out but only B's reply can be handled, so one call is awaited. The settle()
    // after it gives anything left over from A a chance to show up before the counts are checked.
    ASSERT_TRUE(waitForCalls("reply", 1));
    settle();
    EXPECT_EQ(showFights(), 1u);
    ASSERT_TRUE(shownReport());
    EXPECT_EQ(shownReport()->reportFID, u"B");
    EXPECT_EQ(GetFightReportCommand::cachedReport(u"A"), nullptr);
    EXPECT_NE(GetFightReportCommand::cachedReport(u"B"), nullptr);
}

}  // namespace
