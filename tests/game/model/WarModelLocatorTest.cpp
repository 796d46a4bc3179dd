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
#include "game/vo/war/WarParticipateVO.h"
#include "game/vo/war/WarPrepareInfoVO.h"
#include "game/vo/war/WarVO.h"
#include "rt/Array.h"
#include "rt/Error.h"
#include "support/Json.h"

namespace {

using game::model::WarModelLocator;
using game::utils::HashMap;
using namespace game::vo::war;

using testsupport::json;
rt::Ref<WarModelLocator> model() { return WarModelLocator::getInstance(); }
rt::Ref<WarVO> war() { return model()->warVO; }

TEST(WarModelLocatorTest, IsOneGuardedInstanceWithAnEmptyWar) {
    EXPECT_EQ(model().get(), WarModelLocator::getInstance().get());
    EXPECT_EQ(war()->war_id, 0);
    EXPECT_EQ(war()->harbors->length(), 0);
    EXPECT_FALSE(war()->prepare_info->members);
    EXPECT_FALSE(war()->warBattle);
}

TEST(WarModelLocatorTest, ListAppliersReplaceOrKeepTheirMaps) {
    struct Case {
        const char* name;
        void (WarModelLocator::*apply)(const rt::Value&);
        std::function<rt::Ref<HashMap>()> target;
        bool emptyListEmpties;
    };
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
        rt::Ref<HashMap> first = c.target();
        ASSERT_TRUE(first) << c.name;
        EXPECT_EQ(first->length(), 2) << c.name;
        ((*m).*c.apply)(json(R"([{"harbor_id":3}])"));
        EXPECT_NE(c.target().get(), first.get()) << c.name << ": a new map";
        EXPECT_EQ(c.target()->length(), 1) << c.name;
        rt::Ref<HashMap> second = c.target();
        ((*m).*c.apply)(json("[]"));
        ((*m).*c.apply)(rt::null);
        if (c.emptyListEmpties) {
            EXPECT_NE(c.target().get(), second.get()) << c.name;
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
    auto harbor = war()->harbors->getValueByKey(rt::Value(7)).as<game::vo::discover::DiscoverSimpleHarborVO>();
    ASSERT_TRUE(harbor);
    EXPECT_EQ(harbor->region_id, 9u);
    EXPECT_EQ(harbor->need_supplies, 30u);
    EXPECT_EQ(harbor->carry_supplies, 12u);
    EXPECT_EQ(harbor->cooldown.toUtf8(), "00:10");
}

TEST(WarModelLocatorTest, PrepareInfoAppliesOnlyTheKeysItHolds) {
    auto m = model();
    m->initTargetListHashMap(json(R"([{"target_id":1}])"));
    auto targets = war()->prepare_info->targets;
    m->initPrepareInfoHandler(json(R"({"war_id":"12"})"));
    EXPECT_EQ(war()->war_id, 12);
    EXPECT_EQ(war()->prepare_info->targets.get(), targets.get());
    EXPECT_FALSE(war()->prepare_info->buff);
    EXPECT_FALSE(war()->prepare_info->members);

    m->initPrepareInfoHandler(json(R"({"war_id":7.9,"members":[],"wars":{"war_id":3},"buff":{"level":2},
                                       "games":[{"id":1}],"targets":[]})"));
    EXPECT_EQ(war()->war_id, 7);
    ASSERT_TRUE(war()->prepare_info->members);
    EXPECT_EQ(war()->prepare_info->members->length(), 0) << "an empty member list empties the map";
    ASSERT_TRUE(war()->prepare_info->warParticipateVO);
    EXPECT_EQ(war()->prepare_info->warParticipateVO->war_id, 3);
    ASSERT_TRUE(war()->prepare_info->buff);
    EXPECT_EQ(war()->prepare_info->buff->level, 2u);
    EXPECT_EQ(war()->gameList->length(), 1);
    EXPECT_EQ(war()->prepare_info->targets.get(), targets.get()) << "an empty target list keeps the map";
}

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

rt::Value attack(const char16_t* battle, const char16_t* user, const char16_t* target = nullptr,
                 const char16_t* back = nullptr) {
    auto a = rt::make<WarBattleAttackVO>();
    a->battle_id = battle;
    a->user_id = user;
    if (target) a->target = status(target);
    if (back) a->back = status(back);
    return rt::Value(a);
}

rt::Value round(std::initializer_list<rt::Value> attacks) {
    auto r = rt::make<WarBattleRoundVO>();
    r->attacks = rt::make<HashMap>();
    for (const rt::Value& a : attacks) r->attacks->add(a);
    return rt::Value(r);
}

TEST(WarModelLocatorTest, BattlesOfAPlayerOncePerBattleInOrderOfFirstAppearance) {
    auto m = model();
    EXPECT_FALSE(m->getBattleByUser(u"u1")) << "no battle data";
    war()->warBattle = rt::make<WarBattleVO>();
    war()->warBattle->battles = rt::make<HashMap>();
    EXPECT_FALSE(m->getBattleByUser(u"u1")) << "no rounds";

    auto emptyRound = rt::make<WarBattleRoundVO>();
    war()->warBattle->battles->add(rt::Value(emptyRound));
    war()->warBattle->battles->add(json(R"({"not":"a round"})"));
    war()->warBattle->battles->add(round({attack(u"b2", u"u9", u"u1"), attack(u"b1", u"u1"), attack(u"b2", u"u8", u"u1")}));
    war()->warBattle->battles->add(round({attack(u"b3", u"u7", nullptr, u"u1"), attack(u"b4", u"u7", u"u6")}));

    auto ids = m->getBattleByUser(u"u1");
    ASSERT_TRUE(ids);
    EXPECT_EQ(ids->join(u","), u"b2,b1,b3");
    auto none = m->getBattleByUser(u"nobody");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->length(), 0u);
}

}  // namespace
