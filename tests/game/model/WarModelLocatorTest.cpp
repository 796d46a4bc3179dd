/*
 * Checks the war model's locator: how replies are applied to its war state, how preparation
 * records read loosely typed fields, and how a player's battles are found. The tests pass JSON to
 * the handlers and read the outcome back through war(). Many checks compare the identity of a map
 * or record, since a handler may either put a new one in place or keep the one it holds.
 */
#include "game/model/WarModelLocator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/utils/HashMap.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/war/WarBattleAttackVO.h"
#include "game/vo/war/WarBattleRoundVO.h"
#include "game/vo/war/WarBattleStatusVO.h"
#include "game/vo/war/WarBattleVO.h"
#include "game/vo/war/WarBuffVO.h"
#include "game/vo/war/WarMemberSimpleVO.h"
#include "game/vo/war/WarParticipateSimpleVO.h"
#include "game/vo/war/WarParticipateVO.h"
#include "game/vo/war/WarTargetSimpleVO.h"
#include "game/vo/war/WarPrepareInfoVO.h"
#include "game/vo/war/WarVO.h"
#include "rt/Array.h"
#include "rt/Error.h"
#include "support/Json.h"
#include "support/TraceRecorder.h"

namespace {

using game::model::WarModelLocator;
using game::utils::HashMap;
using namespace game::vo::war;

using testsupport::json;
rt::Ref<WarModelLocator> model() { return WarModelLocator::getInstance(); }
// Fetched anew on each call, so a test sees the maps that are in place after a handler has run.
rt::Ref<WarVO> war() { return model()->warVO; }

// The untouched state mixes two kinds of nothing: the harbours are an empty map, while the members
// and the battle are null.
TEST(WarModelLocatorTest, IsOneGuardedInstanceWithAnEmptyWar) {
    EXPECT_EQ(model().get(), WarModelLocator::getInstance().get());
    EXPECT_EQ(war()->war_id, 0);
    EXPECT_EQ(war()->harbors->length(), 0);
    EXPECT_FALSE(war()->prepare_info->members);
    EXPECT_FALSE(war()->warBattle);
}

TEST(WarModelLocatorTest, ListAppliersReplaceOrKeepTheirMaps) {
    // One row for each list handler. The target is a function and not a stored map, because the
    // handler may replace the map between two looks at it.
    struct Case {
        const char* name;
        void (WarModelLocator::*apply)(const rt::Value&);
        std::function<rt::Ref<HashMap>()> target;
        bool emptyListEmpties;
    };
    // The member list is the odd one out: an empty list empties it, whereas the other four keep
    // what they had.
    const std::vector<Case> table = {
        {"harbors", &WarModelLocator::initHarborDataHandler, [] { return war()->harbors; }, false},
        {"gameList", &WarModelLocator::initGameListHashMap, [] { return war()->gameList; }, false},
        {"game_logs", &WarModelLocator::initGameLogListHashMap, [] { return war()->game_logs; }, false},
        {"targets", &WarModelLocator::initTargetListHashMap, [] { return war()->prepare_info->targets; }, false},
        {"members", &WarModelLocator::initMemberListHashMap, [] { return war()->prepare_info->members; }, true},
    };
    for (const Case& c : table) {
        auto m = model();
        ((*m).*c.apply)(json(R"([{"harbor_id":1},{"harbor_id":2}])"));
        // Holding the old map keeps its address in use, so a new map cannot land there and pass
        // for the old one in the comparison.
        rt::Ref<HashMap> first = c.target();
        ASSERT_TRUE(first) << c.name;
        EXPECT_EQ(first->length(), 2) << c.name;
        ((*m).*c.apply)(json(R"([{"harbor_id":3}])"));
        EXPECT_NE(c.target().get(), first.get()) << c.name << ": a new map";
        EXPECT_EQ(c.target()->length(), 1) << c.name;
        // Both an empty list and a null are applied before the next check, so in a row that keeps
        // its map neither of them may touch it.
        rt::Ref<HashMap> second = c.target();
        ((*m).*c.apply)(json("[]"));
        ((*m).*c.apply)(rt::null);
        if (c.emptyListEmpties) {
            EXPECT_NE(c.target().get(), second.get()) << c.name;
            // After the null the members are still an empty map and not a null one.
            EXPECT_EQ(c.target()->length(), 0) << c.name;
        } else {
            EXPECT_EQ(c.target().get(), second.get()) << c.name << ": kept";
            EXPECT_EQ(c.target()->length(), 1) << c.name;
        }
    }
}

TEST(WarModelLocatorTest, WarHarboursAreDiscoveryHarbours) {
    model()->initHarborDataHandler(
        json(R"([{"harbor_id":7,"region_id":9,"need_supplies":30,"carry_supplies":12,"cooldown":"00:10"}])"));
    // The rows are found by harbor_id as a number, and the supplies and the cooldown are read
    // through the discovery type.
    auto harbor = war()->harbors->getValueByKey(rt::Value(7)).as<game::vo::discover::DiscoverSimpleHarborVO>();
    ASSERT_TRUE(harbor);
    EXPECT_EQ(harbor->region_id, 9u);
    EXPECT_EQ(harbor->need_supplies, 30u);
    EXPECT_EQ(harbor->carry_supplies, 12u);
    EXPECT_EQ(harbor->cooldown.toUtf8(), "00:10");
}

TEST(WarModelLocatorTest, PrepareInfoAppliesOnlyTheKeysItHolds) {
    auto m = model();
    // Puts a target map in place first, so that the reply without targets has something it could
    // wrongly replace.
    m->initTargetListHashMap(json(R"([{"target_id":1}])"));
    auto targets = war()->prepare_info->targets;
    // Holds war_id alone, and as text: it becomes the number 12, while the buff and the members
    // stay null because their keys are absent.
    m->initPrepareInfoHandler(u"war/participate_data", json(R"({"war_id":"12"})"));
    EXPECT_EQ(war()->war_id, 12);
    EXPECT_EQ(war()->prepare_info->targets.get(), targets.get());
    EXPECT_FALSE(war()->prepare_info->buff);
    EXPECT_FALSE(war()->prepare_info->members);

    // The same handler with the keys present. The war id 7.9 is cut to 7, not rounded, and the two
    // empty lists part ways: the members are emptied, the targets kept.
    m->initPrepareInfoHandler(u"war/participate_data", json(R"({"war_id":7.9,"members":[],"wars":{"defence_wars":[{"harbor_id":3}]},
                                       "buff":{"level":2},"games":[{"name":"A_WAR"}],"targets":[]})"));
    EXPECT_EQ(war()->war_id, 7);
    ASSERT_TRUE(war()->prepare_info->members);
    EXPECT_EQ(war()->prepare_info->members->length(), 0) << "an empty member list empties the map";
    ASSERT_TRUE(war()->prepare_info->warParticipateVO);
    ASSERT_TRUE(war()->prepare_info->warParticipateVO->defence_wars);
    EXPECT_EQ(war()->prepare_info->warParticipateVO->defence_wars->length(), 1);
    ASSERT_TRUE(war()->prepare_info->buff);
    EXPECT_EQ(war()->prepare_info->buff->level, 2u);
    EXPECT_EQ(war()->gameList->length(), 1);
    EXPECT_EQ(war()->prepare_info->targets.get(), targets.get()) << "an empty target list keeps the map";
}

// Runs in two parts. Each form of the wars record is read directly and then again through the
// handler, which may refuse it; after that one reply checks the fields of members, targets and
// buff.
TEST(WarModelLocatorTest, PreparationRecordsReadTheirKeys) {
    struct WarsCase {
        const char* name;
        const char* wars;
        std::vector<int> defence;  // empty: a null map
        std::vector<int> attack;
        bool replied = true;  // a reply's wars of this form are read (else refused, one failure, the held kept)
    };
    // Ids are read as whole numbers: "12.0" and 12.7 both give 12, while a missing id and "abc"
    // give 0. A side keyed by index is read in index order, so 15 comes before 16. In the last row
    // the direct read passes over null and 3 and gives 0 and 12, but the handler refuses the whole
    // record.
    const std::vector<WarsCase> wars = {
        {"no attack list, two defences", R"({"attack_wars":[],"defence_wars":[{"harbor_id":5},{"harbor_id":"12.0"}]})",
         {5, 12}, {}},
        {"an empty object", "{}", {}, {}},
        {"an empty map written as a list", "[]", {}, {}},
        {"harbour 0, a missing id, a fraction, an id of no number",
         R"({"attack_wars":[{"harbor_id":0},{},{"region_id":1},{"harbor_id":12.7},{"harbor_id":"abc"}]})", {}, {0, 0, 0, 12, 0}},
        {"a side that is no list", R"({"attack_wars":7,"defence_wars":[{"harbor_id":15}]})", {15}, {}},
        {"sides of a text and an object of other words", R"({"attack_wars":"x","defence_wars":{"a":1}})", {}, {}},
        {"a side keyed by index", R"({"defence_wars":{"1":{"harbor_id":16},"0":{"harbor_id":15}}})", {15, 16}, {}},
        {"an element that is no object", R"({"attack_wars":[{},{"harbor_id":12.9},null,3],"defence_wars":"x"})", {}, {0, 12}, false},
    };
    // A null map gives an empty list of ids, as the loop condition tests the map before its
    // length.
    const auto idsOf = [](const rt::Ref<HashMap>& map) {
        std::vector<int> got;
        for (int i = 0; map && i < map->length(); ++i) got.push_back(map->getValueByIndex(i).as<WarParticipateSimpleVO>()->harbor_id);
        return got;
    };
    // A fatal assertion in here leaves only this lambda, not the test, so the remaining forms are
    // still checked.
    const auto expectWars = [&](const rt::Ref<WarParticipateVO>& vo, const WarsCase& c) {
        ASSERT_TRUE(vo);
        for (const auto& [map, ids] : {std::pair{vo->defence_wars, c.defence}, std::pair{vo->attack_wars, c.attack}}) {
            // A side that yields no element must be null, so an empty map would fail here as well.
            if (ids.empty()) {
                EXPECT_FALSE(map) << "null, not an empty map";
                continue;
            }
            ASSERT_TRUE(map);
            EXPECT_EQ(idsOf(map), ids);
        }
    };
    for (const WarsCase& c : wars) {
        SCOPED_TRACE(c.name);
        expectWars(WarParticipateVO::getInstanceByObject(json(c.wars)), c);
        // A reply's wars, through the handler: read so, with nothing logged, or refused with the held kept.
        model()->initPrepareInfoHandler(u"war/participate", json(R"({"wars":{"defence_wars":[{"harbor_id":99}]}})"));
        // The record just applied, with harbour 99, is the one to be replaced or kept. Holding it
        // also keeps its address from being used again by a new record.
        const auto held = war()->prepare_info->warParticipateVO;
        // Created after the first reply, so it counts only what the form under test makes the
        // handler log.
        testsupport::TraceRecorder trace;
        model()->initPrepareInfoHandler(u"war/participate", json(std::string(R"({"wars":)") + c.wars + "}"));
        if (c.replied) {
            EXPECT_NE(war()->prepare_info->warParticipateVO.get(), held.get());
            expectWars(war()->prepare_info->warParticipateVO, c);
            EXPECT_TRUE(trace.tagged("WarModelLocator").empty());
        } else {
            // A refusal has two signs: the record with harbour 99 stays in place, and exactly one
            // line is logged.
            EXPECT_EQ(war()->prepare_info->warParticipateVO.get(), held.get());
            EXPECT_EQ(trace.tagged("WarModelLocator").size(), 1u);
        }
    }

    auto m = model();
    // Each list mixes complete rows with rows that lack a key, so one reply shows both the values
    // read and what stands in for a missing one.
    m->initPrepareInfoHandler(u"war/participate_data", json(R"({"members":[{"harbor_id":12.0,"role":{"uid":"u1","nickname":"Ana"}},{"role":{"uid":"u2"}},
                                                   {"harbor_id":4}],
                                       "targets":[{"war_id":"8","selected":true,"harbor_id":6},{"war_id":9},{"harbor_id":7}],
                                       "buff":{"level":"3","effect_value":20,"effect_title":"<b>+20</b>"}})"));
    const auto& members = war()->prepare_info->members;
    ASSERT_TRUE(members);
    ASSERT_EQ(members->length(), 3);
    const auto first = members->getValueByKey(rt::Value(rt::String(u"u1"))).as<WarMemberSimpleVO>();
    ASSERT_TRUE(first) << "keyed by the role's uid";
    EXPECT_EQ(first->harbor_id, 12);
    // A member without a harbour gets -1, unlike the targets and the sides of a war, where a
    // missing harbor_id is read as 0.
    EXPECT_EQ(members->getValueByIndex(1).as<WarMemberSimpleVO>()->harbor_id, -1) << "no harbor_id";
    EXPECT_FALSE(members->getValueByIndex(2).as<WarMemberSimpleVO>()->role) << "no role";
    // The war id was sent as the text "8", yet the target is found under the number 8: the key is
    // the converted id.
    const auto target = war()->prepare_info->targets->getValueByKey(rt::Value(8)).as<WarTargetSimpleVO>();
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->selected);
    EXPECT_EQ(target->harbor_id, 6);
    EXPECT_EQ(war()->prepare_info->targets->getValueByKey(rt::Value(9)).as<WarTargetSimpleVO>()->harbor_id, 0);
    const auto noWar = war()->prepare_info->targets->getValueByKey(rt::Value(0)).as<WarTargetSimpleVO>();
    ASSERT_TRUE(noWar) << "a target without its war_id: war 0";
    EXPECT_EQ(noWar->harbor_id, 7);
    const auto& buff = war()->prepare_info->buff;
    EXPECT_EQ(buff->level, 3u);
    EXPECT_EQ(buff->effect_value, 20u);
    EXPECT_EQ(buff->need_gold, 0u) << "no need_gold";
    EXPECT_EQ(buff->effect_title.toUtf8(), "<b>+20</b>") << "shown unchanged";
    EXPECT_TRUE(WarBuffVO::getInstanceByObject(json("{}"))->effect_title.isNull()) << "no text: null";
}

