// The copy by name every value object's factory starts with: which members of a row reach the
// object (declared and writable ones, not the skipped ones) and which are left at their defaults.
#include <gtest/gtest.h>

#include <initializer_list>

#include "game/vo/VOUtil.h"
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
