// The spirit cards, card groups and divination value objects read against a small static
// spirit table: which texts win, the keys, the shared or own card maps of a group, the sorted
// board cells and the look-ups into the static tables.
#include <gtest/gtest.h>

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/fleet/SpiritDivinationPerfectVO.h"
#include "game/vo/fleet/SpiritDivinationTimeVO.h"
#include "game/vo/fleet/SpiritSelectCardVO.h"
#include "game/vo/shipyard/SpiritCardVO.h"
#include "game/vo/shipyard/SpiritGroupVO.h"
#include "rt/Array.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/UiFixture.h"

using game::vo::fleet::SpiritDivinationPerfectVO;
using game::vo::fleet::SpiritDivinationTimeVO;
using game::vo::fleet::SpiritSelectCardVO;
using game::vo::shipyard::SpiritCardVO;
using game::vo::shipyard::SpiritGroupVO;
using testsupport::json;

namespace {

// Fixture that installs one small static table before each test, so that an expected value can be
// traced either to the reply in the test or to this table. Parsing a card or group looks into
// StaticData, so the table has to be in place before the first one is built.
class SpiritVOTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto res = testsupport::JsonResource::install();
        // Card 7 is filed under its text id "7", card 8 under its card_id, card 9 under "c9".
        res->json[u"SpiritsStaticData"] = json(R"({
            "cards": [
                {"id": "7", "card_id": 7, "name": "CARD_007", "title": "Gull", "introduction": "sea bird", "spirit": 40},
                {"id": "", "card_id": 8, "name": "CARD_008", "title": "Whale", "introduction": "big", "spirit": 90},
                {"id": "c9", "card_id": 9, "name": "CARD_009"}],
            "groups": [{"id": 1, "spirit": 300, "cards": [7, "c9", 99]}]})");
    }
    static const auto& data() { return game::common::StaticData::getInstance(); }
    static rt::Ref<SpiritCardVO> card(const char* text) { return SpiritCardVO::getInstanceByObject(json(text)); }
    static rt::Ref<SpiritGroupVO> group(const char* text) { return SpiritGroupVO::getInstanceByObject(json(text)); }
};

// For a card found in the table, name, title, introduction and spirit come from there, while
// amount and the key stay with the reply. The first row shows it: the reply says spirit 1 and
// amount 3, and the card ends with 40 and 3.
TEST_F(SpiritVOTest, CardsTakeTheStaticTextsAndKeepTheirOwnCounts) {
    struct Row {
        const char* reply;
        const char* name;
        const char* title;
        const char* introduction;
        unsigned spirit;
        unsigned amount;
        // The reply's own non-empty id is the key, as with "x1"; an absent or empty id falls back
        // to card_id, so 57 with id "" gives "57". A null reply leaves card_id at 0 and the key
        // "0".
        const char* key;
    } rows[] = {
        // The static card of card_id 7 (filed under "7") wins the texts and the spirit.
        {R"({"card_id": 7, "name": "mine", "title": "t", "spirit": 1, "amount": 3})", "CARD_007", "Gull", "sea bird", 40, 3,
         "7"},
        {R"({"card_id": 8, "id": "x1", "amount": 2})", "CARD_008", "Whale", "big", 90, 2, "x1"},
        // Unknown card: the reply's own texts, or the defaults.
        {R"({"card_id": 55, "name": "N", "title": "T", "introduction": "I", "spirit": 5})", "N", "T", "I", 5, 0, "55"},
        {R"({"card_id": 56})", "", "", "", 0, 0, "56"},
        // A card filed under a text id of its own is not found by its card_id.
        {R"({"card_id": 9, "name": "own"})", "own", "", "", 0, 0, "9"},
        {R"({"card_id": 57, "id": ""})", "", "", "", 0, 0, "57"},
        {R"(null)", "", "", "", 0, 0, "0"},
    };
    for (const Row& r : rows) {
        auto c = card(r.reply);
        EXPECT_EQ(c->name.toUtf8(), r.name) << r.reply;
        EXPECT_EQ(c->title.toUtf8(), r.title) << r.reply;
        EXPECT_EQ(c->introduction.toUtf8(), r.introduction) << r.reply;
        EXPECT_EQ(c->spirit, r.spirit) << r.reply;
        EXPECT_EQ(c->amount, r.amount) << r.reply;
        // Turning the key into text lets one column hold both forms, but hides which form it was;
        // the number check after the loop covers that.
        EXPECT_EQ(rt::toString(c->hashMapKey()).toUtf8(), r.key) << r.reply;
    }
    auto numberKey = card(R"({"card_id": 57})");
    EXPECT_TRUE(numberKey->hashMapKey().isNumber());
    EXPECT_EQ(card(R"({"card_id": 7, "take_time": "12:00"})")->take_time.toUtf8(), "12:00");
}

