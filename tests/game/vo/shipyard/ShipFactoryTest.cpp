// Building ships from replies against a small catalogue: which source wins, the nested value
// objects, the cabins of "original", the stuff copies and the derived figures; the spirit and
// cabin value objects and the bindable shipyard model.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/item/ItemStuffVO.h"
#include "game/vo/shipyard/ShipBaseVO.h"
#include "game/vo/shipyard/ShipListVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "game/vo/shipyard/ShipSpiritEffectVO.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "game/vo/shipyard/ShipsVO.h"
#include "rt/Array.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/TraceRecorder.h"
#include "support/UiFixture.h"

using game::vo::item::ItemStuffVO;
using game::vo::shipyard::ShipSimpleVO;
using game::vo::shipyard::ShipSpaceVO;
using testsupport::json;

namespace {

// Puts a catalogue with two stuffs and one ship design, number 7, behind StaticData. Replies with
// ship_id 7 are completed from that design; 50, 51 and 99 are not in the catalogue and show what a
// reply gives on its own.
class ShipFactoryTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        web();
        // The resources are put in place before initStaticData, which takes the catalogue from
        // them; the other way round it would have nothing to load.
        auto res = testsupport::JsonResource::install();
        // Only the cannon has an attack and only the sails a speed, so a stuff can be recognised
        // later by its attack alone: 4 for item 5, 0 for item 6.
        res->json[u"ItemStaticData"] = json(R"({"equipments": [], "stuffs": [
            {"item_id": 5, "design_set": "CANNON", "attack": 4},
            {"item_id": 6, "design_set": "SAILS", "speed": 2}]})");
        res->json[u"ShipsStaticData"] = json(R"([{"ship_id": 7, "title": "Frigate", "name": "F_7",
            "introduction": "intro", "magic": "m", "magic_intro": "mi", "source": "Dock", "rare": 5, "star": 3,
            "max_artilleries": 4, "max_sailor_room": 3, "max_cargo_space": 2, "max_supply_space": 1, "max_space": 10,
            "prev_target_id": 9, "prev_peerage": 2, "prev_level": 11, "level": 1, "price": 900,
            "base": {"sailors": 120, "supplies": 80},
            "original": {"spaces": [{"space_id": 1, "category": "SAILOR"}, {"space_id": 2, "category": "CARGO"}]}}])");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
    }
    static rt::Ref<ShipSimpleVO> ship(const char* text) { return ShipSimpleVO::getInstanceByObject(json(text)); }
    // Hands out the catalogue's own object, not a copy, so a change made through it would be seen
    // by later lookups. It is null if the design did not load, hence the checks before its first
    // use.
    static rt::Ref<ShipSimpleVO> record() {
        return game::common::StaticData::getInstance()->shipsStaticData()->getValueByKey(rt::Value(7u)).as<ShipSimpleVO>();
    }
};

