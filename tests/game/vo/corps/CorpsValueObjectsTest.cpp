// The guild battle's value objects built from replies and the static fort and prop tables: the
// new battle state, its announcements, the derived current fort and guild rank, the forts with
// their bosses and bonuses, the props keyed by their owned or static id, the side read key by
// key, and replies that are not what they should be.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/model/CorpsModelLocator.h"
#include "game/model/ModelStaticSource.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyJson.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/boss/BossStageSimpleVO.h"
#include "game/vo/corps/CorpsAttackRoleVO.h"
#include "game/vo/corps/CorpsAttackSimpleVO.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "game/vo/corps/CorpsFortEffectVO.h"
#include "game/vo/corps/CorpsFortVO.h"
#include "game/vo/corps/CorpsInfoVO.h"
#include "game/vo/corps/CorpsRankVO.h"
#include "game/vo/corps/CorpsVO.h"
#include "game/vo/corps/ItemCorpsEffectVO.h"
#include "game/vo/corps/ItemCorpsVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/EventLoop.h"
#include "rt/JSON.h"
#include "support/ManualClockFixture.h"
#include "support/Mutator.h"

namespace {

using game::model::CorpsModelLocator;
using game::utils::HashMap;
using namespace game::vo::corps;

// Builds guild battle objects from JSON text and compares them with the reply and the static
// tables. Text goes through json() into a getInstanceByObject or a list builder of the
// CorpsModelLocator singleton. Forts and props also take fields from the static tables, so SetUp
// loads those before a test builds anything. The current fort and the rank are worked out on
// reading from the side, the forts, the ranking and the role held by MainModelLocator. The last
// two tests send malformed and mutated replies through the same builders.
rt::Value json(const char* text) { return game::utils::MyJson::parse(rt::String::fromUtf8(text)); }

// The static fort table holds fort 1 (a birth fort) and the prop table item 9401.
class CorpsTables : public modeltest::ModelStaticSource {
public:
    // Answers the fort, item and boss tables here and leaves other names to the base source. The
    // expected titles and levels in the tests below depend on these rows.
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"CorpsStaticData")
            return rt::JSON::parse(std::string_view(
                R"([{"fort_id":1,"name":"fort_a","title":"Attack camp","category":"FORT_ATTACK_BORN"}])"));
        if (name == u"ItemStaticData")
            return rt::JSON::parse(std::string_view(
                R"({"maps":[],"chests":[],"props":[],"fragments":[],"equipments":[],"stuffs":[],"designs":[],
                    "spirits":[],"books":[],"potentials":[],"exps":[],
                    "corps":[{"item_id":9401,"name":"flag","title":"Battle flag","rare":3,"introduction":"A flag.",
                              "level":1,"max_level":5,"effect_times":3,"direct_use":true}]})"));
        // An empty boss table means that boss 7 in the fort test has no static row, so its values
        // can come only from the reply.
        if (name == u"BossStaticData") return rt::JSON::parse(std::string_view("[]"));
        return ModelStaticSource::getJson(name, keep);
    }
};

