// The blessing records: a kind of the static table, an effect, an owned blessing with its
// derived kind, rarity and effect text, a drawn blessing, a donation round, a priest (the
// static table's texts win) and the relief state; bad rows give defaults, never a throw.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "../../model/ModelStaticSource.h"
#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/church/BlessBasicVO.h"
#include "game/vo/church/BlessEffectVO.h"
#include "game/vo/church/BlessItemVO.h"
#include "game/vo/church/BlessVO.h"
#include "game/vo/church/ChurchVO.h"
#include "game/vo/church/PriestsVO.h"
#include "game/vo/church/RoundBlessVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "support/ManualClockFixture.h"
#include "support/TraceRecorder.h"

namespace {

using game::utils::HashMap;
using namespace game::vo::church;

// Wraps the text in a string_view for the parser; the records below are all built from values
// decoded here.
rt::Value json(const std::string& text) { return rt::JSON::parse(std::string_view(text)); }

// Two blessing kinds (41 a rarity-5 blessing, 99 the fragments entry) and two priests.
class BlessTableSource : public modeltest::ModelStaticSource {
public:
    // The second blessing is irregular, with its type as the text "1" and a number where the
    // effects list belongs. One priest id is a number and the other a text, so lookups by id meet
    // both forms.
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"ItemStaticData")
            return json(R"({"maps":[],"chests":[],"props":[],"fragments":[],"equipments":[],"stuffs":[],
                "designs":[],"spirits":[],"books":[],"potentials":[],"exps":[],
                "blessings":[{"item_id":41,"type":0,"rare":5,"name":"b41","title":"Storm","sell_price":300,
                              "max_level":10,"base_experience":20,"fragments":30,
                              "effects":[{"effect":"EFFECT_ATTACK_ADD","add":5,"next_add":6}]},
                             {"item_id":99,"type":"1","rare":1,"title":"Shards","effects":7}]})");
        if (name == u"PriestStaticData")
            return json(R"([{"id":3,"name":"n3","title":"Father Ode","introduction":"Keeps the bell"},
                            {"id":"4","title":"Sister Ama"}])");
        return ModelStaticSource::getJson(name, keep);
    }
};

class BlessRecordsTest : public ManualClockFixture {
protected:
    // The source and the language have to be in place before initStaticData, which builds the
    // tables from them. The advance by 0 then gives the event loop a turn without moving its time,
    // before a test looks at the tables.
    void SetUp() override {
        ManualClockFixture::SetUp();
        game::common::CommonNew::res() = rt::make<BlessTableSource>();
        game::common::CommonNew::config() = rt::make<modeltest::ModelStaticSource::Language>();
        game::common::StaticData::getInstance()->initStaticData();
        rt::EventLoop::current().advance(0);
    }
    static rt::Ref<BlessVO> bless(const std::string& text) { return BlessVO::getInstanceByObject(json(text)); }
};

TEST_F(BlessRecordsTest, TheStaticKindsReadEveryKeyAndTheirEffectsOrDefaults) {
    auto table = game::common::StaticData::getInstance()->blessStaticData();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->length(), 2);
    // The table is keyed by the numeric item_id, so the lookup passes a number and not a text.
    auto storm = table->getValueByKey(rt::Value(41u)).as<BlessBasicVO>();
    ASSERT_TRUE(storm);
    EXPECT_EQ(storm->rare, 5);
    EXPECT_EQ(storm->title, u"Storm");
    EXPECT_EQ(storm->sell_price, 300u);
    EXPECT_EQ(storm->max_level, 10u);
    EXPECT_EQ(storm->base_experience, 20u);
    EXPECT_EQ(storm->fragments, 30u);
    ASSERT_TRUE(storm->effects);
    ASSERT_EQ(storm->effects->length(), 1u);
    auto effect = storm->effects->get(0).as<BlessEffectVO>();
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->effect, u"EFFECT_ATTACK_ADD");
    EXPECT_EQ(effect->add, 5);
    EXPECT_EQ(effect->next_add, 6);

    auto shards = table->getValueByKey(rt::Value(99u)).as<BlessBasicVO>();
    ASSERT_TRUE(shards);
    EXPECT_EQ(shards->type, 1u);  // "1" read as a number
    EXPECT_EQ(shards->fragments, 0u);
    ASSERT_TRUE(shards->effects);  // effects that are no list: an empty list
    EXPECT_EQ(shards->effects->length(), 0u);
    // Without the effects key the field is an empty reference, unlike the empty list above that
    // stands for a value of the wrong kind. Readers have to allow for both.
    EXPECT_FALSE(BlessBasicVO::getInstanceByObject(json("{}"))->effects);
}

