/*
 * Checks how a kept battle reply is merged into the corps state already on show. A test parks a
 * reply in responseTempData and calls initEnterData, which applies the reply's parts to the corps
 * state, the main state and the role. The same reply can be applied again by another view, so it
 * may be older than what is shown, and most tests ask whether the held object stays or gives way.
 * That is judged by comparing pointers, since equal contents would not tell the two apart. The
 * models are reached through getInstance, so tests that loop over a table set the held state anew
 * in each round.
 */
#include "game/model/CorpsModelLocator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "game/model/MainModelLocator.h"
#include "game/module/corps/CorpsInfo.h"
#include "support/NoticeStandIns.h"
#include "support/TraceRecorder.h"
#include "support/UiFixture.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyJson.h"
#include "game/common/CommonNew.h"
#include "game/model/FakeShipSource.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsMemberRankVO.h"
#include "game/vo/corps/CorpsRankVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/components/velmarComponents/abstract/IHashData.h"
#include "rt/Array.h"
#include "rt/JSON.h"

namespace {

using game::model::CorpsModelLocator;
using game::module::corps::CorpsInfo;
using game::utils::HashMap;
using game::utils::MyJson;
using namespace game::vo::corps;

// No key is passed to add, so the entries supply their own: a fort its fort_id, a ranking or
// member its rank.
rt::Ref<HashMap> mapOf(std::initializer_list<rt::Value> values) {
    auto m = rt::make<HashMap>();
    for (const rt::Value& v : values) m->add(v);
    return m;
}

// A negative boss id means a fort without a boss, and life is then ignored. The parameter is wider
// than the 32-bit field so that -1 cannot be mistaken for a real id.
rt::Value fort(std::uint32_t id, std::int64_t bossId, double life) {
    auto f = rt::make<CorpsFortVO>();
    f->fort_id = id;
    if (bossId >= 0) {
        f->boss = rt::make<CorpsBossInfoVO>();
        f->boss->boss_id = static_cast<std::uint32_t>(bossId);
        f->boss->life = life;
    }
    return rt::Value(f);
}

rt::Value rank(double r, double guild, double bloods) {
    auto v = rt::make<CorpsRankVO>();
    v->rank = r;
    v->guild_id = guild;
    v->bloods = bloods;
    return rt::Value(v);
}

rt::Value member(std::uint32_t r, std::uint32_t quantity) {
    auto v = rt::make<CorpsMemberRankVO>();
    v->rank = r;
    v->quantity = quantity;
    return rt::Value(v);
}

struct GuardCase {
    const char* name;
    // Left empty, this stands for no held map at all: the test passes null and not an empty map.
    std::vector<rt::Value> held;
    std::vector<rt::Value> fresh;
    CorpsModelLocator::Condition condition;
    bool replaced;
};

// Prints the short name in failure messages in place of the bytes of the struct.
void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class GuardedReplacement : public ::testing::TestWithParam<GuardCase> {};

TEST_P(GuardedReplacement, ReplacesOnlyWhenAHeldEntryIsSuperseded) {
    const GuardCase& c = GetParam();
    auto held = rt::make<HashMap>();
    for (const rt::Value& v : c.held) held->add(v);
    auto fresh = rt::make<HashMap>();
    for (const rt::Value& v : c.fresh) fresh->add(v);
    auto result = CorpsModelLocator::guardedReplacement(c.held.empty() ? nullptr : held, fresh, c.condition);
    // The guard hands back one of the two maps it was given and does not mix them, so the pointers
    // are compared.
    EXPECT_EQ(result.get(), c.replaced ? fresh.get() : held.get());
}

// One superseded entry is enough to replace the whole map. A fort counts when its key and boss
// match and the fresh life is not higher: 1000 gives way to 900 or 1000 but not to 1100. A ranking
// counts when the guild matches and bloods is not lower, a member when quantity is not lower. In
// memberMore rank 1 falls from 5 to 4, but rank 2 stays at 3, and that lets the fresh map in. The
// names also become test names, so they must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Tables, GuardedReplacement,
    ::testing::Values(
        GuardCase{"nothingHeld", {}, {fort(1, 5, 900)}, CorpsModelLocator::fortCondition, true},
        GuardCase{"fortBossWeaker", {fort(1, 5, 1000)}, {fort(1, 5, 900)}, CorpsModelLocator::fortCondition, true},
        GuardCase{"fortBossSame", {fort(1, 5, 1000)}, {fort(1, 5, 1000)}, CorpsModelLocator::fortCondition, true},
        GuardCase{"fortBossStronger", {fort(1, 5, 1000)}, {fort(1, 5, 1100)}, CorpsModelLocator::fortCondition, false},
        GuardCase{"fortOtherBoss", {fort(1, 5, 1000)}, {fort(1, 6, 10)}, CorpsModelLocator::fortCondition, false},
        GuardCase{"fortOtherBossButSecondMatches", {fort(1, 5, 1000), fort(2, 7, 500)},
                  {fort(1, 6, 10), fort(2, 7, 400)}, CorpsModelLocator::fortCondition, true},
        GuardCase{"fortsWithoutBosses", {fort(1, -1, 0)}, {fort(1, -1, 0)}, CorpsModelLocator::fortCondition, false},
        GuardCase{"fortKeyMissing", {fort(1, 5, 1000)}, {fort(2, 5, 1)}, CorpsModelLocator::fortCondition, false},
        GuardCase{"rankSameGuildMore", {rank(1, 10, 500)}, {rank(1, 10, 600)}, CorpsModelLocator::rankCondition, true},
        GuardCase{"rankSameGuildEqual", {rank(1, 10, 500)}, {rank(1, 10, 500)}, CorpsModelLocator::rankCondition, true},
        GuardCase{"rankSameGuildLess", {rank(1, 10, 500)}, {rank(1, 10, 400)}, CorpsModelLocator::rankCondition, false},
        GuardCase{"rankOtherGuild", {rank(1, 10, 500)}, {rank(1, 11, 900)}, CorpsModelLocator::rankCondition, false},
        GuardCase{"memberMore", {member(1, 5), member(2, 3)}, {member(1, 4), member(2, 3)},
                  CorpsModelLocator::memberCondition, true},
        GuardCase{"memberLessEverywhere", {member(1, 5), member(2, 3)}, {member(1, 4), member(2, 2)},
                  CorpsModelLocator::memberCondition, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The scene as the UI manager holds it, and the information panel's attack wait.
class CorpsModelLocatorTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        corps = rt::make<testsupport::RecordingCorps>();
        // The recorder writes to a log it is given, so one is created before the scene is handed
        // to the UI manager. outFort() reads the same log.
        corps->log = std::make_shared<std::vector<std::string>>();
        ui->corps = corps;
        // This is a static value, so a wait set by one test would carry over into the next. NaN
        // stands for no wait running.
        CorpsInfo::ATTACK_TIME_LEFT = std::numeric_limits<double>::quiet_NaN();
        // The battle writes its nearby ships and the effects into the main state and its role.
        main()->role(rt::make<game::vo::main::RoleVO>());
    }
    // Only stores the parsed reply. Nothing is applied until initEnterData is called, and it can
    // then be applied more than once.
    void park(const char* json) { vo()->responseTempData = MyJson::parse(rt::String::fromUtf8(json)); }
    rt::Ref<CorpsModelLocator> model() { return CorpsModelLocator::getInstance(); }
    rt::Ref<CorpsVO> vo() { return model()->corpsVO; }
    // Builds a side directly, with both figures given. Tests about missing figures build theirs
    // from a reply instead.
    rt::Ref<CorpsInfoVO> info(double bloods, double leftSailors) {
        auto i = rt::make<CorpsInfoVO>();
        i->bloods = bloods;
        i->left_sailors = leftSailors;
        return i;
    }

    // Counts the returns to the outer map since the log was last cleared, so a test that does not
    // clear it sees a running total.
    int outFort() const { return static_cast<int>(std::count(corps->log->begin(), corps->log->end(), "corps.enterOutFort")); }
    rt::Ref<testsupport::RecordingCorps> corps;
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
};

TEST_F(CorpsModelLocatorTest, NothingStoredOrNoBattleObjectDoesNothing) {
    auto before = vo()->corpsInfoVO();
    // Three replies have nothing to apply: none parked, one without a corps key, and one whose
    // corps is a number and not an object.
    model()->initEnterData();
    park(R"({"other":1})");
    model()->initEnterData();
    park(R"({"corps":5})");
    model()->initEnterData();
    EXPECT_EQ(vo()->corpsInfoVO().get(), before.get());
    EXPECT_FALSE(main()->guildBattleNearbyHashMap());
    EXPECT_FALSE(main()->role()->effects);
}

TEST_F(CorpsModelLocatorTest, FirstApplicationTakesTheListsAndOutscoresTheEmptyOwnState) {
    auto initial = vo()->corpsInfoVO();
    EXPECT_EQ(initial->bloods, 0);
    // Carries each list that has no held counterpart yet, so all are taken without a comparison.
    // The side itself is compared: 50 is more than the initial 0.
    park(R"({"corps":{"bloods":50,"left_sailors":3,"ranks":[{"rank":1,"guild_id":10,"bloods":500}],
             "members":[{"rank":1,"quantity":4}],"roles":[{"uid":"r1"}],"effects":[{"effect":"E","add":2}]}})");
    model()->initEnterData();
    ASSERT_NE(vo()->corpsInfoVO().get(), initial.get()) << "any damage beats the empty side's 0";
    EXPECT_EQ(vo()->corpsInfoVO()->bloods, 50);
    ASSERT_TRUE(vo()->ranksHashMap());
    EXPECT_EQ(vo()->ranksHashMap()->length(), 1);
    ASSERT_TRUE(vo()->members());
    EXPECT_EQ(vo()->members()->length(), 1);
    ASSERT_TRUE(main()->guildBattleNearbyHashMap());
    EXPECT_EQ(main()->guildBattleNearbyHashMap()->length(), 1);
    const auto effects = main()->role()->effects;
    ASSERT_TRUE(effects);
    EXPECT_EQ(effects->length(), 1);
}