class CorpsValueObjectsTest : public ManualClockFixture {
protected:
    // The table source must be set before initStaticData, or the fort and prop rows would not be
    // the ones the tests expect.
    void SetUp() override {
        ManualClockFixture::SetUp();
        game::common::CommonNew::res() = rt::make<CorpsTables>();
        game::common::CommonNew::config() = rt::make<modeltest::ModelStaticSource::Language>();
        game::common::StaticData::getInstance()->initStaticData();
        rt::EventLoop::current().advance(0);
        // The role hangs on a shared locator and the rank cases replace it, even with null, so
        // each test starts with a blank one.
        main()->role(rt::make<game::vo::main::RoleVO>());
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    static rt::Ref<CorpsFortVO> fortOf(const char* text) { return CorpsFortVO::getInstanceByObject(json(text)); }
    static rt::Ref<ItemCorpsVO> propOf(const char* text) { return ItemCorpsVO::getInstanceByObject(json(text)); }
};

TEST_F(CorpsValueObjectsTest, ANewBattleStateHoldsAnEmptySideAndNothingElse) {
    auto vo = rt::make<CorpsVO>();
    // The side exists from construction on, so a caller can write its fields at once, as the
    // current fort test does with fort_id.
    ASSERT_TRUE(vo->corpsInfoVO());
    EXPECT_EQ(vo->corpsInfoVO()->fort_id, 0u);
    EXPECT_EQ(vo->corpsInfoVO()->bloods, 0);
    EXPECT_EQ(vo->corpsInfoVO()->left_sailors, 0);
    EXPECT_EQ(vo->corpsInfoVO()->total_sailors, 0);
    EXPECT_EQ(vo->prepare_seconds(), 0);
    // The maps and lists start as null, not as empty containers, so code that reads a new state
    // has to check them first.
    EXPECT_FALSE(vo->fortsHashMap());
    EXPECT_FALSE(vo->ranksHashMap());
    EXPECT_FALSE(vo->members());
    EXPECT_FALSE(vo->propsHashMap());
    EXPECT_FALSE(vo->effects());
    EXPECT_FALSE(vo->selectCorpsPropVO());
    EXPECT_FALSE(vo->effectRoleVO());
    EXPECT_FALSE(vo->currentFort());
    // 0 stands for no rank; the ranking rows used in these tests start at 1.
    EXPECT_EQ(vo->rank(), 0u);
}

TEST_F(CorpsValueObjectsTest, TheSameMapTwiceAnnouncesOnceAndAnEqualNewMapAgain) {
    auto vo = rt::make<CorpsVO>();
    int calls = 0;
    // Binding does not call the setter by itself: the count is 1, not 2, after the first map is
    // set.
    auto bind = game::utils::bind::BindUtils::bindSetter([&](const rt::Value&) { ++calls; }, vo, u"propsHashMap");
    auto map = rt::make<HashMap>();
    vo->propsHashMap(map);
    vo->propsHashMap(map);
    EXPECT_EQ(calls, 1);
    // Both maps are empty and so equal in content, yet this one is announced: the setter compares
    // the reference and not the entries.
    vo->propsHashMap(rt::make<HashMap>());
    EXPECT_EQ(calls, 2);
    int prepare = 0;
    auto bind2 = game::utils::bind::BindUtils::bindSetter([&](const rt::Value&) { ++prepare; }, vo, u"prepare_seconds");
    // The value is already 0, so this announces nothing. The first 30 is a change and the second
    // is not, which leaves one call in total.
    vo->prepare_seconds(0);
    vo->prepare_seconds(30);
    vo->prepare_seconds(30);
    EXPECT_EQ(prepare, 1);
    // The setters capture local counters by reference, so both bindings are released while the
    // counters still live.
    bind->unbind();
    bind2->unbind();
}

TEST_F(CorpsValueObjectsTest, CurrentFortAndRankFollowTheSideTheFortsAndTheRanking) {
    auto vo = rt::make<CorpsVO>();
    // Only forts 2 and 3 are in the map, so 3 is found below and 9 is not.
    auto forts = CorpsModelLocator::getInstance()->getFortsList(json(R"([{"fort_id":2},{"fort_id":3}])"));
    vo->corpsInfoVO()->fort_id = 3;
    EXPECT_FALSE(vo->currentFort()) << "no fort map";
    vo->fortsHashMap(forts);
    ASSERT_TRUE(vo->currentFort());
    EXPECT_EQ(vo->currentFort()->fort_id, 3u);
    // Writing the id on the side is enough to change the answer; no setter of the battle state
    // runs, so currentFort() must look the fort up at each read.
    vo->corpsInfoVO()->fort_id = 9;
    EXPECT_FALSE(vo->currentFort()) << "a fort the map does not hold";
    // A null side has to be tolerated and gives no fort. It stays null for the rank cases below,
    // which shows that rank() works without a side.
    vo->corpsInfoVO(nullptr);
    EXPECT_FALSE(vo->currentFort());

    struct Case {
        const char* name;
        const char* ranks;  // null: no ranking
        const char* guild;  // null: no role
        std::uint32_t rank;
    };
    // The role holds its guild id as text and the rows hold a number, so "10" has to match 10; the
    // last case then gives that row's rank, 2. The noRole case has a matching row as well, so its
    // 0 comes from the absent role alone.
    const std::vector<Case> cases = {
        {"noRanking", nullptr, "10", 0},
        {"emptyRanking", "[]", "10", 0},
        {"noRole", R"([{"rank":2,"guild_id":10}])", nullptr, 0},
        {"guildNotRanked", R"([{"rank":1,"guild_id":11},{"rank":2,"guild_id":12}])", "10", 0},
        {"guildRankedSecond", R"([{"rank":1,"guild_id":11},{"rank":2,"guild_id":10}])", "10", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One battle state serves all the cases, so each sets both the ranking and the role, with
        // null where it has none; otherwise a case would see the values of the one before.
        vo->ranksHashMap(c.ranks ? CorpsModelLocator::getInstance()->getRanksList(json(c.ranks)) : nullptr);
        if (c.guild) {
            auto role = rt::make<game::vo::main::RoleVO>();
            role->guild_id = rt::String::fromUtf8(c.guild);
            main()->role(role);
        } else {
            main()->role(nullptr);
        }
        EXPECT_EQ(vo->rank(), c.rank);
    }
}

TEST_F(CorpsValueObjectsTest, FortsTakeTheirNamesFromTheTableAndTheirBossAndBonusesFromTheReply) {
    // The reply contradicts the table row of fort 1 in name, title and category. The table wins
    // for these three, while entry permission, effects and boss are taken from the reply.
    auto known = fortOf(R"({"fort_id":1,"name":"x","title":"Renamed","category":"FORT_OUTER_DEFENCE",
                            "is_allow_enter":true,
                            "effects":[{"effect":"A","effect_value":"5","effect_title":"Attack +5"},
                                       {"effect":"D","effect_value":"3","effect_title":"Defence +3"}],
                            "boss":{"boss_id":7,"life":120,"total_life":500,"is_allow_attack":true,
                                    "stages":[{"stage":1},{"stage":2}]}})");
    EXPECT_EQ(known->name, u"fort_a");
    EXPECT_EQ(known->title, u"Attack camp");
    EXPECT_EQ(known->category, rt::String(CorpsFortVO::FORT_ATTACK_BORN));
    // The birth fort test follows the table's category: the reply said FORT_OUTER_DEFENCE, which
    // would not make it one.
    EXPECT_TRUE(known->isBirthFort());
    EXPECT_TRUE(known->is_allow_enter);
    // Each title is followed by a line break, the last one too, so two effects give two breaks and
    // a fort without effects gives an empty string.
    EXPECT_EQ(known->effectString(), u"Attack +5\nDefence +3\n");
    ASSERT_TRUE(known->boss);
    EXPECT_EQ(known->boss->boss_id, 7u);
    EXPECT_EQ(known->boss->life, 120);
    EXPECT_EQ(known->boss->total_life, 500u);
    EXPECT_TRUE(known->boss->is_allow_attack);
    EXPECT_EQ(known->boss->stages->length(), 2);

    auto unknown = fortOf(R"({"fort_id":4,"name":"fort_d","title":"Inner keep","category":"FORT_INTER_DEFENCE"})");
    EXPECT_EQ(unknown->title, u"Inner keep") << "a fort the table does not know keeps the reply's names";
    EXPECT_EQ(unknown->category, rt::String(CorpsFortVO::FORT_INTER_DEFENCE));
    EXPECT_FALSE(unknown->isBirthFort());
    EXPECT_FALSE(unknown->boss);
    // A reply without effects still gives a list, so the length can be read without a null check.
    // Props differ: there an empty list becomes null.
    ASSERT_TRUE(unknown->effects);
    EXPECT_EQ(unknown->effects->length(), 0);
    EXPECT_EQ(unknown->effectString(), u"");
}

TEST_F(CorpsValueObjectsTest, PropsAreKeyedByTheirOwnedIdOrItemIdAndDescribedByTheTable) {
    // The table row replaces the title "old" and turns direct_use to true, but its level of 1 does
    // not replace the owned level of 4.
    auto owned = propOf(R"({"item_id":9401,"role_item_id":"r77","level":4,"title":"old","direct_use":false,
                            "effects":[{"effect":"E","add":2,"effect_value":1.5}]})");
    // The owned id is the map key even though the row is looked up by item id, so two owned props
    // of one item can sit in the same map.
    EXPECT_EQ(rt::toString(owned->hashMapKey()), u"r77");
    EXPECT_EQ(owned->title, u"Battle flag") << "the table row is found by item id";
    EXPECT_EQ(owned->rare, 3);
    EXPECT_EQ(owned->max_level, 5u);
    EXPECT_EQ(owned->effect_times, 3u);
    EXPECT_TRUE(owned->direct_use);
    EXPECT_EQ(owned->level, 4) << "the level stays the owned prop's";
    ASSERT_TRUE(owned->effects);
    ASSERT_EQ(owned->effects->length(), 1u);
    EXPECT_EQ(owned->effects->items()[0].as<ItemCorpsEffectVO>()->effect_value, 1.5);

