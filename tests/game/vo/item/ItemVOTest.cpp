// The item value objects against a small static table: which source wins for each kind, the keys,
// the stuffs of a design (one independent copy per unit, in part order), the effect and rarity
// texts; and the list and gift models (bindable selection, day packs with and without rewards).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/church/BlessEffectVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/item/GiftDaySimpleVO.h"
#include "game/vo/item/GiftListVO.h"
#include "game/vo/item/GiftSimpleVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/item/ItemBookVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/item/ItemDesignVO.h"
#include "game/vo/item/ItemExpsVo.h"
#include "game/vo/item/ItemFragmentVO.h"
#include "game/vo/item/ItemListVO.h"
#include "game/vo/item/ItemMapVO.h"
#include "game/vo/item/ItemPotentialVO.h"
#include "game/vo/item/ItemPropVO.h"
#include "game/vo/item/ItemRadioSimpleVO.h"
#include "game/vo/item/ItemSpiritVO.h"
#include "game/vo/item/ItemStuffVO.h"
#include "rt/Array.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/UiFixture.h"

namespace {

using namespace game::vo::item;
using game::vo::church::BlessEffectVO;
using testsupport::json;

// Runs each item test against one hand-made static table. SetUp fixes the few texts the tests read
// and installs a resource holding the rows. It then has StaticData build its item maps from them,
// so a value object made from a reply finds a known row by item_id. The ids 1 to 9 and 11 to 15
// have rows; 77 and 999, used below, have none.
class ItemVOTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        web();
        // Each of these text ids resolves to itself in brackets, so an expected string such as
        // "[710043] +5" shows which id was looked up and doesn't depend on real wording.
        for (const char* id : {"710043", "1400394", "3000126", "710031", "710032", "710035"})
            setText(id, std::string("[") + id + "]");
        // The table has to be filled in before initStaticData is called below, because that call
        // builds the item maps the value objects search.
        auto res = testsupport::JsonResource::install();
        // Every static row carries the texts "S<id>", the source "static" and rarity 4.
        res->json[u"ItemStaticData"] = json(R"({"equipments": [],
            "chests": [{"item_id": 1, "title": "S1", "name": "s1", "introduction": "i1", "rare": 4, "source": "static",
                        "require_level": 9}],
            "props": [{"item_id": 2, "title": "S2", "name": "s2", "introduction": "i2", "rare": 4, "source": "static",
                       "series": 3, "direct_use": true}],
            "fragments": [{"item_id": 3, "title": "S3", "name": "s3", "introduction": "i3", "rare": 4,
                           "source": "static", "fragments": 10, "synthetic_id": 50, "spirit": 2,
                           "integrate_price": 99}],
            "maps": [{"item_id": 4, "title": "S4", "name": "s4", "introduction": "i4", "rare": 4, "source": "static",
                      "scope": "north", "probability": 30, "harbors": [1, 2], "is_reusable": true}],
            "spirits": [{"item_id": 5, "title": "S5", "name": "s5", "introduction": "i5", "rare": 4,
                         "source": "static", "spirit_level": 2, "exchange_require_score": 70}],
            "books": [{"item_id": 6, "title": "S6", "name": "s6", "introduction": "i6", "rare": 4,
                       "source": "static", "spirit_level": 3, "exchange_require_score": 71}],
            "potentials": [{"item_id": 7, "title": "S7", "name": "s7", "introduction": "i7", "rare": 4,
                            "source": "static", "exchange_require_score": 72}],
            "exps": [{"item_id": 8, "title": "S8", "name": "s8", "introduction": "i8", "rare": 4,
                      "source": "static", "exchange_require_score": 73}],
            "stuffs": [{"item_id": 11, "title": "Sail", "design_set": "SAILS", "rare": 4, "source": "static",
                        "weight": 10},
                       {"item_id": 12, "title": "Crew", "design_set": "SAILORS", "rare": 4, "weight": 5},
                       {"item_id": 13, "title": "Gun", "design_set": "CANNON", "rare": 4, "weight": 20},
                       {"item_id": 14, "title": "Hold", "design_set": "SPACE", "rare": 4, "weight": 7},
                       {"item_id": 15, "title": "Deck", "design_set": "DECK", "rare": 4, "weight": 9}],
            "designs": [{"item_id": 9, "title": "S9", "name": "s9", "introduction": "i9", "rare": 4,
                         "source": "static", "ship_id": 70, "sails": 2, "max_weight": 100}]})");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
    }
};

