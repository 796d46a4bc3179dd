/*
 * Checks how replies about the player's main state become value objects and ordered maps, and how
 * static data is merged into them. Some tests only parse a reply and read the result back. The
 * others install a small static source first, because chests, ship designs and professions are
 * looked up there by id. The recurring rules are that missing parts become zeros, empty maps or
 * nulls, and that a reply naming an unknown design keeps its own values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/ModelStaticSource.h"
#include "game/utils/HashMap.h"
#include "game/vo/kuafu/KuafuRankVo.h"
#include "game/vo/rank/RoleRankSimpleVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/main/CartsSimpleVO.h"
#include "game/vo/main/CartsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/ModelColorVO.h"
#include "game/vo/main/PeerageSimpleVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/StarinfoSimpleVO.h"
#include "game/vo/main/StarsItemSimpleVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "game/common/CommonNew.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IStaticData.h"
#include "game/vo/task/TaskProfessionVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/Json.h"
#include "support/ManualClockFixture.h"

using namespace game::vo::main;

namespace {

using testsupport::json;

// The total is sent as the text "5" and still read as a number. An empty starinfo object gives a
// record with an empty star map, while a missing one gives null; the step map exists either way.
TEST(CartsVOTest, ACoinReplyBuildsItsStepsAndStarsWithZerosForWhatIsMissing) {
    struct Case { const char* reply; std::uint32_t left, total; int carts; bool starinfo; int stars; };
    const std::vector<Case> cases = {
        {R"({"left":2,"total":"5","carts":[{"n":1,"golds":10,"coins":100}],
             "starinfo":{"max_star":5,"current_star":2,"stars":[{"star":1},{"star":2}]}})", 2, 5, 1, true, 2},
        {R"({"carts":[]})", 0, 0, 0, false, 0},
        {R"({"starinfo":{}})", 0, 0, 0, true, 0},
        {"{}", 0, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        auto vo = CartsVO::getInstanceByObject(json(c.reply));
        EXPECT_EQ(vo->left, c.left) << c.reply;
        EXPECT_EQ(vo->total, c.total) << c.reply;
        ASSERT_TRUE(vo->cartsHashMap) << c.reply;
        EXPECT_EQ(vo->cartsHashMap->length(), c.carts) << c.reply;
        // The double negation turns the reference into a bool, so that it can be compared with the
        // expected flag.
        EXPECT_EQ(!!vo->starinfo, c.starinfo) << c.reply;
        if (vo->starinfo) {
            ASSERT_TRUE(vo->starinfo->stars);
            EXPECT_EQ(vo->starinfo->stars->length(), c.stars) << c.reply;
        }
    }
    auto first = CartsVO::getInstanceByObject(json(cases[0].reply));
    // Steps are found by their number n and stars by their star value, so the 1 and 2 here are
    // keys and not positions.
    EXPECT_EQ(first->cartsHashMap->getValueByKey(rt::Value(1)).as<CartsSimpleVO>()->golds, 10u);
    EXPECT_EQ(first->starinfo->max_star, 5u);
    EXPECT_EQ(first->starinfo->stars->getValueByKey(rt::Value(2)).as<StarsItemSimpleVO>()->star, 2u);
}

TEST(CartsVOTest, StepsOfTheSameNumberBothStayAndTheKeyFindsTheLater) {
    auto vo = CartsVO::getInstanceByObject(json(R"({"carts":[{"n":1,"golds":1},{"n":1,"golds":2}]})"));
    // The length counts the entries and not the distinct keys, so a repeated number gives 2 here
    // while the lookup by key returns the second step with 2 golds.
    ASSERT_EQ(vo->cartsHashMap->length(), 2);
    EXPECT_EQ(vo->cartsHashMap->getValueByKey(rt::Value(1)).as<CartsSimpleVO>()->golds, 2u);
}

TEST(ModelColorVOTest, StartsWithNoColours) {
    ModelColorVO c;
    EXPECT_EQ(c.disabledColor + c.normalColor + c.mouseColor, 0u);
    // The colour texts start as null, which is a stricter check than being empty.
    EXPECT_TRUE(c.disabledColorStr.isNull() && c.normalColorStr.isNull() && c.mouseColorStr.isNull());
}

TEST(RoleVOTest, TheRankingEntryOfARoleCarriesItsUidAsUserId) {
    // Both ids are sent with different values, so the assertion below can tell that the ranking
    // entry takes uid and passes over user_id.
    auto role = RoleVO::getInstanceByObject(json(R"({"uid":"u-7","user_id":"other","nickname":"Ann","guild_id":"g1",
        "guild_title":"Sea","level":31,"military":1200,"reputation":55.5})"));
    auto entry = role->roleRankSimpleVO();
    EXPECT_EQ(entry->user_id.toUtf8(), "u-7");
    EXPECT_EQ(entry->nickname.toUtf8(), "Ann");
    EXPECT_EQ(entry->guild_id.toUtf8(), "g1");
    EXPECT_EQ(entry->guild_title.toUtf8(), "Sea");
    EXPECT_EQ(entry->level, 31u);
    EXPECT_EQ(entry->military, 1200);
    EXPECT_EQ(entry->reputation, 55.5);
    // Because each call builds its own entry, a change to one doesn't show up in another.
    EXPECT_NE(role->roleRankSimpleVO(), entry) << "a new entry each time";
}

TEST(RoleVOTest, TheEffectLineBreaksBetweenAttackAndDefence) {
    // Each effect: its stat's text, then its signed value with the per-cent sign of a multiplier.
    const std::string A = "<font color='#ffc600'>710042</font>";
    const std::string TA = "<font color='#ffc600'>710044</font>";
    const std::string D = "<font color='#ffc600'>710043</font>";
    const std::string TD = "<font color='#ffc600'>710045</font>";
    struct Case { const char* effects; std::string text; };
    // A line break goes in where an attack effect and a defence effect directly follow each other,
    // in either order; attack and trick attack count as the same side. The score effect prints
    // nothing but still occupies its place: in the last case it stands between defence and attack,
    // and no break appears.
    const std::vector<Case> cases = {
        {"[]", ""},
        {R"([{"effect":"EFFECT_ATTACK_MULTIPLY","effect_value":5}])", A + " +5% "},
        {R"([{"effect":"EFFECT_ATTACK_MULTIPLY","effect_value":5},{"effect":"EFFECT_DEFENCE_MULTIPLY","effect_value":2.5}])",
         A + " +5% \n" + D + " +2.5% "},
        {R"([{"effect":"EFFECT_TRICK_DEFENCE_MULTIPLY","effect_value":1},{"effect":"EFFECT_TRICK_ATTACK_MULTIPLY","effect_value":2}])",
         TD + " +1% \n" + TA + " +2% "},
        {R"([{"effect":"EFFECT_ATTACK_MULTIPLY","effect_value":1},{"effect":"EFFECT_TRICK_ATTACK_MULTIPLY","effect_value":2}])",
         A + " +1% " + TA + " +2% "},
        {R"([{"effect":"EFFECT_ACQUIRE_SCORE_ADD","effect_value":9},{"effect":"EFFECT_DEFENCE_MULTIPLY","effect_value":1}])", D + " +1% "},
        {R"([{"effect":"EFFECT_DEFENCE_MULTIPLY","effect_value":1},{"effect":"EFFECT_ACQUIRE_SCORE_ADD","effect_value":9},
            {"effect":"EFFECT_ATTACK_MULTIPLY","effect_value":3}])", D + " +1% " + A + " +3% "},
    };
    for (const Case& c : cases) {
        auto role = RoleVO::getInstanceByObject(json((std::string(R"({"effects":)") + c.effects + "}").c_str()));
        EXPECT_EQ(role->effectString().toUtf8(), c.text) << c.effects;
    }
    // A role that was never filled from a reply has no effect list and must give an empty text, as
    // an empty list does.
    RoleVO none;  // effects null
    EXPECT_EQ(none.effectString().toUtf8(), "");
}

TEST(MainVOTest, ContestHistoriesBecomeOrderedMaps) {
    MainVO main;
    // A null history gives an empty map and not a null one. The loop only requires the two maps to
    // agree in length; the exact count for two rows is checked after it.
    for (const char* list : {"null", "[]", "[{\"rank\":1},{\"rank\":2}]"}) {
        auto ranks = main.getkuafuRankHashMap(json(list));
        auto votes = main.getkuafuVoteHashMap(json(list));
        ASSERT_TRUE(ranks && votes) << list;
        EXPECT_EQ(ranks->length(), votes->length()) << list;
    }
    auto ranks = main.getkuafuRankHashMap(json("[{\"rank\":1},{\"rank\":2}]"));
    ASSERT_EQ(ranks->length(), 2);
    EXPECT_TRUE(ranks->getValueByIndex(1).as<game::vo::kuafu::KuafuRankVo>());
}

class PeerageChestTest : public ManualClockFixture {};

// The chest isn't stored in the peerage but looked up from chest_id when asked for. After the id
// changes from 9, which has a static row, to 10, which has none, the same object answers null and
// not the earlier chest.
TEST_F(PeerageChestTest, ThePeerageChestIsTheStaticChestItemOrNull) {
    modeltest::ModelStaticSource::install();
    PeerageSimpleVO peerage;
    peerage.chest_id = 9;
    ASSERT_TRUE(peerage.chest());
    EXPECT_EQ(peerage.chest()->item_id, 9u);
    peerage.chest_id = 10;
    EXPECT_FALSE(peerage.chest());
}

// One static ship (id 7) with everything the main model takes from a static ship.
class OneShipSource : public modeltest::ModelStaticSource {
public:
    // Answers for the ships table alone and passes each other name on to the base source, so the
    // remaining static tables keep their usual contents. The two empty cabins in the row let the
    // tests tell the design's cabins from a ship's own.
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"ShipsStaticData")
            return json(R"([{"ship_id":7,"name":"Brig","title":"T","introduction":"I","magic":"M","magic_intro":"MI",
                             "max_artilleries":12,"max_sailor_room":300,"max_space":40,"rare":3,"original":{"o":1},
                             "base":{},"spaces":[{},{}]}])");
        return ModelStaticSource::getJson(name, keep);
    }
};

class ShipsFromTheStaticTableTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        modeltest::ModelStaticSource::install();
        // Puts the one-ship source in place after the general installation, so that the ship
        // lookups in these tests find design 7 and no other.
        game::common::CommonNew::res() = rt::make<OneShipSource>();
    }
};

TEST_F(ShipsFromTheStaticTableTest, ShipsTakeTheStaticShipsTexts) {
    using game::vo::shipyard::ShipSimpleVO;
    MainVO main;
    // The three rows cover the cases of the merge: ship a has a design and no cabins of its own, b
    // has a design and one cabin, and c names design 8, which doesn't exist.
    const char* reply = R"([{"role_ship_id":"a","ship_id":7,"name":"mine"},
                            {"role_ship_id":"b","ship_id":7,"spaces":[{}]},
                            {"role_ship_id":"c","ship_id":8,"name":"unknown"}])";
    // The map is keyed by role_ship_id and not by design, so a and b stay apart although both are
    // of design 7.
    auto full = main.getShipsHashMap(json(reply));
    ASSERT_EQ(full->length(), 3);
    auto a = full->getValueByKey(rt::Value(u"a")).as<ShipSimpleVO>();
    ASSERT_TRUE(a);
    // The design's name wins over the reply's: "mine" is replaced by "Brig". Ship c keeps its
    // "unknown" because there is no design to take a name from.
    EXPECT_EQ(a->name.toUtf8(), "Brig");
    EXPECT_EQ(a->title.toUtf8(), "T");
    EXPECT_EQ(a->introduction.toUtf8(), "I");
    EXPECT_EQ(a->magic.toUtf8(), "M");
    EXPECT_EQ(a->magic_intro.toUtf8(), "MI");
    EXPECT_EQ(a->max_artilleries, 12u);
    EXPECT_EQ(a->max_sailor_room, 300u);
    EXPECT_EQ(a->max_space, 40u);
    EXPECT_EQ(a->rare, 3u);
    // The design's original block stays a plain object, while its base block becomes the ship's
    // shipBase, which exists even though the block is empty.
    EXPECT_TRUE(a->original.is<rt::DynObject>());
    EXPECT_TRUE(a->shipBase);
    ASSERT_TRUE(a->spaces);
    EXPECT_EQ(a->spaces->length(), 2);  // its own cabins were empty: the static ship's
    auto b = full->getValueByKey(rt::Value(u"b")).as<ShipSimpleVO>();
    EXPECT_EQ(b->spaces->length(), 1);  // its own cabins stay
    auto c = full->getValueByKey(rt::Value(u"c")).as<ShipSimpleVO>();
    EXPECT_EQ(c->name.toUtf8(), "unknown");  // no static ship: the reply's values

    // The short form is built from the same reply and must pick up the design's fields as the full
    // form does.
    auto simple = main.getShipSimpledHashMap(json(reply))->getValueByKey(rt::Value(u"a")).as<ShipSimpleVO>();
    EXPECT_EQ(simple->title.toUtf8(), "T");
    // The ship itself takes the design's fields from the catalogue, in the short form too.
    EXPECT_EQ(simple->max_space, 40u);
    EXPECT_EQ(simple->rare, 3u);
}

// A fleet row's own cabins, in "spaces" or in its "original", are its cabins in index order
// whichever way the server writes the list; the design's two only where the row lists none.
TEST_F(ShipsFromTheStaticTableTest, AFleetRowsCabinsAreReadAsWrittenAndTheDesignsOnlyWhereItHasNone) {
    using game::vo::shipyard::ShipSimpleVO;
    using game::vo::shipyard::ShipSpaceVO;
    // Each cabin is written as its id, a space and its category. The design's cabins are empty
    // objects, so they have id 0 and no category, and come out as "0 " with nothing after the
    // space.
    const std::vector<std::string> own{"11 CARGO", "12 SAILOR"}, design{"0 ", "0 "};
    // The expected list is held by reference, so its address tells further down which of the two
    // lists a form stands for.
    struct Form {
        const char* list;
        const std::vector<std::string>& cabins;
    } forms[] = {
        {R"([{"space_id":11,"category":"CARGO"},{"space_id":12,"category":"SAILOR"}])", own},
        {R"({"0":{"space_id":11,"category":"CARGO"},"1":{"space_id":12,"category":"SAILOR"}})", own},
        {R"({"1":{"space_id":12,"category":"SAILOR"},"0":{"space_id":11,"category":"CARGO"}})", own},
        {R"({"0":{"space_id":11,"category":"CARGO"},"2":{"space_id":12,"category":"SAILOR"}})", own},
        {"{}", design},
        {"[]", design},
    };
    MainVO main;
    // The percent sign marks where the list goes. The first member gives a row ending in
    // "spaces":[...], the second one ending in "original":{"spaces":[...]}, and both must lead to
    // the same cabins.
    for (const char* member : {R"("spaces":%)", R"("original":{"spaces":%})"}) {
        for (const Form& f : forms) {
            std::string row = std::string(R"([{"role_ship_id":"a","ship_id":7,)") + member + "}]";
            // Fills in the list under test. In the object forms the keys are indexes: "1" written
            // before "0" still gives cabin 11 first, and a gap from "0" to "2" still gives two
            // cabins without a blank between them.
            row.replace(row.find('%'), 1, f.list);
            SCOPED_TRACE(row);
            auto ship = main.getShipsHashMap(json(row))->getValueByKey(rt::Value(u"a")).as<ShipSimpleVO>();
            ASSERT_TRUE(ship && ship->spaces);
            std::vector<std::string> cabins;
            // Walks the cabins in the map's own order, so a wrong order fails the comparison just
            // as a missing cabin does.
            for (const rt::Value& v : ship->spaces->arr()->items()) {
                auto cabin = v.as<ShipSpaceVO>();
                cabins.push_back(std::to_string(cabin->space_id) + " " + cabin->category.toUtf8());
            }
            EXPECT_EQ(cabins, f.cabins);
            // Comparing addresses picks the expected count: the ship's own list has one CARGO
            // cabin, and the design's blank cabins have none.
            EXPECT_EQ(ship->getNumByCategory(ShipSpaceVO::CARGO), &f.cabins == &own ? 1 : 0);
        }
    }
}

// A static profession table with one profession.
class ProfessionTables : public game::common::interfaces::IStaticData {
    RT_CLASS(ProfessionTables, game::common::interfaces::IStaticData)
public:
    // The test fills this map directly, which is why the two load methods below have nothing to
    // do.
    rt::Ref<game::utils::HashMap> professionStaticData = rt::make<game::utils::HashMap>();
    void loadStaticData() override {}
    void initStaticData() override {}
};

}  // namespace

// Registers the map under its name, so it can be reached by reflection from code that knows the
// object only as IStaticData.
RT_DEFINE_CLASS(ProfessionTables, "mainvotest.ProfessionTables") {
    c.var(u"professionStaticData", &ProfessionTables::professionStaticData);
}

namespace {

class RoleProfessionTest : public ManualClockFixture {};

// A role carries just the number of its profession, and the title has to come from the static
// table. The table is therefore filled and put in place as the shared static data before a role is
// asked for it.
TEST_F(RoleProfessionTest, TheProfessionIsTheTitleOfTheStaticProfession) {
    auto tables = rt::make<ProfessionTables>();
    auto merchant = rt::make<game::vo::task::TaskProfessionVO>();
    merchant->prof_id = 2;
    merchant->title = u"Merchant";
    tables->professionStaticData->add(rt::Value(merchant));
    game::common::Common::staticData() = tables;
    struct Case { const char* role; const char* title; };
    // Number 2 has a row. Number 3 has none, and the last role gives no number; both must end in
    // an empty title and not fail.
    for (const Case& c : {Case{R"({"prof_id":2})", "Merchant"}, Case{R"({"prof_id":3})", ""}, Case{"{}", ""}}) {
        auto role = RoleVO::getInstanceByObject(json(c.role));
        EXPECT_EQ(role->profession().toUtf8(), c.title) << c.role;
        // The same text must come back when the property is read by its name, so the getter and
        // the reflected property can't drift apart.
        EXPECT_EQ(rt::toString(rt::getProperty(*role, u"profession")).toUtf8(), c.title);
    }
}

}  // namespace