    // An empty role_item_id counts as no owned id, so the key falls back to item_id 55. No row has
    // that id, and the reply's title stays.
    auto bare = propOf(R"({"item_id":55,"role_item_id":"","title":"Unknown","effects":[]})");
    EXPECT_EQ(rt::toNumber(bare->hashMapKey()), 55);
    // toNumber would accept the text "55" as well; this line requires the key to be a real number,
    // which matters when the map is searched.
    EXPECT_TRUE(bare->hashMapKey().isNumber());
    EXPECT_EQ(bare->title, u"Unknown");
    EXPECT_FALSE(bare->effects) << "an empty effect list is none";
    auto table = game::common::StaticData::getInstance()->corpsPropsStaticData();
    // The static row has no owned id, so it is found under the number 9401.
    ASSERT_TRUE(table->getValueByKey(rt::Value(9401u)).as<ItemCorpsVO>());
}

TEST_F(CorpsValueObjectsTest, TheSideIsReadKeyByKey) {
    // Two of the numbers, fort_id and bloods, come as quoted text and must still be read as
    // numbers.
    auto full = CorpsInfoVO::getInstanceByObject(json(
        R"({"fort_id":"3","left_sailors":40,"total_sailors":100,"bloods":"12","corps_type":"DEFENCE","attack_cd":5})"));
    EXPECT_EQ(full->fort_id, 3u);
    EXPECT_EQ(full->left_sailors, 40);
    EXPECT_EQ(full->total_sailors, 100);
    EXPECT_EQ(full->bloods, 12);
    EXPECT_EQ(full->corps_type, rt::String(CorpsInfoVO::DEFENCE));
    EXPECT_EQ(full->attack_cd, 5u);
    // The 0 sent here equals the default, so a sent zero and an absent key cannot be told apart
    // afterwards.
    auto part = CorpsInfoVO::getInstanceByObject(json(R"({"left_sailors":0})"));
    EXPECT_EQ(part->left_sailors, 0);
    EXPECT_EQ(part->bloods, 0) << "a key the reply lacks keeps its default";
    EXPECT_EQ(part->total_sailors, 0);
    EXPECT_EQ(part->corps_type, u"");
}