// Without a role_ship_id the key falls back to the ship_id, and an empty one counts as without.
// The second part gives a reply that disagrees with the catalogue on purpose, to see which side
// wins for each field.
TEST_F(ShipFactoryTest, KeysAndTheCatalogueAgainstTheReply) {
    ASSERT_TRUE(record());
    struct Row {
        const char* reply;
        const char* key;
    } keys[] = {{R"({"ship_id": 7, "role_ship_id": ""})", "7"}, {R"({"ship_id": 7, "role_ship_id": "a1"})", "a1"}};
    for (const Row& r : keys) EXPECT_EQ(rt::toString(ship(r.reply)->hashMapKey()).toUtf8(), r.key) << r.reply;

    // Title, name, source, rarity, star, max_space and prev_level are the catalogue's, whatever
    // the reply says. Level and price stand in both and are the reply's: 4 and 100, not the
    // design's 1 and 900.
    auto s = ship(R"({"ship_id": 7, "role_ship_id": "rs1", "title": "Mine", "name": "X", "rare": 1, "star": 9,
        "max_space": 2, "prev_level": 1, "source": "here", "level": 4, "price": 100, "golds": 3, "status": "EXISTS",
        "experience": 55})");
    EXPECT_EQ(s->title, u"Frigate");
    EXPECT_EQ(s->name, u"F_7");
    EXPECT_EQ(s->source, u"Dock");
    EXPECT_EQ(s->introduction, u"intro");
    EXPECT_EQ(s->magic_intro, u"mi");
    EXPECT_EQ(s->rare, 5u);
    EXPECT_EQ(s->star, 3u);
    EXPECT_EQ(s->max_space, 10u);
    // The reply does not name this one or the introduction, so they show that the design also
    // fills what is missing, besides overruling what is there.
    EXPECT_EQ(s->max_cargo_space, 2u);
    EXPECT_EQ(s->prev_target_id, 9u);
    EXPECT_EQ(s->prev_peerage, 2u);
    EXPECT_EQ(s->prev_level, 11u);
    EXPECT_EQ(s->level, 4u);
    EXPECT_EQ(s->price, 100u);
    EXPECT_EQ(s->golds, 3u);
    EXPECT_EQ(s->status, ShipSimpleVO::EXISTS);
    EXPECT_EQ(s->experience, 55);

    // The design's base values are the ship's own copy; its original is the catalogue's.
    ASSERT_TRUE(s->shipBase);
    EXPECT_NE(s->shipBase, record()->shipBase);
    s->shipBase->sailors = 1;
    EXPECT_EQ(record()->shipBase->sailors, 120u);
    // Built after the change to the first ship's base, so a base shared between ships would show
    // up here as 1 and not 120.
    EXPECT_EQ(ship(R"({"ship_id": 7})")->shipBase->sailors, 120u);
    EXPECT_EQ(s->original.as<rt::Object>(), record()->original.as<rt::Object>());

    // A design the catalogue does not hold keeps the reply's own values.
    auto other = ship(R"({"ship_id": 99, "title": "Own", "rare": 2})");
    EXPECT_EQ(other->title, u"Own");
    EXPECT_EQ(other->rare, 2u);
    EXPECT_FALSE(other->shipBase);
}

// A reply with only a base gets its attribute from the same values, but as a second object, so
// that changing one leaves the other as it was. With both keys present each is read from its own.
TEST_F(ShipFactoryTest, BaseAttributeAndCabins) {
    auto onlyBase = ship(R"({"ship_id": 50, "base": {"sailors": 300, "speed": 17}})");
    ASSERT_TRUE(onlyBase->shipBase && onlyBase->shipAttribute);
    EXPECT_NE(onlyBase->shipBase, onlyBase->shipAttribute);
    EXPECT_EQ(onlyBase->shipAttribute->sailors, 300u);
    EXPECT_EQ(onlyBase->shipAttribute->speed, 17u);
    auto both = ship(R"({"ship_id": 50, "base": {"sailors": 300}, "attribute": {"sailors": 340}})");
    EXPECT_EQ(both->shipBase->sailors, 300u);
    EXPECT_EQ(both->shipAttribute->sailors, 340u);

    // The cabins of the reply's "original" replace those of "spaces" only if there are some: two
    // there win over three, while an empty list or a null original leaves the three. firstId is
    // not looked at when no cabin is expected.
    struct Row {
        const char* reply;
        std::size_t cabins;
        std::uint32_t firstId;
    } rows[] = {
        {R"({"ship_id": 50, "spaces": [{"space_id": 4}, {"space_id": 5}, {"space_id": 6}],
             "original": {"spaces": [{"space_id": 8}, {"space_id": 9}]}})", 2, 8},
        {R"({"ship_id": 50, "spaces": [{"space_id": 4}, {"space_id": 5}, {"space_id": 6}], "original": {"spaces": []}})",
         3, 4},
        {R"({"ship_id": 50, "spaces": [{"space_id": 4}, {"space_id": 5}, {"space_id": 6}], "original": null})", 3, 4},
        // Only the reply's own "original" replaces the cabins, not the catalogue's.
        {R"({"ship_id": 7, "spaces": [{"space_id": 4}]})", 1, 4},
        {R"({"ship_id": 50, "spaces": "x"})", 0, 0},
        {R"({"ship_id": 50})", 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reply);
        auto s = ship(r.reply);
        // Told from the row before the cabins are made, and after.
        EXPECT_EQ(s->hasCabins(), r.cabins > 0);
        // The list exists even for a text or a missing key, where it is empty. The order matters
        // as well: the first hasCabins call has to come before spaces is used, or the answer from
        // the row alone is no longer tested.
        ASSERT_TRUE(s->spaces);
        EXPECT_EQ(s->hasCabins(), r.cabins > 0);
        ASSERT_EQ(s->spaces->length(), r.cabins);
        if (r.cabins) { EXPECT_EQ(s->spaces->arr()->get(0).as<ShipSpaceVO>()->space_id, r.firstId); }
    }
}