// The reply's own values against the static row, for every kind that overlays its row.
TEST_F(ItemVOTest, TheStaticRowGivesTheTextsTheReplyTheCountAndInstance) {
    // These shared fields differ from the static rows on purpose, for example rare 1 against 4 and
    // source "reply" against "static", so an assertion tells which side won. The role_item_id is a
    // bare number to exercise the conversion to text.
    const std::string reply = R"("title": "R", "name": "r", "introduction": "ri", "rare": 1, "source": "reply",
                                 "amount": 6, "role_item_id": 123, "exchange_require_points": 4)";
    // The lambdas capture nothing, so they convert to the plain function pointer in make. Each one
    // calls the factory of its own kind and widens the result to ItemBasicVO, which lets a single
    // loop check the shared fields.
    struct Case {
        const char* kind;
        rt::Ref<ItemBasicVO> (*make)(const rt::Value&);
        int id;
        const char* source;  // expected
    } cases[] = {
        {"chest", [](const rt::Value& v) -> rt::Ref<ItemBasicVO> { return ItemChestVO::getInstanceByObject(v); }, 1,
         "static"},
        {"prop keeps the reply's source",
         [](const rt::Value& v) -> rt::Ref<ItemBasicVO> { return ItemPropVO::getInstanceByObject(v); }, 2, "reply"},
        {"fragment", [](const rt::Value& v) -> rt::Ref<ItemBasicVO> { return ItemFragmentVO::getInstanceByObject(v); },
         3, "static"},
        {"map", [](const rt::Value& v) -> rt::Ref<ItemBasicVO> { return ItemMapVO::getInstanceByObject(v); }, 4,
         "static"},
        {"spirit", [](const rt::Value& v) -> rt::Ref<ItemBasicVO> { return ItemSpiritVO::getInstanceByObject(v); }, 5,
         "static"},
        {"book", [](const rt::Value& v) -> rt::Ref<ItemBasicVO> { return ItemBookVO::getInstanceByObject(v); }, 6,
         "static"},
        {"potential",
         [](const rt::Value& v) -> rt::Ref<ItemBasicVO> { return ItemPotentialVO::getInstanceByObject(v); }, 7,
         "static"},
        {"exps", [](const rt::Value& v) -> rt::Ref<ItemBasicVO> { return ItemExpsVo::getInstanceByObject(v); }, 8,
         "static"},
        {"design", [](const rt::Value& v) -> rt::Ref<ItemBasicVO> { return ItemDesignVO::getInstanceByObject(v); }, 9,
         "static"},
        {"stuff", [](const rt::Value& v) -> rt::Ref<ItemBasicVO> { return ItemStuffVO::getInstanceByObject(v); }, 11,
         "static"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Puts the id in front of the shared fields, so the chest case parses {"item_id": 1,
        // "title": "R", ...}.
        const auto vo = c.make(json("{\"item_id\": " + std::to_string(c.id) + ", " + reply + "}"));
        // A null result ends the whole test here, since the lines below dereference it; the kinds
        // later in the table are then not tried.
        ASSERT_TRUE(vo);
        EXPECT_NE(vo->title, u"R");
        EXPECT_EQ(vo->rare, 4);
        // The stuff row has its own title, "Sail", and no name or introduction, so the S, s and i
        // pattern doesn't hold for id 11. For it the title is only checked to differ from the
        // reply's.
        if (c.id != 11) {
            EXPECT_EQ(vo->title.toUtf8(), "S" + std::to_string(c.id));
            EXPECT_EQ(vo->name.toUtf8(), "s" + std::to_string(c.id));
            EXPECT_EQ(vo->introduction.toUtf8(), "i" + std::to_string(c.id));
        }
        // The winner depends on the kind: a prop keeps "reply" although its row says "static",
        // while the other kinds in the table take the row's source.
        EXPECT_EQ(vo->source.toUtf8(), c.source);
        EXPECT_EQ(vo->amount, 6u);
        EXPECT_EQ(vo->role_item_id, u"123") << "a number given for a text is its decimal text";
        EXPECT_EQ(vo->exchange_require_points, 4u) << "never taken from the static row";
    }
    // Kind fields: the static row's where it names them, the reply's own otherwise.
    auto fragment = ItemFragmentVO::getInstanceByObject(json(R"({"item_id": 3, "fragments": 1, "integrate_price": 5})"));
    // The row's 10 replaces the reply's 1, and synthetic_id 50 arrives although the reply left it
    // out. The integrate_price stays at the reply's 5 even though the row says 99, so a field
    // being present in the row is not enough for it to be overlaid.
    EXPECT_EQ(fragment->fragments, 10u);
    EXPECT_EQ(fragment->synthetic_id, 50u);
    EXPECT_EQ(fragment->integrate_price, 5u);
    auto map = ItemMapVO::getInstanceByObject(json(R"({"item_id": 4, "scope": "x", "certain_price": 8})"));
    // The reply's scope "x" gives way to the row's "north". The row has no certain_price, so the
    // reply's 8 is kept.
    EXPECT_EQ(map->scope, u"north");
    EXPECT_EQ(map->harbors->length(), 2u);
    EXPECT_TRUE(map->is_reusable);
    EXPECT_EQ(map->certain_price, 8u);
    // An item_id alone is enough for a reply: the row fills in the level of 9 here, and the spirit
    // level and score of the book below.
    auto chest = ItemChestVO::getInstanceByObject(json(R"({"item_id": 1})"));
    EXPECT_EQ(chest->require_level, 9u);
    auto book = ItemBookVO::getInstanceByObject(json(R"({"item_id": 6})"));
    EXPECT_EQ(book->spirit_level, 3u);
    EXPECT_EQ(book->exchange_require_score, 71u);
    // No static row: the reply's values stand.
    auto unknown = ItemChestVO::getInstanceByObject(json(R"({"item_id": 77, "title": "Own", "rare": 2})"));
    // Id 77 has no row, so the lookup finds nothing and must leave the title and rarity as they
    // were read from the reply.
    EXPECT_EQ(unknown->title, u"Own");
    EXPECT_EQ(unknown->rare, 2);
}

TEST_F(ItemVOTest, PropsAreKeyedByInstanceAndOtherKindsByItemId) {
    // Turns the key into text, so that a numeric item_id and a textual role_item_id can be
    // compared in the same way.
    auto key = [](const rt::Ref<ItemBasicVO>& vo) { return rt::toString(vo->hashMapKey()).toUtf8(); };
    // Two props of item 2 get the keys "a" and "b" and can therefore be found separately in a map.
    // Two chests with the same pair of instance ids both get the key "1".
    EXPECT_EQ(key(ItemPropVO::getInstanceByObject(json(R"({"item_id": 2, "role_item_id": "a"})"))), "a");
    EXPECT_EQ(key(ItemPropVO::getInstanceByObject(json(R"({"item_id": 2, "role_item_id": "b"})"))), "b");
    EXPECT_EQ(key(ItemChestVO::getInstanceByObject(json(R"({"item_id": 1, "role_item_id": "a"})"))), "1");
    EXPECT_EQ(key(ItemChestVO::getInstanceByObject(json(R"({"item_id": 1, "role_item_id": "b"})"))), "1");
    // Both props find their static row by item_id.
    EXPECT_EQ(ItemPropVO::getInstanceByObject(json(R"({"item_id": 2, "role_item_id": "b"})"))->series, 3);
}

TEST_F(ItemVOTest, ADesignHoldsOneIndependentCopyPerUnitInPartOrder) {
    // The list covers the edge cases of unrolling amounts. One of item 14, three of 11, one of 12
    // and one of 15 make six copies. Nothing comes of 999, which has no row, of 13 with amount 0,
    // of 15 with amount -1, or of the bare number 7, which isn't an object.
    auto design = ItemDesignVO::getInstanceByObject(json(R"({"item_id": 9, "sails": 5, "current_weight": 3,
        "stuffs": [{"item_id": 14, "amount": 1}, {"item_id": 11, "amount": 3}, {"item_id": 999, "amount": 2},
                   {"item_id": 13, "amount": 0}, {"item_id": 12, "amount": 1}, {"item_id": 15, "amount": -1},
                   {"item_id": 15, "amount": 1}, 7]})"));
    EXPECT_EQ(design->sails, 2u) << "the static row's";
    EXPECT_EQ(design->current_weight, 3u) << "the reply's own";
    EXPECT_EQ(design->max_weight, 100u);
    std::vector<std::string> parts;
    for (const rt::Value& v : design->stuffs->items()) parts.push_back(v.as<ItemStuffVO>()->design_set.toUtf8());
    // The order comes from the kind of part and not from the reply: item 14 is sent first, yet its
    // SPACE part ends up last, and the three sails stand together after the crew.
    EXPECT_EQ(parts, (std::vector<std::string>{"SAILORS", "SAILS", "SAILS", "SAILS", "DECK", "SPACE"}));
    // Index 0 is the crew, so 1 and 2 are the first two of the three sails made from the single
    // entry with amount 3. The third object fetched below is the static table's own row for the
    // same item.
    auto first = design->stuffs->get(1).as<ItemStuffVO>();
    auto second = design->stuffs->get(2).as<ItemStuffVO>();
    auto record = game::common::StaticData::getInstance()->stuffsStaticData()->getValueByKey(rt::Value(11u)).as<ItemStuffVO>();
    ASSERT_TRUE(first && second && record);
    // These compare references, so they check for distinct objects and not for distinct contents.
    EXPECT_NE(first, second);
    EXPECT_NE(first, record);
    // Changes one copy and expects the other copy and the table row to keep their weight of 10. If
    // the copies shared the row, adjusting one fitted sail would alter every later design built
    // from it.
    first->weight = 500;
    EXPECT_EQ(second->weight, 10u);
    EXPECT_EQ(record->weight, 10u);

    // A missing list and one of the wrong type both leave an empty array and not null, so the
    // length can be read without a check.
    EXPECT_EQ(ItemDesignVO::getInstanceByObject(json(R"({"item_id": 9})"))->stuffs->length(), 0u);
    EXPECT_EQ(ItemDesignVO::getInstanceByObject(json(R"({"item_id": 9, "stuffs": 4})"))->stuffs->length(), 0u);
}

TEST_F(ItemVOTest, EffectValuesAndRarityTexts) {
    // The negative attack and trick defence multipliers fit num / (1 + |num| / 100) cut to a whole
    // number: -20 / 1.2 is -16.67 and gives -16, and -100 / 2 gives -50. The speed multiplier
    // keeps its -20, and a positive 12.5 keeps its fraction. Zero prints no number, but a given
    // colour still leaves its empty font tags.
    struct Case {
        const char16_t* category;
        double num;
        const char16_t* numColor;
        const char16_t* plain;    // getNumString
        const char16_t* percent;  // getNumString1
    } cases[] = {
        {BlessEffectVO::EFFECT_ATTACK_MULTIPLY, -20, u"", u" -16", u" -16%"},
        {BlessEffectVO::EFFECT_TRICK_DEFENCE_MULTIPLY, -100, u"", u" -50", u" -50%"},
        {BlessEffectVO::EFFECT_SPEED_MULTIPLY, -20, u"", u" -20", u" -20%"},
        {BlessEffectVO::EFFECT_ATTACK_MULTIPLY, 12.5, u"", u" +12.5", u" +12.5%"},
        {BlessEffectVO::EFFECT_ATTACK_ADD, 7, u"", u" +7", u" +7"},
        {BlessEffectVO::EFFECT_ATTACK_ADD, -7, u"", u" -7", u" -7"},
        {BlessEffectVO::EFFECT_ATTACK_MULTIPLY, 0, u"ff0000", u"<font color='#ff0000'></font>",
         u"<font color='#ff0000'></font>"},
        {BlessEffectVO::EFFECT_ATTACK_MULTIPLY, 0, u"", u"", u""},
        {BlessEffectVO::EFFECT_SPEED_ADD, 3, u"00ff00", u"<font color='#00ff00'> +3</font>",
         u"<font color='#00ff00'> +3</font>"},
    };
    for (const Case& c : cases) {
        // Several rows share a category, so the trace needs the number as well to tell them apart.
        SCOPED_TRACE(rt::String(c.category).toUtf8() + " " + std::to_string(c.num));
        EXPECT_EQ(ItemBasicVO::getNumString(c.category, c.num, c.numColor), c.plain);
        // The second form differs from the first by a "%" after a multiplier's number. An ADD
        // effect reads the same in both, and so does a zero, which has no number to follow.
        EXPECT_EQ(ItemBasicVO::getNumString1(c.category, c.num, c.numColor), c.percent);
    }
    // The stat's name (ADD and MULTIPLY share it) before the value; a spirit effect has no "%".
    EXPECT_EQ(ItemBasicVO::getEffectString(BlessEffectVO::EFFECT_DEFENCE_MULTIPLY, 5, u"", u"", false),
              u"[710043] +5%");
    EXPECT_EQ(ItemBasicVO::getEffectString(BlessEffectVO::EFFECT_DEFENCE_ADD, 5, u"", u"", false), u"[710043] +5");
    // The last argument marks a spirit effect and drops the sign: the same multiplier of 5 that
    // gives "+5%" without it gives "+5" here.
    EXPECT_EQ(ItemBasicVO::getEffectString(BlessEffectVO::EFFECT_DEFENCE_MULTIPLY, 5, u"", u"", true), u"[710043] +5");
    EXPECT_EQ(ItemBasicVO::getEffectString(BlessEffectVO::EFFECT_ANTI_CRIT_RATE_ADD, 1), u"[1400394] +1");
    EXPECT_EQ(ItemBasicVO::getEffectString(BlessEffectVO::EFFECT_ACQUIRE_SCORE_ADD, 1), u"[3000126] +1");
    // An unknown category has no stat text, yet the tags of the third argument remain and the
    // value follows them. This shows that the third argument colours the stat's name and leaves
    // the value outside the tags.
    EXPECT_EQ(ItemBasicVO::getEffectString(u"EFFECT_UNKNOWN_ADD", 2, u"ffc600"), u"<font color='#ffc600'></font> +2");

    // The number and the text of a colour are separate columns because one can't be derived from
    // the other: rarity 10 gives 0x000000 but "d2ba6b". The text comparison is exact, so the
    // letter case counts too. Rarities 0, 6, 10 and 11 have no name and give an empty text.
    struct Rare {
        std::int32_t rare;
        std::uint32_t color;
        const char16_t* text;
        const char16_t* name;
    } rares[] = {
        {1, 0xFFFFFF, u"FFFFFF", u"[710031]"}, {2, 0x36C411, u"36c411", u"[710032]"}, {5, 0xF01F73, u"f01f73", u"[710035]"},
        {6, 0xFFA500, u"ffa500", u""},       {10, 0x000000, u"d2ba6b", u""},      {11, 0xFFFFFF, u"000000", u""},
        {0, 0xFFFFFF, u"FFFFFF", u""},
    };
    for (const Rare& r : rares) {
        SCOPED_TRACE(r.rare);
        EXPECT_EQ(ItemBasicVO::rareColor(r.rare), r.color);
        EXPECT_EQ(ItemBasicVO::rareColorString(r.rare), r.text);
        EXPECT_EQ(ItemBasicVO::rareText(r.rare), r.name);
    }
}

TEST_F(ItemVOTest, TheBaseCopyTakesOnlyTheBaseKeys) {
    // Values are converted to the type of their field: the text "12" becomes the number 12, 3.7 is
    // cut to 3, and the number 5 becomes the text "5".
    auto vo = ItemBasicVO::getInstanceByObject(json(R"({"item_id": "12", "amount": 3.7, "rare": 2, "title": 5,
        "exchange_require_score": 8, "fragments": 4})"));
    EXPECT_EQ(vo->item_id, 12u);
    EXPECT_EQ(vo->amount, 3u);
    EXPECT_EQ(vo->title, u"5");
    EXPECT_EQ(vo->exchange_require_score, 8u);
    auto fragment = rt::make<ItemFragmentVO>();
    // The target is a fragment, but the call goes to the base class. Row 3 of the static table has
    // 10 fragments and the reply has 4; the field staying at 0 shows that the base copy applies
    // neither.
    ItemBasicVO::upDataInstanceByObject(json(R"({"item_id": 3, "fragments": 4})"), fragment);
    EXPECT_EQ(fragment->item_id, 3u);
    EXPECT_EQ(fragment->fragments, 0u) << "a kind's own key is the kind's to copy";
    // A reply that isn't an object is no error: the same target comes back.
    EXPECT_EQ(ItemBasicVO::upDataInstanceByObject(json("5"), fragment), fragment);
}

TEST_F(ItemVOTest, TheListSelectionNotifiesOnlyOnAChange) {
    auto list = rt::make<ItemListVO>();
    std::vector<std::string> heard;
    // The event type, the owner and the tag together identify the listener, and the removal below
    // passes the same three. The lambda writes to a local vector by reference, so it is taken off
    // before the test ends.
    list->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, this, u"t", [&](rt::Event& e) {
        heard.push_back(static_cast<game::utils::bind::DataChangeEvent&>(e).valueName.toUtf8());
    });
    auto a = ItemChestVO::getInstanceByObject(json(R"({"item_id": 1})"));
    // The first call changes the selection from nothing to a chest and notifies; repeating it with
    // the same object is silent. The third call passes a different object with the same item_id
    // and notifies again, so the comparison is by identity and not by key.
    list->selectItem(rt::Value(a));
    list->selectItem(rt::Value(a));
    list->selectItem(rt::Value(ItemChestVO::getInstanceByObject(json(R"({"item_id": 1})"))));
    list->ships(rt::make<game::utils::HashMap>());
    EXPECT_EQ(heard, (std::vector<std::string>{"selectItem", "selectItem", "ships"}));
    list->removeEventListener(game::utils::bind::DataChangeEvent::CHANGE, this, u"t");

    auto gifts = rt::make<GiftListVO>();
    int days = 0;
    gifts->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, this, u"g", [&](rt::Event&) { ++days; });
    auto map = rt::make<game::utils::HashMap>();
    // Setting the same map twice counts as one change, which is why the counter ends at 1.
    gifts->giftDayHashMap(map);
    gifts->giftDayHashMap(map);
    EXPECT_EQ(days, 1);
    gifts->removeEventListener(game::utils::bind::DataChangeEvent::CHANGE, this, u"g");
}

