// The arena and role ranking requests against the scripted game server: each event heard on the
// arena channel once its controller exists, with its action, requester and exact parameters;
// what the data, reward and fight replies leave in the arena model or play back; and what a
// ranking page leaves in the ranking model.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/GameWiring.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/controls/ArenaController.h"
#include "game/events/arena/FightArenaEvent.h"
#include "game/events/arena/GetArenaDataEvent.h"
#include "game/events/arena/GetArenaRewardEvent.h"
#include "game/events/rank/GetRoleRankEvent.h"
#include "game/model/ArenaModelLocator.h"
#include "game/model/ModelStaticSource.h"
#include "game/model/RankModelLocator.h"
#include "game/mvc/control/FrontController.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/Service.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/arena/ArenaLogoVO.h"
#include "game/vo/arena/ArenaRankVO.h"
#include "game/vo/arena/ArenaVO.h"
#include "game/vo/battle/BattleReportVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "game/vo/rank/RoleBottomVO.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/rank/RoleRankVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/GameServerFixture.h"
#include "support/Json.h"

namespace {

using namespace game::events::arena;
using game::common::Constants;
using game::events::rank::GetRoleRankEvent;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;
using game::vo::arena::ArenaLogoVO;
using game::vo::arena::ArenaRankVO;
using game::vo::arena::ArenaVO;
using game::vo::rank::RoleRankSimpleVO;
using testsupport::GameReply;

// Fixture for the arena and ranking tests. SetUp wires the client, adds the arena controller and
// takes both models from their locators; exchange() then runs one request from scripted reply to
// handled answer, and the tests read what it left in the models or in the recorded ui calls.
// Because arena and ranking are fetched once, the checks through them also depend on replies
// updating those objects in place.
class ArenaCommandsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        modeltest::ModelStaticSource::install();
        game::wireClient();
        game::mvc::control::FrontController::install<game::controls::ArenaController>();
        arena = game::model::ArenaModelLocator::getInstance()->arenaVO;
        ranking = game::model::RankModelLocator::getInstance()->roleRankVO;
        // Counts changes of the arenaUpdate property on this one ArenaVO. Binding alone does not
        // count, which is why the tests can expect exactly 0 when no reply is stored.
        binding = game::utils::bind::BindUtils::bindSetter([this](const rt::Value&) { ++arenaUpdates; }, arena,
                                                            u"arenaUpdate");
    }
    // The setter bound in SetUp writes to this fixture, so the bindings go first, before the base
    // class takes the rest down.
    void TearDown() override {
        game::utils::bind::BindUtils::allUnbind();
        GameServerFixture::TearDown();
    }
    // Runs one request to its end. The reply is scripted before the event is dispatched so that
    // the answer is waiting when the request arrives. A failed ASSERT here leaves only this
    // helper; the calling test carries on.
    void exchange(const std::string& action, const GameReply& r, const rt::Ref<MvcEvent>& e) {
        replyTo(action, r);
        MvcEventDispatcher::dispatchEvent(Constants::MN_ARENA, e);
        // The wait is for the total number of replies since the test began, so the third exchange
        // waits for three. A test that causes a further reply must raise handled itself, as the
        // fight test does.
        ASSERT_TRUE(waitForCalls("reply", ++handled)) << action;
    }
    // The keys of a list, in order ("null" for none).
    static std::string keysOf(const rt::Ref<game::utils::HashMap>& map) {
        if (!map) return "null";
        std::string s;
        // Walks the stored items and not the keys, so two entries under the same key both show up.
        for (const rt::Value& v : map->arr()->items()) {
            // At most one of the three casts fits an item; an item of another type would add an
            // empty key. A log line is written as both ids, for example "u4/u1".
            rt::String k;
            if (auto r = v.as<ArenaRankVO>()) k = r->user_id;
            if (auto l = v.as<ArenaLogoVO>()) k = l->challenger_id + u"/" + l->rival_id;
            if (auto p = v.as<RoleRankSimpleVO>()) k = p->user_id;
            s += (s.empty() ? "" : ",") + k.toUtf8();
        }
        return s;
    }
    rt::Ref<ArenaVO> arena;
    rt::Ref<game::vo::rank::RoleRankVO> ranking;
    rt::Ref<game::utils::bind::BindUtils> binding;
    int arenaUpdates = 0;
    // Replies expected so far in this test, counted by exchange().
    std::size_t handled = 0;
};