// The optional members of a reply's ship are found the same way in a row of a few members and
// in a wide one (past the size up to which an object's members are searched one by one).
TEST_F(ShipFactoryTest, AWideRowReadsItsOptionalMembersLikeANarrowOne) {
    // One text serves all three rows, so a difference in the results can only come from the number
    // of members or their place in the object.
    const std::string members = R"("ship_id": 50, "base": {"sailors": 300}, "attribute": {"sailors": 340},
        "lattice_vip": 3, "lattice_require_level": 20, "lattice_golds": 40, "blessing_lattice": 2,
        "spaces": [{"space_id": 4}], "stuffs": [{"item_id": 5, "amount": 2}], "partner": null)";
    std::string filler;
    // The pieces start with a comma so that they can follow the members directly. The last row
    // needs a first member of its own for the same reason, or the object would open with a comma.
    for (int i = 0; i < 40; ++i) filler += ", \"filler_" + std::to_string(i) + "\": " + std::to_string(i);
    struct Row {
        const char* name;
        std::string reply;
    } rows[] = {
        {"narrow", "{" + members + "}"},
        {"wide, the members first", "{" + members + filler + "}"},
        {"wide, the members last", "{\"first\": 0" + filler + ", " + members + "}"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto s = ship(r.reply.c_str());
        ASSERT_TRUE(s->shipBase && s->shipAttribute);
        EXPECT_EQ(s->shipBase->sailors, 300u);
        EXPECT_EQ(s->shipAttribute->sailors, 340u);
        EXPECT_EQ(s->lattice_vip, 3u);
        EXPECT_EQ(s->lattice_require_level, 20u);
        EXPECT_EQ(s->lattice_golds, 40u);
        EXPECT_EQ(s->blessing_lattice, 2u);
        ASSERT_TRUE(s->spaces);
        EXPECT_EQ(s->spaces->length(), 1u);
        // There is one stuff row with an amount of 2, and the list holds one entry per piece, so
        // the length is 2.
        EXPECT_EQ(s->stuffs->length(), 2u);
        EXPECT_FALSE(s->partner) << "a null partner leaves the field absent";
    }
}

// Every ship fills collections of its own, whether or not its reply lists cabins and stuffs: a
// cabin or stuff added to one ship never shows on another ship or on the catalogue's record.
TEST_F(ShipFactoryTest, EachShipFillsCollectionsOfItsOwn) {
    // The record is used in the loop without a further check, so a design that failed to load has
    // to stop the test here.
    ASSERT_TRUE(record());
    const char* replies[] = {
        R"({"ship_id": 7})",
        R"({"ship_id": 7, "spaces": [{"space_id": 4}], "stuffs": [{"item_id": 5, "amount": 1}]})",
        R"({"ship_id": 50, "spaces": [], "stuffs": []})",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        auto a = ship(reply), b = ship(reply);
        // The pointers are compared, not the contents, because two empty collections look the same
        // while they may still be one shared object. Two null fields would be equal and fail as
        // well.
        for (const auto& other : {b, record()}) {
            EXPECT_NE(a->spaces, other->spaces);
            EXPECT_NE(a->stuffs, other->stuffs);
            EXPECT_NE(a->equipments, other->equipments);
            EXPECT_NE(a->blessings, other->blessings);
        }
        // The counts are taken from the second ship before the first is changed. They are not 0 in
        // the second case, which starts with one cabin and one stuff.
        const auto cabins = b->spaces->length();
        const auto stuffs = b->stuffs->length();
        a->spaces->add(rt::Value(rt::make<ShipSpaceVO>()));
        a->stuffs->push(rt::Value(rt::make<ItemStuffVO>()));
        EXPECT_EQ(b->spaces->length(), cabins);
        EXPECT_EQ(b->stuffs->length(), stuffs);
    }
}

