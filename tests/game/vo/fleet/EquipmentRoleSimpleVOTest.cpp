// An owned equipment item from its reply row: its effects as effect objects ordered by `add` as
// text, its kind's fields and base effects from the static item (or its own effects when the
// static item has none), both lists its own; the sort keys the equipment lists use.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/common/StaticData.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/DynObject.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/EquipmentEffectVO.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "rt/Array.h"
#include "support/JsonResource.h"
#include "support/Json.h"
#include "support/UiFixture.h"

using game::vo::fleet::EquipmentEffectVO;
using game::vo::fleet::EquipmentRoleSimpleVO;

namespace {

// Builds owned equipment from reply rows against a small static table of three items and checks
// which side each field comes from. The static data is loaded once per test in the set-up, and
// getInstanceByObject then looks up the row's item_id there. Item 1 has effects, item 2 an empty
// list and item 3 no list, while ids such as 9 and 77 have no definition. Sorting is covered as
// well: one key reads the ship selected in the main model, so that test sets the selection first.
class EquipmentRoleSimpleVOTest : public UiFixture {
protected:
    // The resource with the item table must be installed before initStaticData() runs, as the
    // definitions are read from it.
    void SetUp() override {
        UiFixture::SetUp();
        web();
        auto res = testsupport::JsonResource::install();
        res->json[u"ItemStaticData"] = testsupport::json(R"({"equipments": [
            {"item_id": 1, "title": "Gun", "place": "WEAPON", "introduction": "Iron.", "source": "Shop",
             "effects": [{"effect": "EFFECT_SAILOR_ADD", "add": 2}, {"effect": "EFFECT_ATTACK_ADD", "add": 10}]},
            {"item_id": 2, "title": "Plain", "effects": []},
            {"item_id": 3, "title": "Helm", "place": "HEAD", "place_title": "Head", "rare": 4, "require_ship_level": 20,
             "exchange_require_score": 70, "exchange_require_points": 5, "amount": 9, "spirit": 6, "source": "Forge",
             "introduction": "Steel."}]})");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
    }
    // Writes the add values in list order, such as "2,10". An add that could not be read as a
    // number shows as "NaN".
    static std::string adds(const rt::Ref<rt::Array>& list) {
        std::string s;
        for (const rt::Value& v : list->items())
            s += (s.empty() ? "" : ",") + rt::numberToString(v.as<EquipmentEffectVO>()->add).toUtf8();
        return s;
    }
};