TEST_F(ItemVOTest, GiftPacksAndFilterEntries) {
    // The pack id is sent as the number 7 but held as text, and the hash key is that same text.
    // The is_taken flag is left out to show that it defaults to false.
    auto day = GiftDaySimpleVO::getInstanceByObject(json(R"({"pack_id": 7, "title": "D", "role_days": 3,
        "is_allow_take": true})"));
    EXPECT_EQ(day->pack_id, u"7");
    EXPECT_EQ(rt::toString(day->hashMapKey()), u"7");
    EXPECT_EQ(day->role_days, 3u);
    EXPECT_TRUE(day->is_allow_take);
    EXPECT_FALSE(day->is_taken);
    EXPECT_FALSE(day->rewards) << "no rewards key: none, never an empty block";
    // The presence of the rewards key decides: even an empty list of changes gives a rewards
    // object, so callers can tell it from a pack that has none.
    auto rewarded = GiftDaySimpleVO::getInstanceByObject(json(R"({"pack_id": "p", "rewards": {"changes": []}})"));
    EXPECT_TRUE(rewarded->rewards);

    // The finish time is kept as the text that was sent, without being parsed, and the next take
    // time, missing here, is 0.
    auto timed = GiftSimpleVO::getInstanceByObject(json(R"({"pack_id": "t1", "title": "T", "finish_time": "soon",
        "online_seconds": 30})"));
    EXPECT_EQ(timed->pack_id, u"t1");
    EXPECT_EQ(timed->finish_time, u"soon");
    EXPECT_EQ(timed->next_take_time, 0);

    // The two entries differ in their label but share the value "ALL", and their keys are equal.
    // The key therefore comes from the value, so a label can be reworded without changing it.
    auto a = rt::make<ItemRadioSimpleVO>(u"All", rt::Value(u"ALL"));
    auto b = rt::make<ItemRadioSimpleVO>(u"Everything", rt::Value(u"ALL"));
    EXPECT_EQ(rt::toString(a->hashMapKey()), rt::toString(b->hashMapKey()));
}

}  // namespace
