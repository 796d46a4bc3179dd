// The two harbour arena requests against the scripted game server: their actions, channels and
// exact parameters ("governor/arena" only the common keys, the challenge always with auto_token
// true), the ladder and rival stored key by key (a new map on each ladder, an absent key leaving
// its property unannounced), the battle played back, and a failure that changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/common/ServiceList.h"
#include "game/controls/GovernorController.h"
#include "game/events/governor/GetHarborArenaEvent.h"
#include "game/events/governor/HarborChallengeEvent.h"
#include "game/model/GovernorModelLocator.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/governor/HarborArenaRankSimpleVO.h"
#include "game/vo/governor/HarborArenaVO.h"
#include "support/GameServerFixture.h"

namespace {

using game::common::Constants;
using game::events::governor::GetHarborArenaEvent;
using game::events::governor::HarborChallengeEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::governor::HarborArenaVO;
using testsupport::GameReply;

// Rank 1 has a numeric morale and rank 2 has "x", so one ladder covers both outcomes of the force
// calculation. Rank 2 also omits equity and is_allow_fight, so entries with absent keys have to be
// stored too.
const char* kLadder = R"([{"rank":1,"user_id":"a","nickname":"Ana","morale":"85","force":1000,"equity":125,"is_allow_fight":true},
                          {"rank":2,"user_id":"b","nickname":"Bo","morale":"x","force":900}])";

class HarborArenaCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, then the client is wired and the governor controller
        // installed; events dispatched on the governor channel in the tests depend on that.
        GameServerFixture::SetUp();
        game::wireClient();
        game::mvc::control::FrontController::install<game::controls::GovernorController>();
        arena = game::model::GovernorModelLocator::getInstance()->harborArenaVO;
        // The owner and the name "notices" identify this listener, and TearDown must pass the same
        // pair to remove it. The cast relies on every "change" event from the arena being a
        // DataChangeEvent.
        arena->addEventListener(u"change", this, u"notices", [this](rt::Event& e) {
            notices.push_back(static_cast<game::utils::bind::DataChangeEvent&>(e).valueName.toUtf8());
        });
    }
    void TearDown() override {
        // The listener captures this fixture, while the arena is reached through a shared locator,
        // so it is detached before the fixture goes away.
        arena->removeEventListener(u"change", this, u"notices");
        GameServerFixture::TearDown();
    }
    // Runs one full round trip: the reply is scripted before the event is dispatched, so the
    // server has its answer ready, then the helper waits until the reply has been handled. Failure
    // replies are awaited the same way. A failed ASSERT here leaves only this helper, not the
    // calling test.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<game::mvc::control::MvcEvent>& event) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(Constants::MN_GOVERNOR, event);
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    rt::Ref<HarborArenaVO> arena;
    std::vector<std::string> notices;
    // Running total of replies expected in this test, not a count per action: the second exchange
    // waits for 2. GoogleTest builds a new fixture for each test, so it restarts at 0.
    std::size_t handled = 0;
};

TEST_F(HarborArenaCommandsTest, EachRequestSendsItsActionOnItsChannelWithItsExactParameters) {
    using game::common::ServiceList;
    EXPECT_EQ(ServiceList::GET_HARBOR_ARENA.channelText(), u"governor3");
    EXPECT_EQ(ServiceList::HARBOR_CHALLENGE.channelText(), u"governor4");
    exchange("governor/arena", GameReply(), rt::make<GetHarborArenaEvent>());
    EXPECT_EQ(server.requests().back().path, "/governor/arena");
    EXPECT_EQ(sentParameters(), "{}") << "only the common keys";
    // The event carries only rank, id and one flag; the false arrives as auto_cd, whereas
    // auto_token is true without being passed in.
    exchange("governor/challenge", GameReply(), rt::make<HarborChallengeEvent>(u"11", u"gov-11", false));
    EXPECT_EQ(server.requests().back().path, "/governor/challenge");
    // Compared as text, so key order and types count as well: rival_rank must stay the quoted
    // "11".
    EXPECT_EQ(sentParameters(), R"({"rival_rank":"11","rival_id":"gov-11","auto_cd":false,"auto_token":true})");
}

TEST_F(HarborArenaCommandsTest, TheLadderAndTheRivalAreStoredKeyByKey) {
    struct Case {
        const char* name;
        GameReply reply;
        std::vector<std::string> notices;
        int length;
    };
    // The order matters, because all cases share one arena and each starts from what the previous
    // one left. The last two expect length 0 since the empty ladder came before them; had the
    // failed reply been stored, its two entries would give length 2 and a "ranks" notice.
    const std::vector<Case> cases = {
        {"ladder and rival", GameReply().raw("ranks", kLadder).raw("rival", R"({"rank":2,"user_id":"b"})"),
         {"ranks", "rival"}, 2},
        {"the same ladder: a new map, announced", GameReply().raw("ranks", kLadder), {"ranks"}, 2},
        {"an empty ladder", GameReply().raw("ranks", "[]"), {"ranks"}, 0},
        {"a ladder that is no list", GameReply().raw("ranks", R"({"rank":1})"), {}, 0},
        {"a failure", GameReply().raw("ranks", kLadder).error("ERROR_TEST", "TIP", "no"), {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, notices from earlier cases would add up and the exact comparison below
        // would fail.
        notices.clear();
        exchange("governor/arena", c.reply, rt::make<GetHarborArenaEvent>());
        EXPECT_EQ(notices, c.notices);
        ASSERT_TRUE(arena->ranks());
        EXPECT_EQ(arena->ranks()->length(), c.length);
    }
    ASSERT_TRUE(arena->rival());
    EXPECT_EQ(arena->rival()->user_id, u"b") << "a reply without a rival leaves it";
    // The loop ends with an empty ladder, so it is filled again before single entries are read.
    exchange("governor/arena", GameReply().raw("ranks", kLadder), rt::make<GetHarborArenaEvent>());
    // The map is keyed by rank, not by position in the list: key 2 finds Bo.
    const auto second = arena->ranks()->getValueByKey(rt::Value(2)).as<game::vo::governor::HarborArenaRankSimpleVO>();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->shownForce(), 0) << "a morale that is no number: force 0";
    const auto first = arena->ranks()->getValueByKey(rt::Value(1)).as<game::vo::governor::HarborArenaRankSimpleVO>();
    // Force scaled by morale as a percentage: 1000 * 85 / 100 = 850.
    EXPECT_EQ(first->shownForce(), 850);
    EXPECT_EQ(first->equity, 125u);
}

TEST_F(HarborArenaCommandsTest, AChallengeReplyPlaysItsBattleBack) {
    // The value is raw JSON, so the string needs its own inner quotes.
    exchange("governor/challenge", GameReply().raw("battle_id", R"("harbor-arena-11")"),
             rt::make<HarborChallengeEvent>(u"11", u"gov-11", true));
    exchange("governor/challenge", GameReply(), rt::make<HarborChallengeEvent>(u"11", u"gov-11", true));
    // This failure carries a battle id of its own, "x", so playing it by mistake would show up as
    // an extra entry below.
    exchange("governor/challenge", GameReply().raw("battle_id", R"("x")").error("ERROR_TEST", "TIP", "no"),
             rt::make<HarborChallengeEvent>(u"11", u"gov-11", true));
    // One comparison covers all three exchanges, as the whole list of calls must hold just the
    // first battle.
    EXPECT_EQ(ui->calls("showFight"), std::vector<std::string>{"null|harbor-arena-11"})
        << "only the successful reply with a battle";
}

}  // namespace
