// The inn's records: the candidate (prices, absent id, superman flag), the
// candidate map of a reply list, the bindable inn state and its skills (copies
// of the static skill table), the bar girl and her ranking, and the gamble
// state with its ladder, target and log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/StaticData.h"
#include "game/model/ModelStaticSource.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/inn/BargirlFavorVO.h"
#include "game/vo/inn/BargirlFavorsStaticVO.h"
#include "game/vo/inn/BargirlVO.h"
#include "game/vo/inn/InnGambleLogVO.h"
#include "game/vo/inn/InnGambleRewardVO.h"
#include "game/vo/inn/InnGambleTargetVO.h"
#include "game/vo/inn/InnGambleVO.h"
#include "game/vo/inn/InnInfoVO.h"
#include "game/vo/inn/RecruitPartnerSimpleVO.h"
#include "game/vo/partners/PartnerAttributesVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/ManualClockFixture.h"

namespace {

using game::utils::HashMap;
using game::vo::inn::BargirlFavorVO;
using game::vo::inn::BargirlVO;
using game::vo::inn::InnGambleLogVO;
using game::vo::inn::InnGambleRewardVO;
using game::vo::inn::InnGambleVO;
using game::vo::inn::InnInfoVO;
using game::vo::inn::RecruitPartnerSimpleVO;
using game::vo::skills::SkillVO;

// Takes a std::string so that cases can be joined from pieces. The view handed to the parser
// points into the caller's text, which outlives the call.
rt::Value json(const std::string& text) {
    return rt::JSON::parse(std::string_view(text));
}

// Serves a skill table of two rows, whose levels 1 and 2 differ from the levels the tests give the
// inn, so a skill that kept the table's level would be noticed.
class SkillTableSource : public modeltest::ModelStaticSource {
public:
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"SkillsStaticData")
            return json(
                R"([{"skill_id":26,"name":"sailing","title":"Sailing","category":"SN","level":1},
                            {"skill_id":31,"name":"command","title":"Command","category":"SM","level":2}])");
        return ModelStaticSource::getJson(name, keep);
    }
};

class InnRecordsTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        modeltest::ModelStaticSource::install();
        // Assigned after install(), so this source is the one in place when a test first asks for
        // the skill table.
        game::common::CommonNew::res() = rt::make<SkillTableSource>();
    }
    // Hands out the table's own entry and not a copy, which lets a test check that the inn's
    // skills leave it alone.
    static rt::Ref<SkillVO> tableEntry(std::uint32_t id) {
        return game::common::StaticData::getInstance()->skillsStaticData()->getValueByKey(rt::Value(id)).as<SkillVO>();
    }
};