TEST_F(BlessRecordsTest, TheTwentyNineEffectNamesAreTheirOwnValuesInOrder) {
    ASSERT_EQ(BlessEffectVO::EFFECTS.size(), 29u);
    EXPECT_EQ(rt::String(BlessEffectVO::EFFECTS.front()), u"EFFECT_ATTACK_MULTIPLY");
    EXPECT_EQ(rt::String(BlessEffectVO::EFFECTS[13]), u"EFFECT_ATTACK_ADD");
    EXPECT_EQ(rt::String(BlessEffectVO::EFFECTS.back()), u"EFFECT_ANTI_CRIT_RATE_ADD");
    // A set drops duplicates, so a size of 29 proves that no name occurs twice. The three
    // positions checked before it pin the order at the start, in the middle and at the end.
    std::set<std::u16string> names;
    for (const char16_t* n : BlessEffectVO::EFFECTS) names.insert(n);
    EXPECT_EQ(names.size(), 29u);
    auto empty = BlessEffectVO::getInstanceByObject(json("{}"));
    EXPECT_EQ(empty->effect, u"");
    // An effect without numbers holds NaN and not 0, and this NaN later shows up in the composed
    // effect text.
    EXPECT_TRUE(std::isnan(empty->add));
    EXPECT_TRUE(std::isnan(empty->next_add));
}

TEST_F(BlessRecordsTest, AnOwnedBlessingReadsItsKeysOrDefaults) {
    // A new object and an empty reply differ: the object starts at level 1 with an empty id, while
    // reading a row without these keys sets level 0 and a null id. A null id therefore tells a
    // blessing from a reply without one apart from a placeholder.
    auto fresh = rt::make<BlessVO>();
    EXPECT_EQ(fresh->level, 1u);
    EXPECT_TRUE(fresh->showFlag);
    EXPECT_EQ(fresh->role_item_id, u"") << "a warehouse placeholder keeps the empty id";

    auto empty = bless("{}");
    EXPECT_EQ(empty->level, 0u);  // a reply without a level is level 0
    EXPECT_TRUE(empty->role_item_id.isNull()) << "a reply without the id has none";
    EXPECT_TRUE(bless(R"({"role_item_id":null})")->role_item_id.isNull());
    EXPECT_EQ(bless(R"({"role_item_id":""})")->role_item_id, u"") << "an empty id as the reply wrote it";
    EXPECT_FALSE(empty->effects);
    EXPECT_EQ(empty->effectString(), u"");
    EXPECT_TRUE(empty->showFlag);

    auto full = bless(R"({"item_id":41,"role_item_id":"r7","amount":2,"level":"3","experience":40,
        "next_experience":90,"role_ship_id":"s1","lattice":2,"lock":true,"showFlag":false,"effects":"x"})");
    EXPECT_EQ(full->item_id, 41u);
    // An owned blessing is keyed by role_item_id, so two blessings of the same kind 41 remain
    // separate entries in a map.
    EXPECT_EQ(rt::toString(full->hashMapKey()), u"r7");
    EXPECT_EQ(full->amount, 2u);
    EXPECT_EQ(full->level, 3u);
    EXPECT_EQ(full->experience, 40u);
    EXPECT_EQ(full->next_experience, 90u);
    EXPECT_EQ(full->role_ship_id, u"s1");
    EXPECT_EQ(full->lattice, 2u);
    EXPECT_TRUE(full->lock);
    EXPECT_TRUE(full->showFlag);  // never read from a reply
    ASSERT_TRUE(full->effects);
    EXPECT_EQ(full->effects->length(), 0u);
}

