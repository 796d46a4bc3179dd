/*
 * Checks the shared builder that turns a JSON list into a map of value objects. The tests pass
 * literal JSON to ModelLists::build and read the map back by index or by key. They cover its two
 * policies, for a missing list and for a null element, as well as the order of the rows and
 * repeated keys.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/ModelLists.h"
#include "game/vo/main/WorldGameRoleSimpleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "FakeShipSource.h"
#include "support/Json.h"
#include "support/SingletonChecks.h"

using game::model::ModelLists;
using game::vo::main::WorldGameRoleSimpleVO;
using game::vo::main::WorldGameVO;

namespace {

using testsupport::json;

TEST(ModelListsTest, MissingListsAndNullValueObjectsFollowEachBuildersPolicy) {
    using M = ModelLists::Missing;
    using N = ModelLists::NullVO;
    // The length counts only for rows that give a map; where isNull is set, its 0 is a filler that
    // is not compared.
    struct Case { const char* list; M missing; N nullVO; int length; bool isNull; };
    // The last two rows differ in the null policy alone: of three elements with a null in the
    // middle, Append keeps a place for it and gives 3, while Skip gives 2.
    const std::vector<Case> cases = {
        {"null", M::Null, N::Append, 0, true},          // getAssistentTaskHashMap
        {"null", M::Empty, N::Append, 0, false},        // getAssistentRedeemHashMap, required lists
        {"{\"a\":1}", M::Null, N::Append, 0, true},     // not a list counts as missing
        {"[]", M::Empty, N::Append, 0, false},          // getWorShipHashMap, getEffects
        {"[{},null,{}]", M::Empty, N::Append, 3, false},  // FleetModelLocator.getShowList
        {"[{},null,{}]", M::Empty, N::Skip, 2, false},    // CorpsModelLocator.getFortsList
    };
    for (const auto& c : cases) {
        auto map = ModelLists::build<WorldGameRoleSimpleVO>(json(c.list), c.missing, c.nullVO);
        EXPECT_EQ(!map, c.isNull) << c.list;
        if (map) {
            EXPECT_EQ(map->length(), c.length) << c.list;
        }
    }
}

// A list as a server writes it: an array, or an object keyed by index (in any order, with gaps)
// gives the rows in index order; {} and [] an empty list (not a missing one).
TEST(ModelListsTest, AListIsReadAsWritten) {
    struct Case { const char* what; const char* list; const char* keys; };
    // The index keys decide the order and their gaps are closed: the keys 7, 0 and 3 are read as
    // 0, 3, 7, which gives the game ids 4, 5, 6 at the places 0, 1, 2.
    const std::vector<Case> cases = {
        {"an array", R"([{"game_id":4},{"game_id":5},{"game_id":6}])", "4,5,6"},
        {"keyed in order", R"({"0":{"game_id":4},"1":{"game_id":5},"2":{"game_id":6}})", "4,5,6"},
        {"keyed reversed", R"({"2":{"game_id":6},"1":{"game_id":5},"0":{"game_id":4}})", "4,5,6"},
        {"keyed with gaps", R"({"7":{"game_id":6},"0":{"game_id":4},"3":{"game_id":5}})", "4,5,6"},
        {"{}", "{}", ""},
        {"[]", "[]", ""},
    };
    for (const auto& c : cases) {
        // Under Missing::Null a missing list would give no map, so getting one for {} proves that
        // it was read as an empty list.
        auto map = ModelLists::build<WorldGameVO>(json(c.list), ModelLists::Missing::Null);
        ASSERT_TRUE(map) << c.what;
        std::string keys;
        for (int i = 0; i < map->length(); ++i)
            keys += (i ? "," : "") + std::to_string(map->getValueByIndex(i).as<WorldGameVO>()->game_id);
        EXPECT_EQ(keys, c.keys) << c.what;
    }
}

// The rows 4, 5, 4 all stay, so the length is 3. Key 4 leads to the later row with level 2, while
// the earlier one with level 1 can still be reached at index 0.
TEST(ModelListsTest, DuplicateKeysStayInOrderAndTheKeyFindsTheLater) {
    auto map = ModelLists::build<WorldGameVO>(json(R"([{"game_id":4,"level":1},{"game_id":5},{"game_id":4,"level":2}])"));
    ASSERT_EQ(map->length(), 3);
    EXPECT_EQ(map->getValueByKey(rt::Value(4)).as<WorldGameVO>()->level, 2u);
    EXPECT_EQ(map->getValueByIndex(0).as<WorldGameVO>()->level, 1u);
}

}  // namespace