// The array holds the text "1" and the number 7. The text "7" is found there, so the comparison
// goes by value across types; a null or an empty array holds nothing.
TEST(WarModelLocatorTest, CheckHasComparesLoosely) {
    auto m = model();
    EXPECT_FALSE(m->checkHas(u"7", nullptr));
    EXPECT_FALSE(m->checkHas(u"7", rt::make<rt::Array>()));
    EXPECT_TRUE(m->checkHas(u"7", rt::make<rt::Array>(std::initializer_list<rt::Value>{u"1", 7})));
    EXPECT_FALSE(m->checkHas(u"8", rt::make<rt::Array>(std::initializer_list<rt::Value>{u"1", 7})));
}

rt::Ref<WarBattleStatusVO> status(const char16_t* user) {
    auto s = rt::make<WarBattleStatusVO>();
    s->user_id = user;
    return s;
}

// Builds one attack. The target and the counterpart are set only if a user is named, so a test can
// leave the player in just one of the three places.
rt::Value attack(const char16_t* battle, const char16_t* user, const char16_t* target = nullptr,
                 const char16_t* back = nullptr) {
    auto a = rt::make<WarBattleAttackVO>();
    a->battle_id = battle;
    a->user_id = user;
    if (target) a->target = status(target);
    if (back) a->back = status(back);
    return rt::Value(a);
}