TEST_F(InnRecordsTest, ACandidateTakesItsPricesFlagAndIdOrTheirDefaults) {
    struct Case {
        const char* name;
        const char* object;
        std::uint32_t coins, golds;
        bool superman;
        const char16_t* id;  // null: no id
    };
    // The mixed kinds show the conversions: the id 7 becomes the text "7", coins sent as the text
    // "40" become 40, and is_superman sent as 0 becomes false. Prices and flags that are not sent
    // are 0 and false.
    const std::vector<Case> cases = {
        {"coins only", R"({"candidate_id":"c1","coins":150})", 150, 0, false, u"c1"},
        {"everything", R"({"candidate_id":"c2","coins":5,"golds":12,"is_superman":true})", 5, 12, true, u"c2"},
        {"a numeric id", R"({"candidate_id":7})", 0, 0, false, u"7"},
        {"no id", R"({"coins":"40","is_superman":0})", 40, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto vo = RecruitPartnerSimpleVO::getInstanceByObject(json(c.object));
        EXPECT_EQ(vo->coins, c.coins);
        EXPECT_EQ(vo->golds, c.golds);
        EXPECT_EQ(vo->is_superman, c.superman);
        if (c.id) {
            EXPECT_EQ(vo->candidate_id, rt::String(c.id));
            EXPECT_EQ(rt::toString(vo->hashMapKey()), rt::String(c.id));
        } else {
            // A missing id stays null, and so does the key. It must not turn into the text "null",
            // which would look like a real id.
            EXPECT_TRUE(vo->candidate_id.isNull());
            EXPECT_TRUE(vo->hashMapKey().isNullish());
        }
    }
    // The kind's fields come along.
    auto vo = RecruitPartnerSimpleVO::getInstanceByObject(
        json(R"({"candidate_id":"c3","title":"Marco","rare":2,"base":{"fencing":40}})"));
    EXPECT_EQ(vo->title, u"Marco");
    EXPECT_EQ(vo->rare, 2u);
    ASSERT_TRUE(vo->base);
    EXPECT_EQ(vo->base->fencing, 40u);
}

TEST_F(InnRecordsTest, TheCandidateMapKeepsListOrderAndFindsTheLastOfAnId) {
    auto info = rt::make<InnInfoVO>();
    // Null and a single object give no map at all, while an empty list gives an empty map, so a
    // caller can tell a bad reply from an inn without candidates.
    EXPECT_FALSE(info->getRecruitPartnerHashMap(rt::null));
    EXPECT_FALSE(info->getRecruitPartnerHashMap(json(R"({"candidate_id":"a"})")));
    auto empty = info->getRecruitPartnerHashMap(json("[]"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->length(), 0);
    // The id "a" comes twice. Both records keep their places, so the length is 3 and index 0 still
    // has 1 coin, while the lookup by key gives the later one with 3 coins.
    auto map = info->getRecruitPartnerHashMap(
        json(R"([{"candidate_id":"a","coins":1},{"candidate_id":"b","coins":2},{"candidate_id":"a","coins":3}])"));
    ASSERT_TRUE(map);
    ASSERT_EQ(map->length(), 3);
    EXPECT_EQ(map->getValueByIndex(0).as<RecruitPartnerSimpleVO>()->coins, 1u);
    EXPECT_EQ(map->getValueByKey(rt::Value(rt::String(u"a"))).as<RecruitPartnerSimpleVO>()->coins, 3u);
    // Elements that are no objects do not stop the list.
    auto odd = info->getRecruitPartnerHashMap(json(R"([null, 5, {"candidate_id":"z"}])"));
    ASSERT_TRUE(odd);
    // Null and 5 are not dropped; each takes a place in the map, so the length equals that of the
    // reply list.
    EXPECT_EQ(odd->length(), 3);
}

TEST_F(InnRecordsTest, TheStateAnnouncesOnlyRealChanges) {
    auto info = rt::make<InnInfoVO>();
    std::vector<std::string> seen;
    // Each change is written down as name:old>new, so one text comparison checks the field, both
    // values and the order. The cast relies on CHANGE being sent with a DataChangeEvent.
    info->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, [&seen](rt::Event& e) {
        auto& change = static_cast<game::utils::bind::DataChangeEvent&>(e);
        seen.push_back(change.valueName.toUtf8() + ":" + rt::toString(change.oldValue).toUtf8() + ">" +
                       rt::toString(change.newValue).toUtf8());
    });
    info->coins(0);  // its start value
    info->coins(2000);
    info->coins(2000);
    info->sailors(5);
    info->golds(10);
    auto girl = rt::make<BargirlVO>();
    info->bargirl(girl);
    // Setting the same object again is no change, just like setting 2000 coins twice.
    info->bargirl(girl);
    EXPECT_EQ(info->coins(), 2000u);
    EXPECT_EQ(info->sailors(), 5u);
    EXPECT_EQ(info->golds(), 10u);
    // Seven assignments give four events, since the start value, the repeated coins and the
    // repeated bar girl are silent.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0], "coins:0>2000");
    EXPECT_EQ(seen[1], "sailors:0>5");
    EXPECT_EQ(seen[2], "golds:0>10");
    // The first 13 characters are exactly "bargirl:null>". The text after them is the new object's
    // own string form, which this test does not fix.
    EXPECT_EQ(seen[3].substr(0, 13), "bargirl:null>");
}

// The id selects the table entry and the inn's own level replaces the entry's: id 26 with level 7
// gives "Sailing" at level 7, although the table says 1.
TEST_F(InnRecordsTest, TheInnSkillsAreCopiesWithTheInnsLevel) {
    struct Case {
        const char* name;
        std::uint32_t id, level;
        const char16_t* title;  // null: no skill
    };
    const std::vector<Case> cases = {
        {"a known id", 26, 7, u"Sailing"},
        {"id 0", 0, 3, nullptr},
        {"an id the table lacks", 99, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto info = rt::make<InnInfoVO>();
        info->skill_id = c.id;
        info->skill_level = c.level;
        info->skill2_id = c.id;
        // One level higher than the first skill, so mixing up the two level fields would fail:
        // with 7 given, the second skill must read 8.
        info->skill2_level = c.level + 1;
        auto one = info->skill1();
        auto two = info->skill2();
        if (!c.title) {
            // Id 0 and an id without a table entry end the same way, with no skill and no error.
            EXPECT_FALSE(one);
            EXPECT_FALSE(two);
            continue;
        }
        ASSERT_TRUE(one && two);
        EXPECT_EQ(one->title, rt::String(c.title));
        EXPECT_EQ(one->level, c.level);
        EXPECT_EQ(two->level, c.level + 1);
    }
    auto info = rt::make<InnInfoVO>();
    info->skill_id = 31;
    info->skill_level = 4;
    // Each call builds a new copy from the current fields. The copy taken here stays at level 4
    // after the inn's level moves to 9, and a new call is needed to see the 9.
    auto first = info->skill1();
    info->skill_level = 9;
    EXPECT_EQ(info->skill1()->level, 9u);
    EXPECT_EQ(first->level, 4u);
    EXPECT_EQ(tableEntry(31)->level, 2u);  // the table is untouched
    EXPECT_NE(first.get(), tableEntry(31).get());
}

TEST_F(InnRecordsTest, TheBarGirlAndHerRanking) {
    auto plain = rt::make<BargirlVO>();
    // A bar girl made by hand has no ranking map, while one built from a reply has at least an
    // empty map, even when the reply lacks "ranks".
    EXPECT_FALSE(plain->ranks);
    EXPECT_TRUE(plain->target.isNullish());

    auto noTarget = BargirlVO::getInstanceByObject(json(R"({"name":"Ana","favor":12,"favor_level":2,"talk":"<b>hi</b>",
                                                             "drink_coins":300,"gift_golds":5,"is_closest":true})"));
    EXPECT_EQ(noTarget->name, u"Ana");
    EXPECT_EQ(noTarget->favor, 12u);
    EXPECT_EQ(noTarget->favor_level, 2u);
    EXPECT_TRUE(noTarget->is_closest);
    // The markup in the talk text is kept as sent, neither stripped nor escaped.
    EXPECT_EQ(noTarget->talk, u"<b>hi</b>");
    EXPECT_EQ(noTarget->drink_coins, 300u);
    EXPECT_EQ(noTarget->gift_golds, 5u);
    EXPECT_TRUE(noTarget->target.isNullish());
    EXPECT_EQ(noTarget->_targetHarbor, 0u);
    ASSERT_TRUE(noTarget->ranks);
    EXPECT_EQ(noTarget->ranks->length(), 0);

    // The target stays a generic object whose keys are read by name. Its harbor_id is also copied
    // into _targetHarbor, which stays 0 when the target has none.
    auto stuff = BargirlVO::getInstanceByObject(json(R"({"target":{"category":"STUFF"}})"));
    ASSERT_TRUE(stuff->target.as<rt::DynObject>());
    EXPECT_EQ(rt::toString(stuff->target.as<rt::DynObject>()->get(u"category")), u"STUFF");
    EXPECT_EQ(stuff->_targetHarbor, 0u);
    EXPECT_EQ(BargirlVO::getInstanceByObject(json(R"({"target":{"harbor_id":14}})"))->_targetHarbor, 14u);

    // Three rows cover the rules: a full one, one without a role, and one that repeats rank 1. The
    // role's fields are lifted into the ranking entry itself.
    auto ranked = BargirlVO::getInstanceByObject(json(R"({"ranks":[
        {"rank":1,"favor":90,"favor_level":4,"role":{"nickname":"Ann","uid":12345,"reputation":7,"level":30,
                                                     "guild_title":"Tide","force":800,"military":40,"coins":9000}},
        {"rank":2,"favor":1},
        {"rank":1,"favor":80,"role":{"nickname":"Bo","uid":"u-7"}}]})"));
    ASSERT_EQ(ranked->ranks->length(), 2);  // the row without a role is left out
    auto first = ranked->ranks->getValueByIndex(0).as<BargirlFavorVO>();
    // The uid came as a number and is held as text, so it compares like the uid "u-7" of the other
    // row.
    EXPECT_EQ(first->user_id, u"12345");
    EXPECT_EQ(first->nickname, u"Ann");
    EXPECT_EQ(first->favor_level, 4u);
    EXPECT_EQ(first->reputation, 7u);
    EXPECT_EQ(first->level, 30u);
    EXPECT_EQ(first->guild_title, u"Tide");
    EXPECT_EQ(first->force, 800u);
    EXPECT_EQ(first->military, 40u);
    EXPECT_EQ(first->coins, 9000u);
    // Rank 1 occurs twice, so the lookup by rank gives the later row, Bo, while index 0 is still
    // Ann.
    EXPECT_EQ(ranked->ranks->getValueByKey(rt::Value(1u)).as<BargirlFavorVO>()->nickname, u"Bo");

    auto level = game::vo::inn::BargirlFavorsStaticVO::getInstanceByObject(
        json(R"({"level":3,"miracle_rare":1,"title":"Friend","extra":1})"));
    EXPECT_EQ(level->level, 3u);
    EXPECT_EQ(level->miracle_rare, 1u);
    EXPECT_EQ(level->title, u"Friend");
    // The entry is keyed by its favour level, here 3.
    EXPECT_EQ(rt::toUint32(level->hashMapKey()), 3u);
}

TEST_F(InnRecordsTest, TheGambleStateTakesOnlyTheKeysItIsGiven) {
    // Keys that are not sent leave their members null, and max_quantity() copes with the missing
    // ladder by giving 0.
    auto only = InnGambleVO::getInstance(json(R"({"quantity":3})"));
    EXPECT_EQ(only->quantity, 3u);
    EXPECT_FALSE(only->stages);
    EXPECT_FALSE(only->logs);
    EXPECT_FALSE(only->target);
    EXPECT_EQ(only->talk, u"");
    EXPECT_EQ(only->max_quantity(), 0u);

    struct Case {
        const char* name;
        const char* stages;
        int length;
        std::uint32_t maxQuantity;
    };
    // The maximum is read from the last entry: quantities 1, 3, 2 give 2 and not 3, so the order
    // of the reply matters. Without entries it is 0.
    const std::vector<Case> cases = {
        {"the last entry counts, not the largest", R"([{"quantity":1},{"quantity":3},{"quantity":2}])", 3, 2},
        {"an empty ladder", "[]", 0, 0},
        {"not a list", R"({"quantity":4})", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto vo = InnGambleVO::getInstance(json(std::string(R"({"stages":)") + c.stages + "}"));
        // Once the key is present there is a map, even for an empty or unusable ladder. That
        // differs from the null left by a missing key.
        ASSERT_TRUE(vo->stages);
        EXPECT_EQ(vo->stages->length(), c.length);
        EXPECT_EQ(vo->max_quantity(), c.maxQuantity);
    }
    auto ladder = InnGambleVO::getInstance(json(R"({"stages":[{"quantity":1},{"quantity":3,"rewards":{"coins":50}},
                                                              {"quantity":2}]})"));
    // Ladder entries are keyed by their quantity and not by their place, so key 3 finds the entry
    // at index 1.
    auto three = ladder->stages->getValueByKey(rt::Value(3u)).as<InnGambleRewardVO>();
    ASSERT_TRUE(three);
    EXPECT_EQ(three.get(), ladder->stages->getValueByIndex(1).as<InnGambleRewardVO>().get());
    EXPECT_TRUE(three->rewards);
    // An entry sent without "rewards" keeps a null block, so it has to be checked before use.
    EXPECT_FALSE(ladder->stages->getValueByIndex(0).as<InnGambleRewardVO>()->rewards);

    auto full = InnGambleVO::getInstance(json(
        R"({"is_allow_change":1,"talk":"Go <a>east</a>","change_require_gold":-2,
        "change_free_times":3,"target":{"target_id":4,"harbor_id":12,"category":"STUFF","extra":"x"},"logs":["a",5]})"));
    EXPECT_TRUE(full->is_allow_change);
    EXPECT_EQ(full->talk, u"Go <a>east</a>");
    // The price is signed: -2 comes through as -2 and does not wrap to a large number.
    EXPECT_EQ(full->change_require_gold, -2);
    EXPECT_EQ(full->change_free_times, 3);
    ASSERT_TRUE(full->target);
    EXPECT_EQ(full->target->target_id, 4u);
    EXPECT_EQ(full->target->harbor_id, 12u);
    EXPECT_EQ(full->target->category, u"STUFF");
    ASSERT_TRUE(full->logs);
    ASSERT_EQ(full->logs->length(), 2);
    EXPECT_EQ(full->logs->getValueByIndex(0).as<InnGambleLogVO>()->log, u"a");
    // An entry that is not text keeps its place in the log but holds a null string; the 5 is not
    // turned into "5".
    EXPECT_TRUE(full->logs->getValueByIndex(1).as<InnGambleLogVO>()->log.isNull());
    // A "logs" value of the wrong kind gives an empty map, as with the ladder, and not null.
    EXPECT_EQ(InnGambleVO::getInstance(json(R"({"logs":"x"})"))->logs->length(), 0);
    // Not an object at all: an empty gamble.
    EXPECT_EQ(InnGambleVO::getInstance(json("[1]"))->quantity, 0u);
}

}  // namespace
