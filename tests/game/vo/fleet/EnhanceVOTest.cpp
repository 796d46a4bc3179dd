// A ship's enhancement state and its options: what a reply block becomes, with the blocks of
// wrong shapes the server may send.
#include <gtest/gtest.h>

#include <string>

#include "game/utils/HashMap.h"
#include "game/vo/fleet/EnhanceRapidVO.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "game/vo/fleet/EnhanceVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::vo::fleet::EnhanceSimpleVO;
using game::vo::fleet::EnhanceVO;
using testsupport::json;

// Feeds reply blocks to the enhancement state and checks its rapid offer, its two option maps and
// its derived figures. The helper here writes a map as text in index order, such as "3:-2,7:0" for
// id and golds, so that a whole map can be compared at once; a null map and an entry of another
// class get marks of their own. The last test goes one level up and has a ship build the state
// from its own reply, which needs a static ship table in place.
std::string optionsOf(const rt::Ref<game::utils::HashMap>& map) {
    if (!map) return "null";
    std::string out;
    for (int i = 0; i < map->length(); ++i) {
        auto o = map->getValueByIndex(i).as<EnhanceSimpleVO>();
        out += (i ? "," : "") + (o ? std::to_string(o->enhance_id) + ":" + std::to_string(o->golds) : std::string("?"));
    }
    return out;
}

// The raw experience figure is divided by 10000, so 12345 reads as 1.2345, and the efficiency gets
// a percent sign with 0 for a missing value. Golds may be negative. List entries that are no
// objects are not dropped: null and 3 each become an option with id 0 and golds 0. Even a null
// block gives a state object, so callers need to check only the rapid offer for null.
TEST(EnhanceVOTest, ABlockBecomesItsStateRapidOfferAndOptions) {
    const struct {
        const char* block;
        bool rapid;
        const char* enhances;
        const char* advances;
        double expPreSecond;
        const char* efficiency;
    } rows[] = {
        {R"({"time_left": 30, "efficiency": 150, "exp_pre_second": 10000, "rapid": {"coins": 5, "need_time": 60},
            "enhances": [{"enhance_id": 3, "golds": -2}, {"enhance_id": 7}], "advances": [{"enhance_id": 11, "golds": 9}]})",
         true, "3:-2,7:0", "11:9", 1, "150%"},
        {R"({"exp_pre_second": 12345})", false, "", "", 1.2345, "0%"},
        {R"({"exp_pre_second": 0, "efficiency": 85})", false, "", "", 0, "85%"},
        // Wrong shapes: no offer, no options, numbers from text, nothing from the rest.
        {R"({"rapid": null, "enhances": {"a": 1}, "advances": 4, "efficiency": "40"})", false, "", "", 0, "40%"},
        {R"({"rapid": "fast", "enhances": [null, 3], "exp_pre_second": "abc"})", false, "0:0,0:0", "", 0, "0%"},
        {"[]", false, "", "", 0, "0%"},
        {"null", false, "", "", 0, "0%"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.block);
        auto vo = EnhanceVO::getInstanceByObject(json(r.block));
        ASSERT_TRUE(vo);
        EXPECT_EQ(static_cast<bool>(vo->rapid), r.rapid);
        EXPECT_EQ(optionsOf(vo->enhances), r.enhances);
        EXPECT_EQ(optionsOf(vo->advances), r.advances);
        EXPECT_DOUBLE_EQ(vo->expPreSecond(), r.expPreSecond);
        EXPECT_EQ(vo->efficiencyString().toUtf8(), r.efficiency);
    }
    // Reads the first row again for the fields the table has no columns for.
    auto full = EnhanceVO::getInstanceByObject(json(rows[0].block));
    EXPECT_EQ(full->time_left, 30u);
    EXPECT_EQ(full->rapid->coins, 5u);
    EXPECT_EQ(full->rapid->need_time, 60u);
}