// A reply whose top-level keys are those of the JSON object text.
GameReply topLevel(const std::string& text) {
    GameReply r;
    // The text must hold a JSON object, as the result is used without a check. Each value is
    // turned back into JSON on its own, so {"total": 3} becomes the raw entry "total" with the
    // text 3.
    const auto o = testsupport::json(text).as<rt::DynObject>();
    for (const rt::String& k : o->keys()) r.raw(k.toUtf8(), rt::JSON::stringify(o->get(k)).toUtf8());
    return r;
}

// A full ladder reply. The two self_logs share the challenger u1 on purpose, to show what happens
// to lines with equal keys, and the second rank has no chest fields.
const char* kLadder = R"({"total": 3, "rank": 12, "top_rank": 4, "challenge_reputation": 30,
  "ranks": [{"user_id": "u1", "rank": "11", "chest_id": 5001, "chest_intro": "Coins inside", "chest_reward": "COINS"},
            {"user_id": "u2", "rank": "12"}],
  "self_logs": [{"challenger_id": "u1", "rival_id": "u2"}, {"challenger_id": "u1", "rival_id": "u3"}],
  "logs": [{"challenger_id": "u4", "rival_id": "u1", "extent": "4"}]})";

// Every request is answered with an error, so only what was sent is under test and the models have
// to stay as they were.
TEST_F(ArenaCommandsTest, EachRequestSendsItsActionOnItsRequesterWithTheEventsParameters) {
    struct Case {
        const char* name;
        // A factory, so each event is made inside the loop just before it is dispatched.
        std::function<rt::Ref<MvcEvent>()> make;
        std::string action;
        // The name under which the Service that carries the request is looked up.
        const char16_t* requester;
        std::string parameters;
    };
    // Parameters are compared as text, so the order of the keys counts as well as their values.
    // Some values are not given by the event's caller: auto_token is true in both fights, and
    // pagesize is 8 for each ranking.
    const std::vector<Case> cases = {
        {"data, own view", [] { return rt::make<GetArenaDataEvent>(); }, "arena/getdata", u"arena1",
         R"({"is_top":false})"},
        {"data, top view", [] { return rt::make<GetArenaDataEvent>(true); }, "arena/getdata", u"arena1",
         R"({"is_top":true})"},
        {"reward", [] { return rt::make<GetArenaRewardEvent>(); }, "arena/get_reward", u"arena3",
         R"({"is_top":false})"},
        {"fight without clearing", [] { return rt::make<FightArenaEvent>(u"11", u"u1", false); }, "arena/fight",
         u"arena2", R"({"rival_rank":"11","rival_id":"u1","auto_cd":false,"auto_token":true})"},
        {"fight clearing the cool-down", [] { return rt::make<FightArenaEvent>(u"3", u"u9", true); }, "arena/fight",
         u"arena2", R"({"rival_rank":"3","rival_id":"u9","auto_cd":true,"auto_token":true})"},
        {"ranking with no arguments", [] { return rt::make<GetRoleRankEvent>(); }, "rank/roles", u"rank1",
         R"({"pagesize":8,"page":0,"search":"","order_by":"LEVEL"})"},
        {"ranking, a page of a search", [] { return rt::make<GetRoleRankEvent>(2, u"Ann", GetRoleRankEvent::FORCE); },
         "rank/roles", u"rank1", R"({"pagesize":8,"page":2,"search":"Ann","order_by":"FORCE"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exchange(c.action, GameReply().error("ERROR", c.action), c.make());
        EXPECT_EQ(server.requests().back().path, "/" + c.action);
        EXPECT_EQ(sentParameters(), c.parameters);
        // Ties the action to its requester: the service of that name must have noted this action
        // in its monitor.
        EXPECT_EQ(game::net::Service::getInstance(c.requester)->monitorNetVO()->action.toUtf8(), c.action);
    }
    // Checked after the loop, so it covers the failed replies of all the cases together.
    EXPECT_EQ(arenaUpdates, 0) << "a failed reply stores nothing";
    EXPECT_EQ(ui->calls("showFight").size(), 0u);
}

// Goes from a full reply to an empty one on the same model, so values left over from the first
// would show in the second.
TEST_F(ArenaCommandsTest, DataAndRewardRepliesReplaceTheWholeModelAndAnnounceIt) {
    exchange("arena/getdata", topLevel(kLadder), rt::make<GetArenaDataEvent>());
    EXPECT_EQ(arenaUpdates, 1);
    EXPECT_EQ(arena->rank, 12u);
    EXPECT_EQ(arena->total, 3u);
    EXPECT_EQ(arena->top_rank, 4u);
    EXPECT_EQ(arena->challenge_reputation, 30u);
    EXPECT_EQ(keysOf(arena->ranks), "u1,u2");
    EXPECT_EQ(keysOf(arena->self_logs), "u1/u2,u1/u3") << "two lines of one attacker both stay, in order";
    EXPECT_EQ(arena->self_logs->getValueByKey(rt::Value(u"u1")).as<ArenaLogoVO>()->rival_id, u"u3")
        << "the key finds the later line";
    EXPECT_EQ(keysOf(arena->logs), "u4/u1");
    const auto first = arena->ranks->getValueByKey(rt::Value(u"u1")).as<ArenaRankVO>();
    // An entry's rank is text, while the model's own rank above is a number.
    EXPECT_EQ(first->rank, u"11");

    // An empty reply: the four figures 0, the three lists null, and still announced.
    exchange("arena/get_reward", GameReply(), rt::make<GetArenaRewardEvent>());
    EXPECT_EQ(arenaUpdates, 2);
    // The figures are unsigned, so with small values the sum is 0 only when all four are.
    EXPECT_EQ(arena->rank + arena->total + arena->top_rank + arena->challenge_reputation, 0u);
    // keysOf() gives "null" only for a missing map; an empty one would add nothing to the text.
    EXPECT_EQ(keysOf(arena->ranks) + keysOf(arena->self_logs) + keysOf(arena->logs), "nullnullnull");

    // Two updates in a row are both announced, even within one clock millisecond.
    ArenaVO::updataByInstance(arena, rt::Value());
    ArenaVO::updataByInstance(arena, rt::Value());
    // Two updates were counted before these calls. Had the second equal update been swallowed, the
    // count would be 3.
    EXPECT_EQ(arenaUpdates, 4);
}

// Works on ArenaRankVO directly, without a request: chest() makes its item on the first call from
// chest_id and chest_intro.
TEST_F(ArenaCommandsTest, AnEntrysChestIsBuiltOnceAndOnlyForAChestId) {
    auto withChest = ArenaRankVO::getInstanceByObject(
        testsupport::json(R"({"user_id": "u1", "chest_id": 5001, "chest_intro": "Coins inside"})"));
    const auto chest = withChest->chest();
    ASSERT_TRUE(chest);
    EXPECT_EQ(chest->item_id, 5001u);
    EXPECT_EQ(chest->introduction, u"Coins inside");
    // Changed after the chest was made, so the old introduction below shows that later edits of
    // the entry do not reach it.
    withChest->chest_intro = u"changed";
    EXPECT_EQ(withChest->chest().get(), chest.get()) << "kept, not rebuilt";
    EXPECT_EQ(withChest->chest()->introduction, u"Coins inside");

    // The id alone decides: with chest_id 0 there is no chest, even though a chest_reward is
    // given.
    auto none = ArenaRankVO::getInstanceByObject(testsupport::json(R"({"chest_id": 0, "chest_reward": "GOLD"})"));
    EXPECT_FALSE(none->chest());
    auto unknown = ArenaRankVO::getInstanceByObject(testsupport::json(R"({"chest_id": 987654})"));
    ASSERT_TRUE(unknown->chest());
    EXPECT_EQ(unknown->chest()->rare, 0) << "a chest the item table lacks";
}

// A fight reply with a battle_id leads to a second request, battle/show, so a case that plays has
// two replies to wait for.
TEST_F(ArenaCommandsTest, AFightReplyPlaysItsBattleBackAndLeavesTheModel) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> reply;  // keys of the fight reply and their JSON
        bool plays;
        bool chestProtected;
    };
    const std::vector<Case> cases = {
        {"no battle id", {{"ranks", "[]"}}, false, false},
        {"battle without the protection flag", {{"battle_id", R"("b7")"}}, true, false},
        {"battle of a protected chest", {{"battle_id", R"("b8")"}, {"is_chest_protected", "true"}}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded calls pile up over the cases, so each one compares against the count at its
        // start.
        const std::size_t shown = ui->calls("showFight").size();
        GameReply r;
        for (const auto& [k, v] : c.reply) r.raw(k, v);
        // Scripted before the fight is sent, because battle/show follows the fight's reply without
        // another step from the test.
        if (c.plays)
            replyTo("battle/show", GameReply().raw("battle", R"({"type": "ARENA", "battles": [], "dialogs": []})"));
        exchange("arena/fight", r, rt::make<FightArenaEvent>(u"11", u"u1", false));
        EXPECT_EQ(ui->calls("showFight").size() - shown, c.plays ? 1u : 0u);
        if (c.plays) {
            // Counts the battle/show reply, which exchange() knows nothing of; without it the next
            // case would wait for too few replies.
            ASSERT_TRUE(waitForCalls("reply", ++handled));
            const auto report = rt::getProperty(ui->manager->openerArgs(u"fight"), u"report")
                                    .as<game::vo::battle::BattleReportVO>();
            ASSERT_TRUE(report);
            // The battle/show reply is the same in both playing cases, so the flag can only come
            // from the fight reply.
            EXPECT_EQ(report->is_chest_protected, c.chestProtected);
        }
    }
    // The first case even carries "ranks", and a fight still does not touch the arena model.
    EXPECT_EQ(arenaUpdates, 0);
}