TEST_F(CorpsValueObjectsTest, AttackRecordsHoldTwoSeparateEmptySides) {
    auto a = CorpsAttackSimpleVO::getInstanceByObject(
        json(R"({"category":"BOSS","id":"7","bloods":30,"winTimes":2,"attackRole":{"name":"x"}})"));
    EXPECT_EQ(a->category, rt::String(CorpsAttackSimpleVO::BOSS));
    EXPECT_EQ(a->winTimes, 2u);
    ASSERT_TRUE(a->attackRole && a->defenceRole);
    // Each side is an object of its own, so filling in the attacker cannot alter the defender.
    EXPECT_NE(a->attackRole.get(), a->defenceRole.get());
    EXPECT_EQ(a->attackRole->name, u"") << "the sides are not copied from the reply";
}

// Replies of the wrong shape give defaults, never a crash.
TEST_F(CorpsValueObjectsTest, BadRepliesGiveDefaults) {
    // The faults sit at different depths: the whole reply, a single field, an entry inside a list,
    // and the stages inside a boss.
    const std::vector<const char*> inputs = {
        "null", "5", R"("text")", "[]", "[1,2]", R"({"fort_id":"x"})", R"({"boss":5})", R"({"boss":[1]})",
        R"({"effects":"none"})", R"({"effects":[1,null,"x"]})", R"({"boss":{"stages":"x"}})",
        R"({"boss":{"stages":[1,{"x":1}]}})", R"({"fort_id":-1,"boss":null})", R"({"item_id":"abc","effects":{}})",
        R"({"role_item_id":null})",
    };
    auto* locator = CorpsModelLocator::getInstance().get();
    for (const char* text : inputs) {
        SCOPED_TRACE(text);
        // One value goes to all eleven builders, whatever it was shaped for, so each also meets
        // input meant for another.
        const rt::Value v = json(text);
        auto fort = CorpsFortVO::getInstanceByObject(v);
        // The next check reads through the pointer, so a null fort must stop the test here.
        ASSERT_TRUE(fort);
        EXPECT_TRUE(fort->effects);
        EXPECT_TRUE(ItemCorpsVO::getInstanceByObject(v));
        EXPECT_TRUE(CorpsInfoVO::getInstanceByObject(v));
        EXPECT_TRUE(CorpsBossInfoVO::getInstanceByObject(v));
        EXPECT_TRUE(CorpsFortEffectVO::getInstanceByObject(v));
        EXPECT_TRUE(CorpsAttackSimpleVO::getInstanceByObject(v));
        // The list builders must answer with an object even for null or plain text, so their
        // callers get a container in every case.
        EXPECT_TRUE(locator->getFortsList(v));
        EXPECT_TRUE(locator->getRanksList(v));
        EXPECT_TRUE(locator->getMemberList(v));
        EXPECT_TRUE(locator->getEffects(v));
        EXPECT_TRUE(locator->getPropsList(v));
    }
    // The boss builder alone answers even for 5, as the loop shows, but a fort whose boss field is
    // 5 holds no boss at all.
    EXPECT_FALSE(CorpsFortVO::getInstanceByObject(json(R"({"boss":5})"))->boss);
}

