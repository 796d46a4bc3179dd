// The copy by name every value object's factory starts with: which members of a row reach the
// object (declared and writable ones, not the skipped ones) and which are left at their defaults.
#include <gtest/gtest.h>

#include <initializer_list>

#include "game/vo/VOUtil.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "support/Json.h"

using game::vo::VOUtil;
using game::vo::shipyard::ShipSpaceVO;
using testsupport::json;

TEST(VOUtilTest, CopyRowTakesDeclaredWritableMembersThatAreNotSkipped) {
    struct Row {
        const char* name;
        const char* row;
        std::initializer_list<const char16_t*> skip;
        std::uint32_t spaceId, coins, golds, vip;
        const char16_t* category;
    } rows[] = {
        {"every member", R"({"space_id": 4, "category": "CARGO", "coins": 3, "golds": 2, "vip": 1})", {}, 4, 3, 2, 1,
         u"CARGO"},
        {"skipped members keep their defaults",
         R"({"space_id": 4, "category": "CARGO", "coins": 3, "golds": 2, "vip": 1})", {u"coins", u"category"}, 4, 0, 2,
         1, u""},
        {"a skipped name the row does not hold", R"({"space_id": 4, "vip": 1})", {u"golds", u"nothing"}, 4, 0, 0, 1, u""},
        {"a skipped name the class does not declare", R"({"space_id": 4, "extra": 7})", {u"extra"}, 4, 0, 0, 0, u""},
        {"read-only and undeclared members are left out",
         R"({"sort_category_id": 9, "hashMapKey": 5, "unknown": 1, "golds": 6})", {}, 0, 0, 6, 0, u""},
        {"the last skip name counts as much as the first",
         R"({"space_id": 4, "coins": 3, "golds": 2, "vip": 1})", {u"space_id", u"coins", u"golds", u"vip"}, 0, 0, 0, 0,
         u""},
        {"not an object", "[1, 2]", {}, 0, 0, 0, 0, u""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto vo = rt::make<ShipSpaceVO>();
        VOUtil::copyRow(*vo, json(r.row), r.skip);
        EXPECT_EQ(vo->space_id, r.spaceId);
        EXPECT_EQ(vo->coins, r.coins);
        EXPECT_EQ(vo->golds, r.golds);
        EXPECT_EQ(vo->vip, r.vip);
        EXPECT_EQ(vo->category, rt::String(r.category));
    }
}

// Rows copied one after another, as a table's rows are: each row's members reach its own object
// whatever the row before it held, in whatever order, and whichever class was copied between.
TEST(VOUtilTest, CopyRowOfConsecutiveRowsTakesEachRowsOwnNames) {
    using game::vo::shipyard::ShipBaseVO;
    const rt::Value table = json(R"([
        {"space_id": 1, "coins": 10, "golds": 100, "vip": 1},
        {"space_id": 2, "coins": 20, "golds": 200, "vip": 2},
        {"golds": 300, "space_id": 3, "vip": 3, "coins": 30},
        {"space_id": 4, "extra": 40, "golds": 400},
        {"space_id": 5, "coins": 50},
        {"space_id": 6, "coins": 60, "golds": 600, "vip": 6, "category": "SALE"},
        {"sailors": 7, "coins": 70, "golds": 700},
        {"space_id": 8, "coins": 80, "golds": 800, "vip": 8}
    ])");
    struct Expected {
        bool base;  // copied into a ShipBaseVO (its sailors) instead of a cabin
        std::uint32_t spaceId, coins, golds, vip;
        const char16_t* category;
    } expected[] = {
        {false, 1, 0, 100, 1, u""}, {false, 2, 0, 200, 2, u""}, {false, 3, 0, 300, 3, u""},
        {false, 4, 0, 400, 0, u""}, {false, 5, 0, 0, 0, u""},   {false, 6, 0, 600, 6, u"SALE"},
        {true, 7, 0, 0, 0, u""},    {false, 8, 0, 800, 8, u""},
    };
    const auto& rows = table.as<rt::Array>()->items();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const Expected& e = expected[i];
        if (e.base) {
            auto vo = rt::make<ShipBaseVO>();
            VOUtil::copyRow(*vo, rows[i]);
            EXPECT_EQ(vo->sailors, e.spaceId);
            continue;
        }
        auto vo = rt::make<ShipSpaceVO>();
        VOUtil::copyRow(*vo, rows[i], {u"coins"});  // one skip list for the whole table
        EXPECT_EQ(vo->space_id, e.spaceId);
        EXPECT_EQ(vo->coins, e.coins);
        EXPECT_EQ(vo->golds, e.golds);
        EXPECT_EQ(vo->vip, e.vip);
        EXPECT_EQ(vo->category, rt::String(e.category));
    }
    // The same table again without the skip list: coins now arrive.
    for (std::size_t i = 0; i < 3; ++i) {
        auto vo = rt::make<ShipSpaceVO>();
        VOUtil::copyRow(*vo, rows[i]);
        EXPECT_EQ(vo->coins, 10u * (i + 1));
    }
}
