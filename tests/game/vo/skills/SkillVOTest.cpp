// The skill records: the copy by name with the condition and its prerequisite, the static
// table's texts over the reply's, the study limit, and the static entries never changed by a
// reader's copy.
#include <gtest/gtest.h>

#include <string>

#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/model/ModelStaticSource.h"
#include "game/utils/HashMap.h"
#include "game/vo/skills/SkillCondition.h"
#include "game/vo/skills/SkillPrefixVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/JSON.h"
#include "support/ManualClockFixture.h"

using game::vo::skills::SkillVO;

namespace {

// Skills are built here from JSON replies and compared with a static table that holds one skill,
// 26. SetUp puts that table's source in place, and building a skill then looks its id up there: on
// a hit the texts come from the table, on a miss from the reply, and the level comes from the
// reply either way. The last test takes the other route, copying a static entry directly, and
// checks that the shared entry stays as it was loaded.
rt::Value json(const char* text) { return rt::JSON::parse(std::string_view(text)); }

// The static skill table holds skill 26 ("Sailing", navigation).
class SkillTableSource : public modeltest::ModelStaticSource {
public:
    // Names other than the skill table fall through to the base source, so the rest of the static
    // data stays available.
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"SkillsStaticData")
            return json(R"([{"skill_id":26,"name":"sailing","title":"Sailing","introduction":"Speed","category":"SN",
                             "level":1,"max_level":10}])");
        return ModelStaticSource::getJson(name, keep);
    }
};

class SkillVOTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        modeltest::ModelStaticSource::install();
        // This assignment comes after the base install so that the source with skill 26 is the one
        // left in place when a test first asks for static data.
        game::common::CommonNew::res() = rt::make<SkillTableSource>();
    }
    static rt::Ref<SkillVO> skill(const char* text) { return SkillVO::getInstanceByObject(json(text)); }
};

TEST_F(SkillVOTest, TheStaticTableGivesTheTextsOfAKnownIdAndAnUnknownIdKeepsTheReplys) {
    struct Case {
        const char* name;
        const char* row;
        const char* skillName;
        const char* title;
        const char* intro;
        const char* category;
        std::uint32_t level;
    };
    // The first row disagrees with the table in each text and in the level: the texts give way to
    // the table, while level 7 beats the table's level 1. The second row shows that an id sent as
    // the text "26" still finds the numeric key, and that level "3" is read as a number.
    const Case cases[] = {
        {"known id", R"({"skill_id":26,"name":"x","title":"Other","introduction":"i","category":"SB","level":7})",
         "sailing", "Sailing", "Speed", "SN", 7},
        {"known id as text", R"({"skill_id":"26","title":"Other","level":"3"})", "sailing", "Sailing", "Speed", "SN", 3},
        {"unknown id", R"({"skill_id":99,"name":"gunnery","title":"Gunnery","introduction":"Fire","category":"SB",
                           "level":2})",
         "gunnery", "Gunnery", "Fire", "SB", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = skill(c.row);
        EXPECT_EQ(s->name.toUtf8(), c.skillName);
        EXPECT_EQ(s->title.toUtf8(), c.title);
        EXPECT_EQ(s->introduction.toUtf8(), c.intro);
        EXPECT_EQ(s->category.toUtf8(), c.category);
        EXPECT_EQ(s->level, c.level);  // the level is always the reply's
    }
}

TEST_F(SkillVOTest, TheStudyLimitComparesTheStudiedLevelWithoutWrapping) {
    struct Case {
        const char* row;
        bool below;
    };
    // The studied level is level minus addition_level, with a missing addition_level counting as
    // 0. The limit itself is not below: 13 - 3 = 10 against a maximum of 10 gives false. In the
    // last row 1 - 5 taken as unsigned 32-bit would be 4294967292 and would wrongly fail the test
    // against 0.
    const Case cases[] = {
        {R"({"max_level":10,"level":12,"addition_level":3})", true},  // studied 9
        {R"({"max_level":10,"level":10})", false},
        {R"({"max_level":10,"level":13,"addition_level":3})", false},
        {R"({"max_level":0,"level":1,"addition_level":5})", true},  // -4, not a huge number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(skill(c.row)->belowMaxLevel(), c.below);
    }
}

TEST_F(SkillVOTest, TheConditionAndItsPrerequisiteAreBuiltOnlyFromObjects) {
    const auto full = skill(R"({"skill_id":5,"upgradable":true,"condition":{"coins":100,"require_coins":500,
        "military":3,"require_military":40,"role_level":12,"require_role_level":20,"cooldown":"10:00",
        "skill":{"name":"sailing","title":"Sailing","level":2,"require_level":5,"introduction":"i","is_accomplish":true}}})");
    EXPECT_TRUE(full->upgradable);
    ASSERT_TRUE(full->skillCondition);
    // This reference borrows from the skill, so full has to stay alive while c is read.
    const auto& c = *full->skillCondition;
    EXPECT_EQ(c.coins, 100u);
    EXPECT_EQ(c.require_coins, 500u);
    EXPECT_EQ(c.military, 3u);
    EXPECT_EQ(c.require_military, 40u);
    EXPECT_EQ(c.role_level, 12u);
    EXPECT_EQ(c.require_role_level, 20u);
    EXPECT_EQ(c.cooldown.toUtf8(), "10:00");
    ASSERT_TRUE(c.skillPrefixVO);
    EXPECT_EQ(c.skillPrefixVO->name.toUtf8(), "sailing");
    EXPECT_EQ(c.skillPrefixVO->title.toUtf8(), "Sailing");
    EXPECT_EQ(c.skillPrefixVO->level, 2u);
    EXPECT_EQ(c.skillPrefixVO->require_level, 5u);
    EXPECT_TRUE(c.skillPrefixVO->is_accomplish);

    struct Case {
        const char* row;
        bool condition, prerequisite;
    };
    // An array does not count as an object here, so [1,2] builds no condition, just like text or a
    // missing key. The same rule holds one level down: a skill of 7 leaves the condition standing
    // without a prerequisite.
    const Case cases[] = {
        {R"({"skill_id":5})", false, false},
        {R"({"skill_id":5,"condition":"text"})", false, false},
        {R"({"skill_id":5,"condition":[1,2]})", false, false},
        {R"({"skill_id":5,"condition":{"require_coins":1}})", true, false},
        {R"({"skill_id":5,"condition":{"skill":7}})", true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.row);
        const auto s = skill(k.row);
        EXPECT_EQ(static_cast<bool>(s->skillCondition), k.condition);
        // The && stops at a null condition before its prerequisite is read, and turns the pointers
        // into the bool that is compared.
        EXPECT_EQ(s->skillCondition && s->skillCondition->skillPrefixVO, k.prerequisite);
    }
}

TEST_F(SkillVOTest, AReaderSettingALevelChangesItsCopyNeverTheStaticEntry) {
    auto copy = SkillVO::staticCopy(26);
    ASSERT_TRUE(copy);
    // Writing to the copy is the point of the test: if staticCopy handed out the table's own
    // object, the entry read below would show level 9 instead of 1.
    copy->level = 9;
    auto entry = game::common::StaticData::getInstance()->skillsStaticData()->getValueByKey(rt::Value(26.0)).as<SkillVO>();
    ASSERT_TRUE(entry);
    EXPECT_NE(entry.get(), copy.get());
    EXPECT_EQ(entry->level, 1u);
    EXPECT_EQ(copy->title.toUtf8(), "Sailing");
    // An id that the table lacks gives null, so callers have to check before use.
    EXPECT_FALSE(SkillVO::staticCopy(99));
}

}  // namespace
