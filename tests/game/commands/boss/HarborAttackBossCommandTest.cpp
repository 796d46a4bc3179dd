// The attack on the harbour boss against the scripted game server: what it sends, the battle id
// kept on the boss state, the battle fetched by that id, and the reply parked until the battle
// is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/events/boss/HarborAttackBossEvent.h"
#include "game/model/BossModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/boss/BossBattleVO.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/GameServerFixture.h"

namespace {

using game::events::boss::HarborAttackBossEvent;
using testsupport::GameReply;

// Fixture for the attack request. Besides wiring the client it turns the server's record of
// requests into short lines, so that a test can compare what was sent, and in which order, with a
// plain list.
class HarborAttackBossCommandTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
    }
    // Asks the locator each time, so it reads the boss state that the commands write to.
    rt::Ref<game::vo::boss::BossBattleVO> boss() { return game::model::BossModelLocator::getInstance()->bossBattleVO; }
    // The requests from the index from on: the action and its one parameter.
    std::vector<std::string> sent(std::size_t from) const {
        // The index lets a test skip the requests of its earlier cases, because the server's
        // record keeps growing.
        std::vector<std::string> out;
        const auto all = server.requests();
        for (std::size_t i = from; i < all.size(); ++i) {
            const auto& r = all[i];
            // The two requests carry different keys: the fetch is read by battle_id, and anything
            // else is taken to be an attack with auto_cd.
            const char16_t* key = r.path == "/battle/show" ? u"battle_id" : u"auto_cd";
            // Drops the leading slash of the path and writes the value as JSON, so a text keeps
            // its quotes: battle/show "b77", but harbor/attack_boss true.
            out.push_back(r.path.substr(1) + " " + rt::JSON::stringifyUtf8(rt::getProperty(r.json(), key)));
        }
        return out;
    }
};

// Takes the battle id through its four forms. A text is kept and fetched; an empty text is kept
// but not fetched; a null clears the held id; a missing key leaves the held one, here "before".
// The battle is fetched in the first case alone.
TEST_F(HarborAttackBossCommandTest, TheBattleIdIsKeptAndItsBattleFetched) {
    struct Case {
        // A null pointer leaves the key out of the reply, while the text "null" sends the key with
        // a JSON null; the two must end differently.
        const char* battleId;  // JSON value; null: no key
        bool autoCD;
        const char* kept;      // the boss state's battle_id afterwards; null: a null text
        std::vector<std::string> sent;
    };
    const std::vector<Case> table = {
        {R"("b77")", true, "b77", {"harbor/attack_boss true", "battle/show \"b77\""}},
        {R"("")", false, "", {"harbor/attack_boss false"}},
        {"null", false, nullptr, {"harbor/attack_boss false"}},
        {nullptr, true, "before", {"harbor/attack_boss true"}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.battleId ? c.battleId : "no key");
        // Taken before the event, so that sent(from) lists the requests of this case only.
        const std::size_t from = server.requestCount();
        // A value that no reply carries: finding it afterwards proves the command did not touch
        // the id, and not finding it proves that it did.
        boss()->battle_id(u"before");
        GameReply reply;
        if (c.battleId) reply.raw("battle_id", c.battleId);
        replyTo("harbor/attack_boss", reply);
        // Scripted for each case, although only the first asks for it. An unwanted fetch would
        // then get a normal answer and be caught by the comparison of requests.
        replyTo("battle/show", GameReply().raw("battle", R"({"battles": [], "dialogs": []})"));
        const std::size_t handled = callsNamed("reply").size();
        game::mvc::control::MvcEventDispatcher::dispatchEvent(game::common::Constants::MAIN,
                                                              rt::make<HarborAttackBossEvent>(c.autoCD));
        // Waits for the attack's own reply. The fetch in the first case follows from that reply,
        // so the requests are compared after settle.
        ASSERT_TRUE(waitForCalls("reply", handled + 1));
        settle();
        EXPECT_EQ(sent(from), c.sent);
        if (c.kept) EXPECT_EQ(boss()->battle_id().toUtf8(), c.kept);
        else EXPECT_TRUE(boss()->battle_id().isNull());
        // The reply is parked in all four cases, with or without an id, so leaving a battle has
        // something to apply even when no battle was fetched.
        auto parked = boss()->responseTempData.as<rt::DynObject>();
        ASSERT_TRUE(parked) << "the whole reply waits for the end of the battle";
        // Whether the parked reply has the key must agree with this case, which tells it from the
        // one parked by the case before when the two differ.
        EXPECT_EQ(parked->hasOwn(u"battle_id"), c.battleId != nullptr);
    }
}

TEST_F(HarborAttackBossCommandTest, AFailedAttackKeepsNothing) {
    // The error reply still carries an id, so the checks below show that the error stops it from
    // being kept.
    replyTo("harbor/attack_boss", GameReply().raw("battle_id", R"("b1")").error("ERROR_CD", "harbor/attack_boss"));
    game::mvc::control::MvcEventDispatcher::dispatchEvent(game::common::Constants::MAIN,
                                                          rt::make<HarborAttackBossEvent>(false));
    ASSERT_TRUE(waitForCalls("reply"));
    settle();
    EXPECT_TRUE(boss()->battle_id().isNull());
    EXPECT_TRUE(boss()->responseTempData.isNull());
    // The attack itself is the one request; no battle was fetched for "b1".
    EXPECT_EQ(server.requestCount(), 1u);
}

}  // namespace