TEST_F(BlessRecordsTest, ALockReadsTextByItsWords) {
    struct Case {
        const char* row;
        bool lock;
    } cases[] = {
        {R"({"lock":"false"})", false}, {R"({"lock":"true"})", true}, {R"({"lock":""})", false},
        {R"({"lock":"0"})", false},     {R"({"lock":"1"})", true},    {R"({"lock":true})", true},
        {R"({"lock":false})", false},   {R"({"lock":1})", true},      {R"({"lock":null})", false},
        {R"({})", false},
    };
    // A plain truth test would take the texts "false" and "0" as true because they are not empty.
    // The lock reads what the text says, while numbers and booleans keep their usual meaning.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(bless(c.row)->lock, c.lock);
    }
}

TEST_F(BlessRecordsTest, TheKindAndRarityComeFromTheStaticTable) {
    struct Case {
        const char* row;
        std::uint32_t type, rate;
        bool drawnHasKind;
    } cases[] = {
        {R"({"item_id":41})", 0, 5, true},
        {R"({"item_id":99})", 1, 1, true},
        {R"({"item_id":12345})", 0, 0, false},
        {R"({})", 0, 0, false},
    };
    // The row itself holds neither kind nor rarity; both are looked up by item_id. An unknown id
    // gives 0 for each, and as 0 is also the real type of kind 41, the type alone cannot tell that
    // the lookup failed. The drawn blessing can, as its bless() is then empty.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        auto b = bless(c.row);
        EXPECT_EQ(b->blessType(), c.type);
        EXPECT_EQ(b->blessRate(), c.rate);
        EXPECT_EQ(b->rare(), c.rate);
        EXPECT_EQ(static_cast<bool>(BlessItemVO::getInstanceByObject(json(c.row))->bless()), c.drawnHasKind);
    }
}