// An amount becomes that many separate entries, so 3 of item 5 give three attacks of 4. The list
// is in design set order and not in reply order: the sails, sent second, come first with their
// attack of 0. An item the catalogue does not hold, an amount of 0 and a negative one add nothing.
TEST_F(ShipFactoryTest, StuffsAreCopiesInDesignSetOrder) {
    struct Row {
        const char* stuffs;
        std::vector<std::uint32_t> attacks;
    } rows[] = {
        {R"([{"item_id": 5, "amount": 3}])", {4, 4, 4}},
        {R"([{"item_id": 5, "amount": 1}, {"item_id": 6, "amount": 1}])", {0, 4}},  // SAILS before CANNON
        {R"([{"item_id": 77, "amount": 2}, {"item_id": 5, "amount": 0}, {"item_id": 5, "amount": -1}])", {}},
        {"null", {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stuffs);
        auto s = ship((std::string(R"({"ship_id": 50, "stuffs": )") + r.stuffs + "}").c_str());
        ASSERT_TRUE(s->stuffs);
        std::vector<std::uint32_t> attacks;
        for (const rt::Value& v : s->stuffs->items()) attacks.push_back(v.as<ItemStuffVO>()->attack);
        EXPECT_EQ(attacks, r.attacks);
    }
    auto three = ship(R"({"ship_id": 50, "stuffs": [{"item_id": 5, "amount": 3}]})");
    auto catalogued = game::common::StaticData::getInstance()->stuffsStaticData()->getValueByKey(rt::Value(5)).as<ItemStuffVO>();
    ASSERT_TRUE(catalogued);
    auto first = three->stuffs->get(0).as<ItemStuffVO>(), second = three->stuffs->get(1).as<ItemStuffVO>();
    // The pieces of one row are copies of the catalogue's stuff, different from it and from each
    // other, so fitting or changing one leaves the rest alone.
    EXPECT_NE(first, second);
    EXPECT_NE(first, catalogued);
    // Three cannons of attack 4 add up to 12. Without a stuff of that kind the text is empty and
    // does not read "+ 0".
    EXPECT_EQ(three->getValueByCategory(ItemStuffVO::CANNON), u" <font color='#00fe00'>+ 12</font>");
    EXPECT_EQ(ship(R"({"ship_id": 50})")->getValueByCategory(ItemStuffVO::CANNON), u"");
    EXPECT_EQ(ship(R"({"ship_id": 50})")->stuffs->length(), 0u);
}

// One ship with a slot, a base, four cabins and a worn item feeds most of the figures, so a change
// to this row moves several of the expected numbers at once.
TEST_F(ShipFactoryTest, DerivedFigures) {
    auto s = ship(R"({"ship_id": 50, "slot": 3, "base": {"sailors": 300, "supplies": 90},
        "spaces": [{"category": "SAILOR"}, {"category": "SAILOR"}, {"category": "SALE"}, {"category": "CARGO"}],
        "equipments": [{"role_item_id": "e1", "effects": [{"effect": "EFFECT_SAILOR_ADD", "add": 50},
                                                          {"effect": "EFFECT_ATTACK_ADD", "add": 7}]}]})");
    // The item's sailor effect is taken off: 300 - 50 = 250. Its attack effect of 7 has no part in
    // the figure.
    EXPECT_EQ(s->getSailors(), 250);
    EXPECT_EQ(s->equipments_length(), 1);
    // The count for SALE is 0 although the row has such a cabin, so this method cannot be used to
    // find out whether a ship has one.
    EXPECT_EQ(s->getNumByCategory(ShipSpaceVO::SALE), 0);
    EXPECT_EQ(s->loadNum(), 1u);
    EXPECT_FALSE(s->canRoute());
    // The slot of 3 gives a sort key of 1, so the key says only that there is a slot, not which.
    // The same slot is why canRoute is false above.
    EXPECT_EQ(s->sort_slot(), 1u);
    EXPECT_EQ(s->sort_route(), 0u);

    using game::common::lang;
    struct Row {
        const char16_t* category;
        // The sailor cabins share the full 300 between the two of them, which gives 150; the 250
        // left after the item's effect would give 125. A category that is not known gives an empty
        // text.
        rt::String intro;
    } rows[] = {
        {ShipSpaceVO::SAILOR, lang(u"380208") + u":" + game::utils::StringUtil::substitute(lang(u"380035"), 150)},
        // No supply cabin: the figure is 0, not a division by zero.
        {ShipSpaceVO::SUPPLY, lang(u"380209") + u":" + game::utils::StringUtil::substitute(lang(u"380037"), 0)},
        {ShipSpaceVO::SALE, lang(u"380081") + u":" + lang(u"380216")},
        {u"BOGUS", rt::String()},
    };
    for (const Row& r : rows) EXPECT_EQ(s->getSpaceIntro(r.category), r.intro) << rt::String(r.category).toUtf8();
    auto bare = ship(R"({"ship_id": 50, "spaces": [{"category": "SAILOR"}]})");
    // Without a base there is nothing to count, so the sailors are 0 and the one cabin's share is
    // 0 too, where a missing base could have been read through a null pointer.
    EXPECT_EQ(bare->getSailors(), 0);
    EXPECT_EQ(bare->getSpaceIntro(ShipSpaceVO::SAILOR),
              lang(u"380208") + u":" + game::utils::StringUtil::substitute(lang(u"380035"), 0));
    EXPECT_TRUE(ship(R"({"ship_id": 50})")->canRoute());
    // A price that was not sent is NaN and not 0, so it has to be tested with isnan; a comparison
    // with NaN by == is false.
    EXPECT_TRUE(std::isnan(bare->total_price));
}

