/*
 * Checks how a world game reply becomes a record: which nested lists and parts come out, in what
 * order, and how a missing key differs from an empty one. A JSON text is parsed by the support
 * helper and handed to WorldGameVO::getInstanceByObject, then the tests read rows back from the
 * ranks and stages maps by index or by key. The maps hold generic values, so a row is cast to its
 * record type before its fields are compared. The tests share no state, as they build their own
 * records.
 */
#include "game/vo/main/WorldGameVO.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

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

// The two lists differ when their key is missing: ranks stays null, while stages is still an empty
// map, even if the reply gives a text for it. A null me counts as none. A missing buy_gold is NaN
// and a given 0 stays 0, so the two can be told apart.
TEST(WorldGameVOTest, OptionalPartsByTheirKeys) {
    struct Case {
        const char* reply;
        bool ranks;
        int rankRows;
        bool me;
        int stages;
        bool buyGoldNaN;
    };
    // In the third row three of the five ranks have no members and still count, so rankRows is 5:
    // rows without data are neither dropped nor merged into one.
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

// A world game's ranks and stages are lists nested in rows read as written: each form a server
// writes a list in gives the rows of its array, in index order.
TEST(WorldGameVOTest, TheRanksAndStagesAreReadAsAServerWritesThem) {
    struct Form {
        const char* name;
        const char* list;  // of rows {"n": 1} ...; "n" becomes each place's own field
        const char* rows;
    };
    const Form forms[] = {
        {"an array", R"([{"n":1},{"n":2}])", "1 2"},
        {"keyed in order", R"({"0":{"n":1},"1":{"n":2}})", "1 2"},
        {"keyed reversed", R"({"1":{"n":2},"0":{"n":1}})", "1 2"},
        {"keyed with gaps", R"({"0":{"n":1},"7":{"n":3},"2":{"n":2}})", "1 2 3"},
        {"{}", "{}", ""},
        {"[]", "[]", ""},
    };
    struct Place {
        const char* key;
        const char* field;
        std::function<std::string(const WorldGameVO&)> rows;
    };
    // A null map and an empty one both join to an empty string, so the "{}" and "[]" forms pass
    // with either. Rows {1, 2} give "1 2", with the blank put before every number but the first.
    const auto joined = [](const game::utils::HashMap* map, auto number) {
        std::string out;
        for (int i = 0; map && i < map->length(); ++i) out += (i ? " " : "") + std::to_string(number(map->getValueByIndex(i)));
        return out;
    };
    const Place places[] = {
        {"ranks", "quantity",
         [&](const WorldGameVO& vo) {
             return joined(vo.ranks.get(), [](const rt::Value& v) { return v.as<WorldGameRankVO>()->quantity; });
         }},
        {"stages", "stage",
         [&](const WorldGameVO& vo) {
             return joined(vo.stages.get(), [](const rt::Value& v) { return v.as<BossStageSimpleVO>()->stage; });
         }},
    };
    for (const Place& place : places) {
        for (const Form& form : forms) {
            SCOPED_TRACE(std::string(place.key) + ", " + form.name);
            std::string list = form.list;
            // The search includes the quotes, so the loop ends: neither "quantity" nor "stage" in
            // quotes contains the quoted n again. For stages, [{"n":1}] becomes [{"stage":1}].
            for (std::size_t at; (at = list.find("\"n\"")) != std::string::npos;) list.replace(at, 3, std::string("\"") + place.field + "\"");
            const auto vo = WorldGameVO::getInstanceByObject(json("{\"game_id\":1,\"" + std::string(place.key) + "\":" + list + "}"));
            EXPECT_EQ(place.rows(*vo), form.rows);
        }
    }
}

}  // namespace
