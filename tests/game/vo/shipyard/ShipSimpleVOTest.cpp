// A ship's cabin counts and refit sums: cabins by category, stuff values by category (stuff
// objects or rows read through the static stuff table) and the bonus tag.
#include <gtest/gtest.h>

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/Array.h"
#include "support/JsonResource.h"
#include "support/Json.h"
#include "support/UiFixture.h"

using game::vo::shipyard::ShipSimpleVO;

namespace {

// One ship is built from JSON over a one-row static stuff table and then given a further stuff
// object by hand, so its sums have to merge two kinds of entry. The static table is filled before
// the ship is asked for values. The same ship is queried first with its lists present and then
// with both set to null.
class ShipSimpleVOTest : public UiFixture {};

TEST_F(ShipSimpleVOTest, CabinsAndRefitValuesByCategory) {
    web();
    auto res = testsupport::JsonResource::install();
    // The ship's stuff rows below carry no values of their own, so speed 2 and sailors 50 can
    // reach its sums only through this row.
    res->json[u"ItemStaticData"] = testsupport::json(R"({"stuffs": [{"item_id": 7, "speed": 2, "sailors": 50}]})");
    res->json[u"ShipsStaticData"] = testsupport::json("[]");
    game::common::StaticData::getInstance()->initStaticData();
    advance(10);
    // Stuff 8 has no static row and the third stuff row has no id; both must add nothing to the
    // sums.
    auto ship = ShipSimpleVO::getInstanceByObject(testsupport::json(R"({"ship_id": 3,
        "spaces": [{"category": "SAILOR"}, {"category": "CARGO"}, {"category": "CARGO"}, {"category": "SALE"}],
        "stuffs": [{"item_id": 7, "amount": 1}, {"item_id": 8}, {"amount": 1}],
        "attribute": {"sailors": 400}})"));
    auto cannon = rt::make<game::vo::item::ItemStuffVO>();
    cannon->attack = 5;
    cannon->speed = 1;
    ship->stuffs->push(rt::Value(cannon));
    // SAILS is speed 2 from stuff 7 plus speed 1 from the cannon object, so 3. SALE counts 0
    // cabins although the ship has such a space, and a value of 0 gives an empty tag, not "+ 0".
    struct Row {
        const char16_t* category;
        int cabins, value;
        const char16_t* tag;
    } rows[] = {
        {u"SAILOR", 1, 0, u""}, {u"CARGO", 2, 0, u""}, {u"SALE", 0, 0, u""},
        {u"SAILS", 0, 3, u" <font color='#00fe00'>+ 3</font>"}, {u"CANNON", 0, 5, u" <font color='#00fe00'>+ 5</font>"},
        {u"SAILORS", 0, 50, u" <font color='#00fe00'>+ 50</font>"}, {u"DECK", 0, 0, u""}, {u"ALL", 0, 0, u""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(rt::String(r.category).toUtf8());
        EXPECT_EQ(ship->getNumByCategory(r.category), r.cabins);
        EXPECT_EQ(ship->getValueByStuffCategory(r.category), r.value);
        EXPECT_EQ(ship->getValueByCategory(r.category), r.tag);
    }
    EXPECT_EQ(ship->loadNum(), 2u);
    ASSERT_TRUE(ship->shipAttribute);
    // The ship's own 400 sailors stay apart from the SAILORS stuff sum, which is 50 above.
    EXPECT_EQ(ship->shipAttribute->sailors, 400u);
    ship->spaces = nullptr;
    ship->stuffs = nullptr;
    // A null list counts as an empty one, so the getters answer 0.
    EXPECT_EQ(ship->getNumByCategory(u"CARGO"), 0);
    EXPECT_EQ(ship->getValueByStuffCategory(u"SAILS"), 0);
}

}  // namespace