// The test language turns a text id into "text:" plus that id, and the parts are joined without a
// separator. The first row is therefore text:710042 for the name, text:200355 for the suffix and
// the value 5, which reads as text:2003555 at the end. Names without texts leave only the value.
TEST_F(BlessRecordsTest, TheEffectTextComposesNameSuffixAndValue) {
    struct Case {
        const char* name;
        const char* effects;
        const char16_t* text;
    } cases[] = {
        {"an ADD", R"([{"effect":"EFFECT_ATTACK_ADD","add":5}])", u"text:710042text:2003555"},
        {"a MULTIPLY", R"([{"effect":"EFFECT_MP_MULTIPLY","add":2}])", u"text:200366text:2003542"},
        {"anti-crit ADD: no suffix", R"([{"effect":"EFFECT_ANTI_CRIT_RATE_ADD","add":3}])", u"text:14003943"},
        {"acquire score: the value only", R"([{"effect":"EFFECT_ACQUIRE_SCORE_ADD","add":3}])", u"3"},
        {"anti-crit MULTIPLY: the value only", R"([{"effect":"EFFECT_ANTI_CRIT_RATE_MULTIPLY","add":1}])", u"1"},
        {"two, nothing between", R"([{"effect":"EFFECT_ATTACK_ADD","add":5},{"effect":"EFFECT_SPEED_MULTIPLY","add":2}])",
         u"text:710042text:2003555text:200376text:2003542"},
        {"a fraction", R"([{"effect":"EFFECT_SUPPLY_ADD","add":0.05}])", u"text:200375text:2003550.05"},
        {"no value", R"([{"effect":"EFFECT_HIT_RATE_ADD"}])", u"text:200365text:200355NaN"},
        {"a number as text", R"([{"effect":"EFFECT_DEFENCE_ADD","add":"7"}])", u"text:710043text:2003557"},
        {"an unknown name", R"([{"effect":"EFFECT_LUCK","add":4}])", u"4"},
        {"an empty list", R"([])", u""},
        {"an element that is no object is left out", R"([3,{"effect":"EFFECT_SAILOR_ADD","add":1}])",
         u"text:710046text:2003551"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows have no item_id, so the text is composed from the effects of the blessing
        // itself, with no static entry involved.
        EXPECT_EQ(bless(std::string(R"({"effects":)") + c.effects + "}")->effectString(), c.text);
    }
    // An entry put in the list that is no effect ends the text there.
    auto b = bless(R"({"effects":[{"effect":"EFFECT_ATTACK_ADD","add":5},{"effect":"EFFECT_MP_ADD","add":1}]})");
    // Such an entry cannot come from a reply, since reading drops elements that are no objects, so
    // it is set by hand. Composing stops at it and does not skip it, which leaves just the first
    // effect's text.
    b->effects->set(1, rt::Value(u"junk"));
    EXPECT_EQ(b->effectString(), u"text:710042text:2003555");
}

TEST_F(BlessRecordsTest, EveryEffectNameHasItsTextsByTheTable) {
    for (const char16_t* name : BlessEffectVO::EFFECTS) {
        SCOPED_TRACE(rt::String(name).toUtf8());
        BlessVO::EffectTexts t = BlessVO::effectTexts(name);
        std::u16string n = name;
        // These two names have no text at all, so only their value is shown. They must be handled
        // before the twin comparison, which expects a text for the name.
        if (n == u"EFFECT_ACQUIRE_SCORE_ADD" || n == u"EFFECT_ANTI_CRIT_RATE_MULTIPLY") {
            EXPECT_EQ(std::u16string(t.name), u"");
            EXPECT_EQ(std::u16string(t.suffix), u"");
        } else if (n == u"EFFECT_ANTI_CRIT_RATE_ADD") {
            EXPECT_EQ(std::u16string(t.name), u"1400394");
            EXPECT_EQ(std::u16string(t.suffix), u"");
        } else {
            EXPECT_NE(std::u16string(t.name), u"");
            const bool multiply = n.find(u"_MULTIPLY") != std::u16string::npos;
            // The suffix depends only on whether the name contains _MULTIPLY. The twin below is
            // formed by cutting the 8 letters of MULTIPLY or the 3 of ADD from the end and
            // appending the other word.
            EXPECT_EQ(std::u16string(t.suffix), multiply ? u"200354" : u"200355");
            // The MULTIPLY kind names the same text as its ADD twin.
            std::u16string twin = multiply ? n.substr(0, n.size() - 8) + u"ADD" : n.substr(0, n.size() - 3) + u"MULTIPLY";
            EXPECT_EQ(std::u16string(BlessVO::effectTexts(rt::String(twin)).name), std::u16string(t.name));
        }
    }
}

TEST_F(BlessRecordsTest, APriestKeepsTheStaticTextsAndIsKeyedById) {
    struct Case {
        const char* row;
        const char16_t* key;
        const char16_t *name, *title, *introduction;
    } cases[] = {
        {R"({"id":3,"name":"x","title":"Other","introduction":"y","require_coins":500,"require_golds":"20",
            "is_allow_coins":true,"is_allow_golds":1})",
         u"id3", u"n3", u"Father Ode", u"Keeps the bell"},
        {R"({"id":7,"name":"x","title":"Wanderer","introduction":"y"})", u"id7", u"x", u"Wanderer", u"y"},
        {R"({"id":"4","title":"Reply"})", u"id4", nullptr, u"Sister Ama", nullptr},
    };
    // Id 3 is in the static table, so its name, title and introduction replace those of the row.
    // Id 7 is not, and keeps the row's texts. The static entry of id "4" has a title only, and as
    // the row has no name or introduction either, both stay null.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        auto p = PriestsVO::getInstanceByObject(json(c.row));
        // The map key is "id" followed by the number, so the id 4 gives the same form of key
        // whether it came as text or as number.
        EXPECT_EQ(rt::toString(p->hashMapKey()), c.key);
        EXPECT_EQ(p->title, c.title);
        if (c.name) EXPECT_EQ(p->name, c.name);
        else EXPECT_TRUE(p->name.isNull());
        if (c.introduction) EXPECT_EQ(p->introduction, c.introduction);
        else EXPECT_TRUE(p->introduction.isNull());
    }
    // The first row again, now for its payment keys: the text "20" reads as 20, and a 1 counts as
    // true for is_allow_golds.
    auto paid = PriestsVO::getInstanceByObject(json(cases[0].row));
    EXPECT_EQ(paid->require_coins, 500u);
    EXPECT_EQ(paid->require_golds, 20u);
    EXPECT_TRUE(paid->is_allow_coins);
    EXPECT_TRUE(paid->is_allow_golds);
    auto same = rt::make<PriestsVO>();
    // The update fills the object it is given and returns that same object, so references held
    // elsewhere stay valid.
    EXPECT_EQ(PriestsVO::upDataInstanceByObject(json(R"({"id":9})"), same), same);
    // Reading priests that the table does not know, such as 7 and 9, must not add them to it.
    EXPECT_EQ(game::common::StaticData::getInstance()->priestStaticData()->length(), 2);
}