TEST_F(ArenaCommandsTest, ARankingPageUpdatesTheModelInPlaceWithTheRowsLast) {
    const auto model = ranking;
    std::vector<std::string> seen;
    // Notes the page, page count and search as they stand at the moment dataList changes. Were the
    // rows written before the other fields, the notes would hold the previous reply's values.
    auto rows = game::utils::bind::BindUtils::bindSetter(
        [&](const rt::Value&) {
            seen.push_back(std::to_string(model->currentPage()) + "/" + std::to_string(model->pageNum()) + "/" +
                           model->search.toUtf8());
        },
        model, u"dataList");
    struct Case {
        const char* name;
        std::string reply;
        // At 8 rows a page the count is rounded up: 17 rows make 3 pages, 9 make 2, 8 make 1 and
        // none make 0.
        std::int32_t page, pages;
        std::string rows;
    };
    // The order matters, as all cases write to one model. The first sets search to "A" and the
    // second omits it, so the empty search in its note shows that a missing key clears the old
    // value.
    const std::vector<Case> cases = {
        {"17 rows, page 2", R"({"total": 17, "page": 2, "search": "A", "bottom": {"level": 20},
                               "ranks": [{"user_id": "r9"}, {"user_id": "r10"}]})",
         2, 3, "r9,r10"},
        {"8 rows, page 0 read as 1", R"({"total": 8, "page": 0, "ranks": [{"user_id": "r1"}]})", 1, 1, "r1"},
        {"no page read as 1", R"({"total": 9, "ranks": [{"user_id": "r2"}]})", 1, 2, "r2"},
        {"no rows", R"({"total": 0, "page": 1, "ranks": []})", 1, 0, "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The event asks for page 1 each time, so page 2 in the first case comes from the reply.
        exchange("rank/roles", topLevel(c.reply), rt::make<GetRoleRankEvent>(1));
        EXPECT_EQ(game::model::RankModelLocator::getInstance()->roleRankVO.get(), model.get()) << "in place";
        EXPECT_EQ(model->currentPage(), c.page);
        EXPECT_EQ(model->pageNum(), c.pages);
        EXPECT_EQ(keysOf(rt::as<game::utils::HashMap>(model->dataList())), c.rows);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"2/3/A", "1/1/", "1/2/", "1/0/"})) << "the rows written last";
    ASSERT_TRUE(model->bottom);
    // The first reply set level 20. The later ones have no "bottom", which leaves an object with
    // level 0 and not null.
    EXPECT_EQ(model->bottom->level, 0u);

    // Empty rows again: nothing changes, so nothing is announced; a reply without "ranks" or a
    // failure leaves the model alone.
    exchange("rank/roles", topLevel(R"({"total": 0, "page": 1, "ranks": []})"), rt::make<GetRoleRankEvent>(1));
    exchange("rank/roles", topLevel(R"({"total": 40, "page": 5})"), rt::make<GetRoleRankEvent>(5));
    exchange("rank/roles", GameReply().error("ERROR", "rank/roles"), rt::make<GetRoleRankEvent>(5));
    EXPECT_EQ(seen.size(), 4u);
    // With total 40 stored, this would be 5; the 0 is still that of the empty page.
    EXPECT_EQ(model->pageNum(), 0);
}

}  // namespace