// The cards key decides who owns the map: without it a known group points at the static group's
// map, with it the group gets a map of its own, even for an empty list.
TEST_F(SpiritVOTest, GroupsShareOrOwnTheirCardMap) {
    auto stat = data()->spiritGroupsStaticData()->getValueByKey(1).as<SpiritGroupVO>();
    ASSERT_TRUE(stat);
    ASSERT_TRUE(stat->cards);
    // The static group's list resolves both key forms; the unknown 99 is left out.
    ASSERT_EQ(stat->cards->length(), 2);
    // Positions follow the list in the table: 7 first, then "c9". Card 9 is reachable here because
    // the list uses its text id.
    EXPECT_EQ(stat->cards->getValueByIndex(0).as<SpiritCardVO>()->card_id, 7u);
    EXPECT_EQ(stat->cards->getValueByIndex(1).as<SpiritCardVO>()->card_id, 9u);

    // The reply's spirit 5 loses to the table's 300, as with cards.
    auto shared = group(R"({"id": 1, "spirit": 5})");
    EXPECT_EQ(shared->spirit, 300u);
    // Since both refer to one map, adding or removing a card through the shared group would change
    // the static group too.
    EXPECT_EQ(shared->cards, stat->cards);  // the same map object

    auto emptyOwn = group(R"({"id": 1, "cards": []})");
    ASSERT_TRUE(emptyOwn->cards);
    EXPECT_NE(emptyOwn->cards, stat->cards);
    EXPECT_EQ(emptyOwn->cards->length(), 0);
    // Still two cards: the empty list must produce a new map, not clear the shared one.
    EXPECT_EQ(stat->cards->length(), 2);

    // Card 8 is not in the static group's list, so a length of 1 shows that the reply's list
    // replaces the static one and is not merged with it.
    auto own = group(R"({"id": 1, "cards": [8]})");
    ASSERT_EQ(own->cards->length(), 1);
    EXPECT_EQ(own->cards->getValueByIndex(0).as<SpiritCardVO>()->card_id, 8u);

    // With no static group 4 to fall back on, spirit is the reply's or 0, and a missing cards key
    // leaves the map null. A cards value that is no list, here "x", still creates a map.
    struct Row {
        const char* reply;
        unsigned spirit;
        bool hasCards;
    } unknown[] = {{R"({"id": 4, "spirit": 12})", 12, false}, {R"({"id": 4})", 0, false}, {R"({"id": 4, "cards": "x"})", 0, true}};
    for (const Row& r : unknown) {
        auto g = group(r.reply);
        EXPECT_EQ(g->spirit, r.spirit) << r.reply;
        EXPECT_EQ(static_cast<bool>(g->cards), r.hasCards) << r.reply;
        EXPECT_EQ(rt::toString(g->hashMapKey()).toUtf8(), "4") << r.reply;
    }
}