// Packs the attacks into a round in the order given, on which the expected order of the battle ids
// depends.
rt::Value round(std::initializer_list<rt::Value> attacks) {
    auto r = rt::make<WarBattleRoundVO>();
    r->attacks = rt::make<HashMap>();
    for (const rt::Value& a : attacks) r->attacks->add(a);
    return rt::Value(r);
}

// A player belongs to a battle as the attacker, as the target or in the back status. For u1 the
// attacks give b2 as target, b1 as attacker, b2 once more, which is dropped, and b3 through back.
// In b4 the player does not appear, so the answer is b2,b1,b3.
TEST(WarModelLocatorTest, BattlesOfAPlayerOncePerBattleInOrderOfFirstAppearance) {
    auto m = model();
    EXPECT_FALSE(m->getBattleByUser(u"u1")) << "no battle data";
    war()->warBattle = rt::make<WarBattleVO>();
    war()->warBattle->battles = rt::make<HashMap>();
    // Without battle data, or with an empty list of rounds, the answer is null and not an empty
    // array.
    EXPECT_FALSE(m->getBattleByUser(u"u1")) << "no rounds";

    // This round never gets its attacks map, and the next element is a plain object and no round.
    // The search has to pass over both and still reach the rounds behind them.
    auto emptyRound = rt::make<WarBattleRoundVO>();
    war()->warBattle->battles->add(rt::Value(emptyRound));
    war()->warBattle->battles->add(json(R"({"not":"a round"})"));
    war()->warBattle->battles->add(round({attack(u"b2", u"u9", u"u1"), attack(u"b1", u"u1"), attack(u"b2", u"u8", u"u1")}));
    war()->warBattle->battles->add(round({attack(u"b3", u"u7", nullptr, u"u1"), attack(u"b4", u"u7", u"u6")}));

    auto ids = m->getBattleByUser(u"u1");
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->join(u","), u"b2,b1,b3");
    // With rounds to search but no match the answer is an empty array, so a caller can tell "not
    // in any battle" from "nothing to search".
    auto none = m->getBattleByUser(u"nobody");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->length(), 0u);
}

}  // namespace