// The order is falling order as text: 8.5, 50 and 120 compare by their first characters 8, 5 and
// 1, and 9 goes before 10 for the same reason. Entries that are no objects are dropped, while an
// object with an unreadable add stays as NaN. Base effects come from the definition; with no
// definition, or one with an empty list, they repeat the row's own effects, as the 3 for item 2
// shows.
TEST_F(EquipmentRoleSimpleVOTest, EffectsAndBaseEffectsByRow) {
    struct Row {
        const char* row;
        const char *effects, *base;
    } rows[] = {
        {R"({"item_id": 1, "role_item_id": "a", "effects": [{"effect": "EFFECT_ATTACK_ADD", "add": 14}, 5]})", "14", "2,10"},
        {R"({"item_id": 1, "role_item_id": "b"})", "", "2,10"},
        {R"({"item_id": 2, "role_item_id": "e"})", "", ""},
        {R"({"item_id": 9, "effects": [{"add": 120}, {"add": 50}, {"add": 8.5}]})", "8.5,50,120", "8.5,50,120"},
        {R"({"item_id": 9, "effects": [{"add": 10}, {"add": 9}]})", "9,10", "9,10"},
        {R"({"item_id": 1, "effects": {"add": 3}})", "", "2,10"},
        {R"({"item_id": "x", "level": "high", "effects": [null, "a", {"add": "z"}]})", "NaN", "NaN"},
        {R"({"item_id": 2, "effects": [{"effect": "EFFECT_DEFENCE_ADD", "add": 3}]})", "3", "3"},
        {R"({"item_id": 9})", "", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        auto vo = EquipmentRoleSimpleVO::getInstanceByObject(testsupport::json(r.row));
        // Both lists exist even when there is nothing to put in them, so callers can walk them
        // without a null check.
        ASSERT_TRUE(vo->effects && vo->baseEffects);
        EXPECT_EQ(adds(vo->effects), r.effects);
        EXPECT_EQ(adds(vo->baseEffects), r.base);
    }
    auto vo = EquipmentRoleSimpleVO::getInstanceByObject(testsupport::json(R"({"item_id": 1, "role_item_id": "c"})"));
    EXPECT_EQ(vo->title, u"Gun");
    EXPECT_EQ(vo->source, u"Shop");
    EXPECT_EQ(vo->place, u"WEAPON");
    // Turns both lists round in place. Were the base list shared with the definition, the check
    // below would read "10,2" instead of "2,10".
    std::reverse(vo->effects->items().begin(), vo->effects->items().end());
    std::reverse(vo->baseEffects->items().begin(), vo->baseEffects->items().end());
    auto basic = game::common::StaticData::getInstance()->equipmentsStaticData()->getValueByKey(rt::Value(1)).as<EquipmentRoleSimpleVO>();
    EXPECT_EQ(adds(basic->effects), "2,10") << "reordering an item's lists leaves the static item's alone";
}

// The row contradicts the definition in each shared field, so every expected value shows which
// side won. What describes the kind, such as title, place, rare and the required ship level, comes
// from the definition; what belongs to the single item comes from the row.
TEST_F(EquipmentRoleSimpleVOTest, TheKindsFieldsComeFromTheDefinitionTheItemsOwnFromTheRow) {
    auto vo = EquipmentRoleSimpleVO::getInstanceByObject(testsupport::json(R"({"item_id": 3, "role_item_id": "h1",
        "title": "Mine", "place": "WEAPON", "rare": 1, "require_ship_level": 1, "exchange_require_score": 1,
        "exchange_require_points": 2, "amount": 3, "level": 7, "max_level": 10, "upgrade_coins": 500, "sell_price": 40})"));
    EXPECT_EQ(vo->title, u"Helm");
    EXPECT_EQ(vo->place, u"HEAD");
    EXPECT_EQ(vo->place_title, u"Head");
    EXPECT_EQ(vo->rare, 4);
    EXPECT_EQ(vo->require_ship_level, 20u);
    EXPECT_EQ(vo->exchange_require_score, 70u);
    EXPECT_EQ(vo->spirit, 6u);
    EXPECT_EQ(vo->source, u"Forge");
    EXPECT_EQ(vo->introduction, u"Steel.");
    // The owned item's own values are never the definition's.
    EXPECT_EQ(vo->exchange_require_points, 2u);
    // The definition says 9 and the row 3. Amount and the exchange points are the two fields here
    // that both sides give and the row decides.
    EXPECT_EQ(vo->amount, 3u);
    EXPECT_EQ(vo->role_item_id, u"h1");
    EXPECT_EQ(vo->level, 7u);
    EXPECT_EQ(vo->max_level, 10u);
    EXPECT_EQ(vo->upgrade_coins, 500u);
    EXPECT_EQ(vo->sell_price, 40u);
    // Without a definition the row's own texts stand.
    auto own = EquipmentRoleSimpleVO::getInstanceByObject(testsupport::json(R"({"item_id": 77, "title": "Odd", "place": "POOP", "rare": 2})"));
    EXPECT_EQ(own->title, u"Odd");
    EXPECT_EQ(own->place, u"POOP");
    EXPECT_EQ(own->rare, 2);
}

TEST_F(EquipmentRoleSimpleVOTest, KeysAndSortKeys) {
    // The owned item's text id and its kind's number are both 3 on purpose, so that only the type
    // of the key can tell them apart.
    auto owned = EquipmentRoleSimpleVO::getInstanceByObject(testsupport::json(R"({"item_id": 3, "role_item_id": "3"})"));
    auto def = game::common::StaticData::getInstance()->equipmentsStaticData()->getValueByKey(rt::Value(3)).as<EquipmentRoleSimpleVO>();
    ASSERT_TRUE(def);
    EXPECT_TRUE(def->hashMapKey().isNumber());
    EXPECT_EQ(def->hashMapKey().asNumber(), 3);
    EXPECT_TRUE(owned->hashMapKey().isString()) << "an owned item is keyed by its text id even where a kind has the number";
    EXPECT_EQ(rt::toString(owned->hashMapKey()), u"3");

    // The row names no ship, and the field then holds the text "0", which sorts as 0. An item on
    // ship "s1" sorts as 1.
    EXPECT_EQ(owned->role_ship_id, u"0");
    EXPECT_EQ(owned->role_ship_id_sort(), 0u);
    auto worn = EquipmentRoleSimpleVO::getInstanceByObject(testsupport::json(R"({"item_id": 3, "role_ship_id": "s1"})"));
    EXPECT_EQ(worn->role_ship_id_sort(), 1u);

    const auto& main = game::model::MainModelLocator::getInstance()->main;
    // The sort key depends on the ship selected in the main model, so the test clears the
    // selection first to get the case without a ship.
    main->selectShip(nullptr);
    EXPECT_EQ(owned->can_equip_sort(), 0u) << "no ship selected";
    // The definition of item 3 requires ship level 20. Level 19 gives 0 and level 20 already gives
    // 1, so the limit itself is enough.
    struct Case {
        std::uint32_t shipLevel, expected;
    } cases[] = {{19, 0}, {20, 1}, {40, 1}};
    for (const Case& c : cases) {
        auto ship = rt::make<game::vo::shipyard::ShipSimpleVO>();
        ship->level = c.shipLevel;
        main->selectShip(ship);
        EXPECT_EQ(owned->can_equip_sort(), c.expected) << c.shipLevel;
    }
    // The selection lives in the shared main model and would otherwise stay behind with the last
    // ship made here.
    main->selectShip(nullptr);
}

// A half goes towards the larger number, not away from zero. 2.25 is 22.5 tenths and becomes 23,
// so 2.3; -0.25 is -2.5 tenths and becomes -2, so -0.2; -0.26 is past the half and gives -0.3.
TEST_F(EquipmentRoleSimpleVOTest, TheNextGainIsRoundedToOneDecimalHalvesUp) {
    struct Case {
        double next, rounded;
    } cases[] = {{3.14159, 3.1}, {2.25, 2.3}, {12.25, 12.3}, {-0.25, -0.2}, {-0.26, -0.3}, {7, 7}};
    for (const Case& c : cases) {
        auto row = rt::make<rt::DynObject>();
        row->set(u"add", rt::Value(3.14159));
        row->set(u"next_add", rt::Value(c.next));
        auto e = EquipmentEffectVO::getInstanceByObject(rt::Value(row));
        EXPECT_DOUBLE_EQ(e->next_add, c.rounded) << c.next;
        // Only the next gain is rounded; the present one keeps all its digits.
        EXPECT_DOUBLE_EQ(e->add, 3.14159);
    }
}

// Five kinds have the places 1 to 5. A kind without a place, here supply and the empty text, gives
// 0 and so comes ahead of attack in a rising sort.
TEST_F(EquipmentRoleSimpleVOTest, TheOrderOfEffectKinds) {
    struct Row {
        const char16_t* effect;
        int order;
    } rows[] = {{EquipmentEffectVO::EFFECT_ATTACK_ADD, 1}, {EquipmentEffectVO::EFFECT_DEFENCE_ADD, 2},
                {EquipmentEffectVO::EFFECT_TRICK_ATTACK_ADD, 3}, {EquipmentEffectVO::EFFECT_TRICK_DEFENCE_ADD, 4},
                {EquipmentEffectVO::EFFECT_SAILOR_ADD, 5}, {EquipmentEffectVO::EFFECT_SUPPLY_ADD, 0}, {u"", 0}};
    for (const Row& r : rows) {
        EquipmentEffectVO e;
        e.effect = r.effect;
        EXPECT_EQ(e.sort_effect(), r.order) << rt::String(r.effect).toUtf8();
    }
}

}  // namespace