TEST_F(SpiritVOTest, BoardCellsAreSortedAndTheReplyListWithThem) {
    // The cells arrive as 3, 1, 2, and each times is ten times its lattice, so a figure that ended
    // up in the wrong cell would show.
    auto reply = json(R"({"group_id": 1, "card_id": 8, "lattice_info": [
        {"lattice": 3, "times": 30}, {"lattice": 1, "times": 10}, {"lattice": 2, "times": 20}]})");
    auto p = SpiritDivinationPerfectVO::getInstanceByObject(reply);
    ASSERT_TRUE(p->lattice_info);
    ASSERT_EQ(p->lattice_info->length(), 3);
    // This is the caller's own array, read after parsing. It now runs 1, 2, 3 as well, so the
    // parser sorts it in place; code that needs the order as received has to copy it first.
    auto cells = reply.as<rt::DynObject>()->get(u"lattice_info").as<rt::Array>();
    for (int i = 0; i < 3; ++i) {
        auto cell = p->lattice_info->getValueByIndex(i).as<SpiritDivinationTimeVO>();
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->lattice, static_cast<unsigned>(i + 1));
        EXPECT_EQ(cell->times, static_cast<unsigned>(10 * (i + 1)));
        EXPECT_EQ(rt::toUint32(cells->get(i).as<rt::DynObject>()->get(u"lattice")), static_cast<unsigned>(i + 1));
    }
    // The key is the lattice number, not the position: key 2 finds the cell with times 20.
    EXPECT_EQ(p->lattice_info->getValueByKey(2).as<SpiritDivinationTimeVO>()->times, 20u);

    // A missing lattice_info leaves the map null, while null or an empty list gives an empty map.
    // A reply that is no object, such as 7, counts as missing.
    struct Row {
        const char* reply;
        bool hasMap;
    } rows[] = {{R"({"group_id": 1})", false}, {R"({"lattice_info": []})", true}, {R"({"lattice_info": null})", true}, {"7", false}};
    for (const Row& r : rows) {
        auto q = SpiritDivinationPerfectVO::getInstanceByObject(json(r.reply));
        EXPECT_EQ(static_cast<bool>(q->lattice_info), r.hasMap) << r.reply;
        if (q->lattice_info) { EXPECT_EQ(q->lattice_info->length(), 0) << r.reply; }
    }
}

TEST_F(SpiritVOTest, LookUpsFollowTheIdsAndAreNullForUnknownOnes) {
    auto p = SpiritDivinationPerfectVO::getInstanceByObject(json(R"({"group_id": 1, "card_id": 7})"));
    ASSERT_TRUE(p->group());
    EXPECT_EQ(p->group()->spirit, 300u);
    ASSERT_TRUE(p->card());
    EXPECT_EQ(p->card()->name.toUtf8(), "CARD_007");
    p->card_id = 8;  // read anew every time
    ASSERT_TRUE(p->card());
    EXPECT_EQ(p->card()->name.toUtf8(), "CARD_008");

    // Neither id is in the table, so both look-ups give null and callers have to test the result
    // before using it.
    auto unknown = SpiritDivinationPerfectVO::getInstanceByObject(json(R"({"group_id": 9, "card_id": 77})"));
    EXPECT_FALSE(unknown->group());
    EXPECT_FALSE(unknown->card());

    auto s = SpiritSelectCardVO::getInstanceByObject(
        json(R"({"card_id": 7, "lattice": 4, "card_reputation": 11, "change_card_gold": 25})"));
    EXPECT_EQ(s->lattice, 4u);
    EXPECT_EQ(s->card_reputation, 11u);
    EXPECT_EQ(s->change_card_gold, 25u);
    // The selected card stores only the id; title and the other texts are reached through the
    // table.
    ASSERT_TRUE(s->current_card());
    EXPECT_EQ(s->current_card()->title.toUtf8(), "Gull");
    EXPECT_FALSE(SpiritSelectCardVO::getInstanceByObject(json(R"({"card_id": 70})"))->current_card());
}

}  // namespace