// An empty block and a directly made object both start with maps of their own, so an option added
// to one state or one map cannot turn up in another.
TEST(EnhanceVOTest, EveryStateHasMapsOfItsOwn) {
    auto a = EnhanceVO::getInstanceByObject(json("{}"));
    auto b = rt::make<EnhanceVO>();
    ASSERT_TRUE(a->enhances && a->advances && b->enhances);
    EXPECT_NE(a->enhances.get(), a->advances.get());
    EXPECT_NE(a->enhances.get(), b->enhances.get());
}

// A duplicate id does not replace the earlier entry in the list, so the length is 2, while a
// lookup by 4 gives the second one with golds 2. Code that walks by index therefore sees options
// that a lookup by key does not.
TEST(EnhanceVOTest, TwoOptionsOfOneIdAreBothListedAndTheKeyNamesTheLast) {
    auto vo = EnhanceVO::getInstanceByObject(json(R"({"enhances": [{"enhance_id": 4, "golds": 1}, {"enhance_id": 4, "golds": 2}]})"));
    EXPECT_EQ(optionsOf(vo->enhances), "4:1,4:2");
    auto keyed = vo->enhances->getValueByKey(rt::Value(4u)).as<EnhanceSimpleVO>();
    ASSERT_TRUE(keyed);
    EXPECT_EQ(keyed->golds, 2);
}

// The requirement may be a number, a text, an object or null and is stored unconverted.
TEST(EnhanceVOTest, AnOptionKeepsTheVipRequirementAsGiven) {
    for (const char* vip : {"3", R"("vip 3")", R"({"level": 3})", "null"}) {
        auto o = EnhanceSimpleVO::getInstanceByObject(json(std::string(R"({"enhance_id": 2, "require_vip": )") + vip + "}"));
        // Compares the JSON texts, which works alike for all four shapes and looks at the content
        // of an object.
        EXPECT_EQ(rt::JSON::stringifyUtf8(o->require_vip), rt::JSON::stringifyUtf8(json(vip))) << vip;
        EXPECT_EQ(rt::toUint32(o->hashMapKey()), 2u);
    }
}

class EnhanceShipTest : public ::testing::Test {
protected:
    // Ships look up a static ship table. An empty one is enough here, because the tests read only
    // what comes from the reply.
    void SetUp() override { testsupport::JsonResource::install()->json[u"ShipsStaticData"] = json("[]"); }
};

// The same text is read twice to show that each ship gets a state object of its own with equal
// contents. Where a bare state turns bad input into an empty object, a ship leaves shipEnhance
// null when the "enhance" key is missing or holds a number, and a "shipEnhance" key in the reply
// is not read.
TEST_F(EnhanceShipTest, AShipTakesItsStateFromTheEnhanceKey) {
    const char* reply = R"({"role_ship_id": "s1", "enhance": {"time_left": 5, "enhances": [{"enhance_id": 3, "coins": 25000}]}})";
    auto first = game::vo::shipyard::ShipSimpleVO::getInstanceByObject(json(reply));
    auto second = game::vo::shipyard::ShipSimpleVO::getInstanceByObject(json(reply));
    ASSERT_TRUE(first->shipEnhance && second->shipEnhance);
    EXPECT_NE(first->shipEnhance.get(), second->shipEnhance.get());
    EXPECT_EQ(first->shipEnhance->time_left, 5u);
    EXPECT_EQ(optionsOf(first->shipEnhance->enhances), optionsOf(second->shipEnhance->enhances));
    EXPECT_EQ(second->shipEnhance->enhances->getValueByKey(rt::Value(3u)).as<EnhanceSimpleVO>()->coins, 25000u);
    for (const char* other : {R"({"role_ship_id": "s1"})", R"({"role_ship_id": "s1", "enhance": 3})",
                              R"({"role_ship_id": "s1", "shipEnhance": {"time_left": 5}})"})
        EXPECT_FALSE(game::vo::shipyard::ShipSimpleVO::getInstanceByObject(json(other))->shipEnhance) << other;
}

}  // namespace