// A side built from a reply that lacks a figure holds 0 for it: more damage replaces it, and a
// side without sailors is sunk (the fresh side keeps none, the inner map gives way to the outer).
TEST_F(CorpsModelLocatorTest, ASideWithoutAFigureIsOutscoredAndSunk) {
    struct Case {
        const char* held;   // the reply the shown side was built from
        const char* reply;  // the re-applied battle reply
        bool replaced;
        double leftSailors;
        int outFort;
    };
    // Row 1 lacks bloods, so 0 is held and 10 replaces it. Row 2 lacks left_sailors: 20 beats 10,
    // yet the fresh side shows 0 sailors and not the reply's 9, and the outer map returns. In row
    // 3 equal damage keeps the held side, which is still sunk. Row 4 lacks neither figure, so the
    // reply's 9 sailors are taken and the inner map stays.
    const std::vector<Case> table = {
        {R"({"fort_id":2,"left_sailors":5})", R"({"corps":{"bloods":10,"left_sailors":5}})", true, 5, 0},
        {R"({"fort_id":2,"bloods":10})", R"({"corps":{"bloods":20,"left_sailors":9}})", true, 0, 1},
        {R"({"fort_id":2,"bloods":10})", R"({"corps":{"bloods":10,"left_sailors":9}})", false, 0, 1},
        {R"({"fort_id":2,"bloods":10,"left_sailors":4})", R"({"corps":{"bloods":20,"left_sailors":9}})", true, 9, 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(std::string(c.held) + " then " + c.reply);
        // Cleared in each round so that outFort() counts this row alone. The inner flag is set
        // again as well, because a return to the outer map turns it off.
        corps->log->clear();
        corps->inner = true;
        vo()->corpsInfoVO(CorpsInfoVO::getInstanceByObject(MyJson::parse(rt::String::fromUtf8(c.held))));
        auto held = vo()->corpsInfoVO();
        CorpsInfo::ATTACK_TIME_LEFT = 7;
        park(c.reply);
        model()->initEnterData();
        EXPECT_EQ(vo()->corpsInfoVO().get() != held.get(), c.replaced);
        EXPECT_EQ(vo()->corpsInfoVO()->left_sailors, c.leftSailors);
        EXPECT_EQ(outFort(), c.outFort);
    }
}

TEST_F(CorpsModelLocatorTest, OwnStateIsReplacedOnlyByMoreDamage) {
    struct Case {
        double heldBloods, heldSailors, timeLeft;
        const char* reply;
        bool replaced;
        std::uint32_t attackCd;
        double leftSailors;
    };
    // Row 1 has equal damage, which is not enough. In row 2 one point more replaces the side, and
    // attack_cd becomes 12, the whole part of the panel's remaining 12.7, and not the reply's 3.
    // In row 3 the held side has no sailors, so the fresh one gets 0 in place of 9. In row 4 no
    // wait is running, and attack_cd is 0.
    const std::vector<Case> table = {
        {100, 5, 12.7, R"({"corps":{"bloods":100,"left_sailors":9,"attack_cd":3}})", false, 0, 5},
        {100, 5, 12.7, R"({"corps":{"bloods":101,"left_sailors":9,"attack_cd":3}})", true, 12, 9},
        {100, 0, 12.7, R"({"corps":{"bloods":101,"left_sailors":9}})", true, 12, 0},
        {100, 5, std::numeric_limits<double>::quiet_NaN(), R"({"corps":{"bloods":200,"left_sailors":1}})", true, 0, 1},
    };
    for (const Case& c : table) {
        vo()->corpsInfoVO(info(c.heldBloods, c.heldSailors));
        auto held = vo()->corpsInfoVO();
        CorpsInfo::ATTACK_TIME_LEFT = c.timeLeft;
        park(c.reply);
        model()->initEnterData();
        EXPECT_EQ(vo()->corpsInfoVO().get() != held.get(), c.replaced) << c.reply;
        EXPECT_EQ(vo()->corpsInfoVO()->left_sailors, c.leftSailors) << c.reply;
        // A held side that stays keeps its own attack_cd, so the table's value for the first row
        // is not looked at.
        if (c.replaced) {
            EXPECT_EQ(vo()->corpsInfoVO()->attack_cd, c.attackCd) << c.reply;
        }
    }
}

TEST_F(CorpsModelLocatorTest, RankingAndMembersGoThroughTheGuard) {
    vo()->ranksHashMap(mapOf({rank(1, 10, 500)}));
    vo()->members(mapOf({member(1, 5)}));
    auto ranks = vo()->ranksHashMap();
    auto members = vo()->members();
    // Both lists fail the guard: the ranking has more bloods but belongs to guild 11 and not 10,
    // and the member's quantity falls from 5 to 4.
    park(R"({"corps":{"ranks":[{"rank":1,"guild_id":11,"bloods":900}],"members":[{"rank":1,"quantity":4}]}})");
    model()->initEnterData();
    EXPECT_EQ(vo()->ranksHashMap().get(), ranks.get());
    EXPECT_EQ(vo()->members().get(), members.get());
    park(R"({"corps":{"ranks":[{"rank":1,"guild_id":10,"bloods":500}],"members":[{"rank":1,"quantity":5}]}})");
    model()->initEnterData();
    EXPECT_NE(vo()->ranksHashMap().get(), ranks.get()) << "equal figures replace by an equal copy";
    EXPECT_NE(vo()->members().get(), members.get());
}

TEST_F(CorpsModelLocatorTest, NoSailorsLeftOnTheInnerMapReturnsToTheOuterMap) {
    vo()->corpsInfoVO(info(10, 0));
    // This one reply serves all three calls below. Its 5 bloods are fewer than the held 10, so the
    // held side stays and its own sailors decide which map is shown.
    park(R"({"corps":{"bloods":5}})");
    model()->initEnterData();
    EXPECT_EQ(outFort(), 0) << "the outer map is shown";
    corps->inner = true;
    model()->initEnterData();
    EXPECT_EQ(outFort(), 1);
    EXPECT_FALSE(corps->inner);
    corps->inner = true;
    // With 3 sailors left the count has to stay at the 1 reached before.
    vo()->corpsInfoVO(info(10, 3));
    model()->initEnterData();
    EXPECT_EQ(outFort(), 1) << "sailors left";
}

// The ids are added in the order given, which matters because takeProps compares the order too.
rt::Ref<HashMap> props(std::initializer_list<const char16_t*> ids) {
    auto map = rt::make<HashMap>();
    for (const char16_t* id : ids) {
        auto p = rt::make<ItemCorpsVO>();
        p->role_item_id = id;
        map->add(rt::Value(p));
    }
    return map;
}

// The kept reply's nearby ships are read as roles wherever it is applied: every form of a list of
// roles is taken (an empty list, an empty map, a list written as an object keyed by index), and
// anything else is refused with one failure logged, however often the reply is applied, while
// the two ships shown stay.
TEST_F(CorpsModelLocatorTest, KeptNearbyShipsAreReadAsRoles) {
    struct Case {
        // Null leaves the key out of the reply, while the text "null" sends the key with a JSON
        // null. The first keeps the ships without complaint, the second is refused.
        const char* roles;  // null: no key
        std::vector<std::string> shown;
        int failures;
    };
    const std::vector<std::string> held = {"a", "b"};
    // One bad element refuses the whole list: {"uid":"c"} followed by 3 does not show c. An
    // element without a uid is refused too. Empty lists are valid and clear the ships shown.
    const std::vector<Case> cases = {
        {R"([{"uid":"c"}])", {"c"}, 0},
        {R"({"0":{"uid":"c"},"2":{"uid":"d"}})", {"c", "d"}, 0},
        {"[]", {}, 0},
        {"{}", {}, 0},
        {nullptr, held, 0},
        {R"("x")", held, 1},
        {"12", held, 1},
        {"null", held, 1},
        {"[{}]", held, 1},
        {R"([{"uid":"c"},3])", held, 1},
        {R"([{"uid":"c"},{"nickname":"d"}])", held, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.roles ? c.roles : "no roles");
        // Puts ships a and b back in each round, because a row that is accepted replaces them.
        main()->setGuildBattleNearbyHashMap(MyJson::parse(u"[{\"uid\":\"a\"},{\"uid\":\"b\"}]"));
        testsupport::TraceRecorder trace;
        // The text built here is a temporary that lasts until park returns, which is long enough
        // because park parses it at once.
        park(c.roles ? (std::string(R"({"corps":{"bloods":1,"roles":)") + c.roles + "}}").c_str() : R"({"corps":{"bloods":1}})");
        model()->initEnterData();
        // Applying the reply twice must still leave a single failure line for a refused list.
        model()->initEnterData();  // a second view's start-up
        std::vector<std::string> shown;
        const auto nearby = main()->guildBattleNearbyHashMap();
        for (int i = 0; nearby && i < nearby->length(); ++i) shown.push_back(nearby->getValueByIndex(i).as<game::vo::main::RoleVO>()->uid.toUtf8());
        EXPECT_EQ(shown, c.shown);
        int failures = 0;
        // The comparison adds 1 for each matching line and 0 otherwise. Other lines under the same
        // tag do not count.
        for (const auto& line : trace.tagged("CorpsModelLocator")) failures += line.text.find("step failed: roles") != std::string::npos;
        EXPECT_EQ(failures, c.failures);
    }
}

TEST_F(CorpsModelLocatorTest, PropsAreReusedWhileTheSamePropsComeInTheSameOrder) {
    auto m = model();
    auto first = m->takeProps(props({u"a", u"b"}));
    EXPECT_FALSE(m->tempProps) << "nothing held before";
    // takeProps returns the map to use but does not store it, so the test stores it before the
    // next call, which compares against the held map.
    vo()->propsHashMap(first);

    // A new map with the same ids in the same order is dropped and the held one comes back, so
    // there is no earlier state to keep in tempProps.
    EXPECT_EQ(m->takeProps(props({u"a", u"b"})).get(), first.get());
    EXPECT_FALSE(m->tempProps);

    // The same two ids the other way round count as a change.
    auto reordered = m->takeProps(props({u"b", u"a"}));
    EXPECT_NE(reordered.get(), first.get());
    ASSERT_TRUE(m->tempProps);
    EXPECT_NE(m->tempProps.get(), first.get()) << "a copy of the held map";
    EXPECT_EQ(m->tempProps->length(), 2);

    vo()->propsHashMap(reordered);
    // An added id is a change as well. tempProps now holds the two props from before it and not
    // the three new ones.
    auto more = m->takeProps(props({u"b", u"a", u"c"}));
    EXPECT_NE(more.get(), reordered.get());
    EXPECT_EQ(m->tempProps->length(), 2);
    // With b first, the copy was taken from the reordered map and not left over from the step
    // before.
    EXPECT_EQ(m->tempProps->getValueByIndex(0).as<ItemCorpsVO>()->role_item_id, u"b");
}

// An empty static fort table, so that forts can be built from replies.
class NoStaticForts : public modeltest::FakeShipSource {
public:
    rt::Value getJson(const rt::String& name, bool keep) override {
        // Only the fort table is replaced. Other names go on to the base class, so the rest of the
        // static data stays as the other model tests have it.
        if (name == u"CorpsStaticData") return rt::JSON::parse(std::string_view("[]"));
        return FakeShipSource::getJson(name, keep);
    }
};

TEST_F(CorpsModelLocatorTest, RepliedFortsCarryTheirBossAndCategoryAndPassTheFortCondition) {
    game::common::CommonNew::res() = rt::make<NoStaticForts>();
    auto forts = [](double life) {
        // std::to_string writes 1000 as "1000.000000", which JSON reads back as the same number.
        // Fort 2 comes without a boss.
        return std::string(R"({"corps":{"forts":[{"fort_id":1,"category":"FORT_BOSS","boss":{"boss_id":5,"life":)") +
               std::to_string(life) + "}},{\"fort_id\":2}]}}";
    };
    park(forts(1000).c_str());
    model()->initEnterData();
    auto first = vo()->fortsHashMap();
    ASSERT_TRUE(first);
    // Forts are looked up by fort_id, so 1 and 2 here are ids and not positions.
    auto fort1 = first->getValueByKey(rt::Value(1)).as<CorpsFortVO>();
    ASSERT_TRUE(fort1);
    EXPECT_EQ(fort1->category.toUtf8(), "FORT_BOSS");
    ASSERT_TRUE(fort1->boss);
    EXPECT_EQ(fort1->boss->boss_id, 5u);
    EXPECT_EQ(fort1->boss->life, 1000);
    EXPECT_FALSE(first->getValueByKey(rt::Value(2)).as<CorpsFortVO>()->boss);

    park(forts(900).c_str());  // the same boss, weaker: taken over
    model()->initEnterData();
    EXPECT_NE(vo()->fortsHashMap().get(), first.get());
    // Taken again after the replacement: the next reply's 1100 is measured against the 900 now
    // held, not the first 1000.
    auto second = vo()->fortsHashMap();
    park(forts(1100).c_str());  // stronger: an older reply, kept out
    model()->initEnterData();
    EXPECT_EQ(vo()->fortsHashMap().get(), second.get());
}

// A battle list's empty element (null, {}, [], false, 0, "") gives no record: it is left out and
// the rest of the list replaces the held map (each held entry outdone by the fresh one, so the
// guard lets the forts, rankings and members through). Junk no builder reads (a row of another
// kind, a field of another kind) is refused with one failure, however often the reply is
// applied, and the held map stays.
TEST_F(CorpsModelLocatorTest, ABattleListLeavesOutItsEmptyElementsAndRefusesJunk) {
    game::common::CommonNew::res() = rt::make<NoStaticForts>();
    struct Case {
        const char* key;
        const char* list;
        // Shows which map is held and which elements were left out. A held fort, ranking or member
        // has key 1 and a held prop has key a.
        std::string keys;  // the map's keys in order after the reply
        int failures;
    };
    const std::string held = "1";
    // In the accepted rows the entry with key 1 passes the guard: a boss falls from 1000 to 900,
    // bloods rise from 500 to 600, a quantity stays at 5. Props need no such match, as another set
    // of ids is enough. A prop without a role_item_id takes its item_id as key, which gives
    // "b,9402". In the refused rows one bad element keeps the whole list out, even when a good one
    // stands beside it.
    const std::vector<Case> cases = {
        {"forts", R"([null,{"fort_id":1,"boss":{"boss_id":5,"life":900}},{},{"fort_id":2}])", "1,2", 0},
        {"forts", R"([[],false,0,"",{"fort_id":1,"boss":{"boss_id":5,"life":900}}])", "1", 0},
        {"forts", R"([null,{"fort_id":"x"}])", held, 1},
        {"forts", R"([{"fort_id":1,"boss":{"boss_id":5,"life":900}},7])", held, 1},
        {"ranks", R"([{"rank":1,"guild_id":10,"bloods":600},null,{"rank":2,"guild_id":11},{}])", "1,2", 0},
        {"ranks", R"([null,{"rank":1,"bloods":[1]}])", held, 1},
        {"members", R"([null,{"rank":1,"quantity":5},[],{"rank":2,"quantity":1}])", "1,2", 0},
        {"members", R"([null,{"rank":1,"quantity":5,"role":"x"}])", held, 1},
        {"props", R"([null,{"role_item_id":"b"},{},{"item_id":9402}])", "b,9402", 0},
        {"props", R"([null,{"role_item_id":"b","level":[1]}])", "a", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.list);
        // All four maps are set in each round, since an accepted row replaces one of them and
        // would spoil the comparison for the next.
        vo()->fortsHashMap(mapOf({fort(1, 5, 1000)}));
        vo()->ranksHashMap(mapOf({rank(1, 10, 500)}));
        vo()->members(mapOf({member(1, 5)}));
        vo()->propsHashMap(props({u"a"}));
        const std::string key = c.key;
        // Reads the model at each call, so the same function gives the map before the reply and
        // the one after it.
        const auto shown = [&] {
            return key == "forts" ? vo()->fortsHashMap() : key == "ranks" ? vo()->ranksHashMap()
                 : key == "members" ? vo()->members() : vo()->propsHashMap();
        };
        const auto before = shown();
        testsupport::TraceRecorder trace;
        park((std::string(R"({"corps":{")") + c.key + "\":" + c.list + "}}").c_str());
        model()->initEnterData();
        model()->initEnterData();  // a second view's start-up
        const auto map = shown();
        ASSERT_TRUE(map);
        // Ties the two results together: the pointer is unchanged exactly when the row expects a
        // failure.
        EXPECT_EQ(map.get() == before.get(), c.failures > 0) << "the held map stays only for junk";
        std::string keys;
        for (int i = 0; i < map->length(); ++i) {
            const auto entry = rt::as<game::components::velmarComponents::abstract::IHashData>(
                rt::Ref<rt::Object>(map->getValueByIndex(i).as<rt::Object>()));
            // Joins the keys with commas in map order. An entry that cannot give a key shows as
            // "-", which matches no row and so fails the comparison.
            keys += (i ? "," : "") + (entry ? rt::toString(entry->hashMapKey()).toUtf8() : std::string("-"));
        }
        EXPECT_EQ(keys, c.keys);
        int failures = 0;
        for (const auto& line : trace.tagged("CorpsModelLocator"))
            failures += line.text.find("step failed: " + key) != std::string::npos;
        // Counted after both applications, so 1 means that the second one did not log the failure
        // again.
        EXPECT_EQ(failures, c.failures);
    }
}

}  // namespace
