#include "game/vo/main/WorldGameVO.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/utils/HashMap.h"
#include "game/vo/boss/BossStageSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameRankVO.h"
#include "game/vo/main/WorldGameRoleSimpleVO.h"
#include "support/Json.h"

namespace {

using game::vo::boss::BossStageSimpleVO;
using game::vo::main::WorldGameRankVO;
using game::vo::main::WorldGameVO;
using testsupport::json;

TEST(WorldGameVOTest, StagesAreTypedStageRecordsInReplyOrder) {
    auto vo = WorldGameVO::getInstanceByObject(json(R"({"game_id":3,"stage":2,"stages":[
        {"stage":1,"is_allow_take":true,"title":"one","buff_title":"b","reward_title":"r"},
        {"stage":2,"title":"two"}]})"));
    ASSERT_EQ(vo->stages->length(), 2);
    auto first = vo->stages->getValueByIndex(0).as<BossStageSimpleVO>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->stage, 1u);
    EXPECT_TRUE(first->is_allow_take);
    EXPECT_EQ(first->title.toUtf8(), "one");
    EXPECT_EQ(first->buff_title.toUtf8(), "b");
    EXPECT_EQ(first->reward_title.toUtf8(), "r");
    auto second = vo->stages->getValueByKey(rt::Value(2)).as<BossStageSimpleVO>();  // keyed by stage
    ASSERT_TRUE(second);
    EXPECT_EQ(second->title.toUtf8(), "two");
}

TEST(WorldGameVOTest, OptionalPartsByTheirKeys) {
    struct Case {
        const char* reply;
        bool ranks;
        int rankRows;
        bool me;
        int stages;
        bool buyGoldNaN;
    };
    const Case cases[] = {
        {R"({"game_id":1})", false, 0, false, 0, true},
        {R"({"game_id":1,"ranks":[],"stages":[],"buy_gold":0})", true, 0, false, 0, false},
        {R"({"game_id":1,"ranks":[{"quantity":5},{"quantity":4},{},{},{}],"me":{"rank":2}})", true, 5, true, 0, true},
        {R"({"game_id":1,"me":null,"stages":"not a list"})", false, 0, false, 0, true},
    };
    for (const Case& c : cases) {
        auto vo = WorldGameVO::getInstanceByObject(json(c.reply));
        EXPECT_EQ(!!vo->ranks, c.ranks) << c.reply;
        if (vo->ranks) { EXPECT_EQ(vo->ranks->length(), c.rankRows) << c.reply; }
        EXPECT_EQ(!!vo->me, c.me) << c.reply;
        ASSERT_TRUE(vo->stages) << c.reply;
        EXPECT_EQ(vo->stages->length(), c.stages) << c.reply;
        EXPECT_EQ(std::isnan(vo->buy_gold), c.buyGoldNaN) << c.reply;
    }
    auto ranked = WorldGameVO::getInstanceByObject(json(cases[2].reply));
    EXPECT_EQ(ranked->ranks->getValueByIndex(0).as<WorldGameRankVO>()->quantity, 5u);  // the rows keep their order
    EXPECT_EQ(ranked->ranks->getValueByIndex(1).as<WorldGameRankVO>()->quantity, 4u);
}

}  // namespace