// A ship is built whatever comes in, even from null, an empty list or a plain number in place of
// the row. This is unlike the partner's builder, which throws for null.
TEST_F(ShipFactoryTest, BadDataGivesDefaults) {
    const char* replies[] = {
        R"({"ship_id": 50, "base": null, "attribute": 4, "spaces": "x", "equipments": {}, "blessings": 3,
            "stuffs": "y", "partner": null, "enhance": null, "lattice_vip": "z"})",
        R"({"ship_id": "nope"})", "null", "[]", "17",
    };
    for (const char* reply : replies) {
        SCOPED_TRACE(reply);
        rt::Ref<ShipSimpleVO> s;
        ASSERT_NO_THROW(s = ship(reply));
        // The four collections have to exist even then, since callers go through them without
        // asking. The lengths below are not negative, so their sum is 0 only if each of the three
        // is.
        ASSERT_TRUE(s && s->spaces && s->equipments && s->blessings && s->stuffs);
        EXPECT_EQ(s->spaces->length() + s->equipments->length() + s->stuffs->length(), 0u);
    }
    auto nulls = ship(replies[0]);
    EXPECT_FALSE(nulls->shipBase) << "a null base is none, as without one";
    EXPECT_EQ(nulls->lattice_vip, 0u);
}

// The forms a row's own records pass the replies' ship record in, and what the ship takes of
// them, nothing logged: null is none (a null base keeps the design's, as a row without one), an
// empty list an empty list or base (an empty captain or spirit state none), an object is read; a
// list written as {} is empty, one written as an object keyed by index its rows in index order.
TEST_F(ShipFactoryTest, ItsOwnRecordsReadNullAsNoneAndAnEmptyListAsEmpty) {
    // The rows differ in what happens to the design's base of 120 sailors: a missing or null base
    // keeps it, an empty list replaces it with an empty base of 0, and an object replaces it with
    // its own, here 90 read from a text.
    struct Row {
        const char* reply;
        std::uint32_t sailors;  // of shipBase
        std::size_t cabins, worn, blessings;
        bool captain, spirit;
    } rows[] = {
        {R"({"ship_id": 7})", 120, 0, 0, 0, false, false},
        {R"({"ship_id": 7, "base": null, "attribute": null, "spaces": null, "equipments": null, "blessings": null,
             "partner": null, "spirit_info": null})", 120, 0, 0, 0, false, false},
        {R"({"ship_id": 7, "base": [], "attribute": [], "spaces": [], "equipments": [], "blessings": [],
             "partner": [], "spirit_info": []})", 0, 0, 0, 0, false, false},
        {R"({"ship_id": 7, "base": {"sailors": "90"}, "spaces": [{"space_id": 1, "category": "CARGO"}],
             "equipments": [{"role_item_id": "e1", "item_id": 5001, "effects": []}],
             "blessings": [{"role_item_id": "b1", "item_id": 6004, "level": 2}],
             "partner": {"role_partner_id": "p1", "title": "Ann"}, "spirit_info": {"spirit": 5, "effects": []}})",
         90, 1, 1, 1, true, true},
        {R"({"ship_id": 7, "spaces": {}, "equipments": {}, "blessings": {}})", 120, 0, 0, 0, false, false},
        {R"({"ship_id": 7, "spaces": {"1": {"space_id": 2}, "0": {"space_id": 1}}, "equipments": {"0": {"role_item_id": "e1"}},
             "blessings": {"0": {"role_item_id": "b1"}, "2": {"role_item_id": "b2"}}})", 120, 2, 1, 2, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.reply);
        // The recorder has to exist before the ship is built, because it is the build that would
        // log. Made inside the loop, it also holds nothing from the rows before.
        testsupport::TraceRecorder trace;
        auto s = ship(r.reply);
        ASSERT_TRUE(s->shipBase && s->spaces && s->equipments && s->blessings);
        EXPECT_EQ(s->shipBase->sailors, r.sailors);
        EXPECT_EQ(s->spaces->length(), r.cabins);
        EXPECT_EQ(s->equipments->length(), r.worn);
        EXPECT_EQ(s->blessings->length(), r.blessings);
        // An empty list leaves captain and spirit state null, while the same empty list for the
        // base gives an object. Both pointers therefore need a check before use.
        EXPECT_EQ(static_cast<bool>(s->partner), r.captain);
        EXPECT_EQ(static_cast<bool>(s->spirit_info), r.spirit);
        EXPECT_TRUE(trace.tagged("ShipSimpleVO").empty());
        if (r.cabins > 1) { EXPECT_EQ(s->spaces->arr()->get(0).as<ShipSpaceVO>()->space_id, 1u) << "in index order"; }
    }
}