// Mutated battle replies through the builders and the re-application: an answer or the
// runtime's own error, never anything else.
TEST_F(CorpsValueObjectsTest, MutatedBattleRepliesNeverCrashTheBuilders) {
    // The seed fills every list the battle builders read, so a mutation can land in forts, bosses,
    // stages, ranks, members, props, effects or roles.
    const std::vector<std::string> seeds = {
        R"({"corps":{"fort_id":3,"left_sailors":10,"bloods":5,"corps_type":"ATTACK",
            "forts":[{"fort_id":1,"effects":[{"effect_title":"A"}],"boss":{"boss_id":7,"life":9,"stages":[{"stage":1}]}}],
            "ranks":[{"rank":1,"guild_id":2,"bloods":3}],"members":[{"rank":1,"quantity":2,"role":{"uid":"a"}}],
            "props":[{"item_id":9401,"role_item_id":"p","effects":[{"effect":"E","add":1}]}],
            "effects":[{"effect":"E","add":2}],"roles":[{"uid":"b"}]}})",
    };
    auto* locator = CorpsModelLocator::getInstance().get();
    // Among the junk values, 1e400 is beyond the range of a double, whose largest value is about
    // 1.8e308.
    testsupport::fuzz("corps builders", 111, seeds, {"null", "[]", "{}", "\"x\"", "-1", "1e400"}, 1500,
                      [&](const std::string& in, testsupport::Mutator&) {
                          rt::Value reply;
                          try {
                              reply = rt::JSON::parse(std::string_view(in));
                          } catch (const rt::JSONError&) {
                              // Text that is no longer JSON ends the run here. Only this error is
                              // caught; what the builders throw leaves the lambda and reaches
                              // fuzz.
                              return;
                          }
                          const rt::Value battle = rt::getProperty(reply, u"corps");
                          // The results are dropped on purpose, since mutated input has no
                          // expected value; what counts is how the call ends.
                          CorpsInfoVO::getInstanceByObject(battle);
                          locator->getFortsList(rt::getProperty(battle, u"forts"));
                          locator->getPropsList(rt::getProperty(battle, u"props"));
                          // initEnterData works from responseTempData, so the reply is stored
                          // first, and whole, with its "corps" wrapper, unlike the inner parts
                          // given to the builders. The locator is shared by all runs, so each
                          // reply is applied over what earlier ones left behind.
                          locator->corpsVO->responseTempData = reply;
                          locator->initEnterData();
                      });
}

}  // namespace