// A round is keyed by its number; its priests are a map of its priests' rows, empty entries
// skipped (none when a row is no priest, with one failure logged), and its drawn blessing that
// of "blessing" (null when absent or null).
TEST_F(BlessRecordsTest, ARoundHoldsItsNumberSellOutPriestsAndDrawnBlessing) {
    struct Case {
        const char* name;
        std::string round;
        int priests;  // -1: none
        std::uint32_t drawn;  // the drawn blessing's id, 0: none
        std::size_t failures;
    };
    // A single bad priest row discards the whole map, good rows included, and leaves the field
    // empty, while an absent priests key gives an empty map. The two parts fail separately: in the
    // last row the blessing is logged as a failure, but the one priest is kept.
    const Case cases[] = {
        {"priests and a blessing", R"({"round":2,"is_sellout":true,"priests":[{"id":1},{"id":3}],"blessing":{"item_id":41,"blessing_id":8}})", 2, 8, 0},
        {"empty entries skipped", R"({"round":2,"priests":[null,{"id":1},{},[],false,0,"",{"id":3}]})", 2, 0, 0},
        {"priests keyed by index", R"({"round":2,"priests":{"1":{"id":3},"0":{"id":1}}})", 2, 0, 0},
        {"neither", R"({"round":2})", 0, 0, 0},
        {"a blessing of null", R"({"round":2,"blessing":null})", 0, 0, 0},
        {"a priest without its id", R"({"round":2,"priests":[{"id":1},{"title":"Ode"}]})", -1, 0, 1},
        {"a priest that is a text", R"({"round":2,"priests":[{"id":1},"x"]})", -1, 0, 1},
        {"priests as a text", R"({"round":2,"priests":"x"})", -1, 0, 1},
        {"a blessing of other words", R"({"round":2,"priests":[{"id":1}],"blessing":{"other":1}})", 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each row starts the count at zero, so failures logged by earlier rows
        // are not counted again.
        testsupport::TraceRecorder trace;
        auto r = RoundBlessVO::getInstanceByObject(json(c.round), u"Rounds", u"church/onekey_donate");
        EXPECT_EQ(rt::toString(r->hashMapKey()), u"2");
        if (c.priests < 0) {
            EXPECT_FALSE(r->priests);
        } else {
            ASSERT_TRUE(r->priests);
            EXPECT_EQ(r->priests->length(), c.priests);
        }
        // The number compared is the drawn blessing's blessing_id, 8 in the first row, and not its
        // item_id of 41.
        EXPECT_EQ(r->blessings ? r->blessings->blessing_id : 0u, c.drawn);
        // Failures are found under the tag passed to the reader as its second argument. Skipped
        // empty entries log nothing, so the second row expects 0.
        EXPECT_EQ(trace.tagged("Rounds").size(), c.failures);
    }
    EXPECT_TRUE(RoundBlessVO::getInstanceByObject(json(R"({"round":2,"is_sellout":true})"))->is_sellout);
}

TEST_F(BlessRecordsTest, TheReliefStateCopiesItsThreeKeys) {
    // The coins arrive as the text "120" and are read as a number; the unknown key x has no
    // effect.
    auto c = ChurchVO::getInstanceByObject(json(R"({"coins":"120","is_allow_relief":true,"condition_coins":500,"x":1})"));
    EXPECT_EQ(c->coins, 120u);
    EXPECT_TRUE(c->is_allow_relief);
    EXPECT_EQ(c->condition_coins, 500u);
    // A reply that is a list has none of the three keys, so the defaults stay and nothing is
    // thrown.
    auto none = ChurchVO::getInstanceByObject(json("[1]"));
    EXPECT_EQ(none->coins, 0u);
    EXPECT_FALSE(none->is_allow_relief);
}

}  // namespace