// The effects of a spirit state stay null unless the list has entries, which is different from a
// ship's cabins, where an empty list is still a list. Code that walks the effects has to check for
// null first.
TEST_F(ShipFactoryTest, SpiritStateAndEffects) {
    using game::vo::shipyard::ShipSpiritEffectVO;
    using game::vo::shipyard::ShipSpiritInfoVO;
    struct Row {
        const char* spirit;
        std::vector<std::string> ids;  // empty: effects stays null
    } rows[] = {
        {R"({"spirit": 4, "effects": []})", {}},
        {R"({"spirit": 4, "effects": "x"})", {}},
        {R"({"spirit": 4})", {}},
        {R"({"spirit": 4, "effects": [{"id": "b", "enable": true, "add": 3}, {"id": "a"}]})", {"b", "a"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.spirit);
        auto info = ShipSpiritInfoVO::getInstanceByObject(json(r.spirit));
        EXPECT_EQ(info->spirit, 4u);
        EXPECT_EQ(info->max_spirit_level, 0u);
        if (r.ids.empty()) {
            EXPECT_FALSE(info->effects);
            continue;
        }
        ASSERT_TRUE(info->effects);
        // The ids are sent as "b" then "a" and come back in that order, so the map does not sort
        // them. The lookup below finds an effect by its id at the same time.
        std::vector<std::string> ids;
        for (const rt::Value& v : info->effects->arr()->items()) ids.push_back(v.as<ShipSpiritEffectVO>()->id.toUtf8());
        EXPECT_EQ(ids, r.ids);
        EXPECT_TRUE(info->effects->getValueByKey(rt::Value(u"a")).as<ShipSpiritEffectVO>());
    }
    // A null source still gives an effect with its default values, not a null pointer.
    auto none = ShipSpiritEffectVO::getInstanceByObject(rt::null);
    EXPECT_EQ(none->id, u"");
    EXPECT_FALSE(none->enable);
    auto partial = ShipSpiritEffectVO::getInstanceByObject(json(R"({"add": 6})"));
    EXPECT_EQ(partial->add, 6u);
    EXPECT_FALSE(partial->enable);

    // The ship's lines: empty without effects, one line per effect with one.
    EXPECT_EQ(ship(R"({"ship_id": 50, "spirit_info": {"effects": []}})")->spiritEffectString(), u"");
    const rt::String lines =
        ship(R"({"ship_id": 50, "spirit_info": {"effects": [{"id": "a", "effect": "E", "enable": true}, {"id": "b"}]}})")
            ->spiritEffectString();
    const std::string text = lines.toUtf8();
    // Two effects give two line breaks, although only the first is enabled: a disabled effect
    // keeps its line. The last line ends in a break as well.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_EQ(text.back(), '\n');
}

// The rank is found by comparing the category with texts from the language table, so it depends on
// the language loaded and not on constants such as "SALE". A category that matches none of them
// gets 0, the same rank as the first text.
TEST_F(ShipFactoryTest, CabinRankByLanguageKeys) {
    using game::common::lang;
    struct Row {
        rt::String category;
        std::int32_t rank;
    } rows[] = {
        {lang(u"380212"), 0}, {lang(u"380215"), 1}, {lang(u"380213"), 2},
        {lang(u"380214"), 3}, {lang(u"380217"), 4}, {u"SALE", 0},
    };
    for (const Row& r : rows) {
        auto space = ShipSpaceVO::getInstanceByObject(json(R"({"space_id": 3})"));
        // The category is set after the build, so the ranks are computed from the field when asked
        // for and are not fixed while building.
        space->category = r.category;
        EXPECT_EQ(space->sort_category_id(), r.rank) << r.category.toUtf8();
        EXPECT_EQ(rt::toNumber(space->hashMapKey()), 3);
    }
}

// In the short record a slot or a route is enough to make canRoute false. The second half follows
// the model, which announces a newly selected ship but not the one already selected.
TEST_F(ShipFactoryTest, ShortRecordAndShipyardModel) {
    using game::vo::shipyard::ShipListVO;
    struct Row {
        const char* record;
        bool canRoute;
    } rows[] = {{R"({"slot": 3})", false}, {R"({"route_id": 7})", false}, {R"({"role_ship_id": "r"})", true}};
    for (const Row& r : rows) EXPECT_EQ(ShipListVO::getInstanceByObject(json(r.record))->canRoute(), r.canRoute) << r.record;
    EXPECT_EQ(rt::toString(ShipListVO::getInstanceByObject(json(R"({"role_ship_id": "r"})"))->hashMapKey()), u"r");

    auto model = rt::make<game::vo::shipyard::ShipsVO>();
    ASSERT_TRUE(model->shipList);
    std::vector<std::string> seen;
    model->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, [&seen](rt::Event& e) {
        seen.push_back(static_cast<game::utils::bind::DataChangeEvent&>(e).valueName.toUtf8());
    });
    auto a = ship(R"({"ship_id": 50})"), b = ship(R"({"ship_id": 51})");
    model->selectedShip(a);
    model->selectedShip(a);
    model->selectedShip(b);
    // Three calls give two events, for a and for b; the repeated a is the silent one. Called
    // without an argument, selectedShip reads the value back.
    EXPECT_EQ(seen, (std::vector<std::string>{"selectedShip", "selectedShip"}));
    EXPECT_EQ(model->selectedShip(), b);
}

}  // namespace
