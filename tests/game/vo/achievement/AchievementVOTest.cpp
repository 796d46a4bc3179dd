// The achievement value objects: the code cut from a static name, an achievement of a reply over
// its static definition (or without one), the sub-class filter with its QA_X rule, the target's
// rarity per kind, and the model's change names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/utils/HashMap.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/achievement/AchievementManageVO.h"
#include "game/vo/achievement/AchievementRankVO.h"
#include "game/vo/achievement/AchievementVO.h"
#include "game/vo/main/RoleVO.h"
#include "support/Json.h"
#include "support/ManualClockFixture.h"
#include "game/vo/achievement/AchievementTables.h"
#include "rt/Array.h"

namespace {

using game::utils::HashMap;
using game::vo::achievement::AchievementManageVO;
using game::vo::achievement::AchievementRankVO;
using game::vo::achievement::AchievementVO;

// The base set-up runs before the tables go in, because install() itself advances the current
// event loop. Every test here therefore starts with the static definitions already loaded.
class AchievementVOTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        achievementtest::Tables::install();
    }
    // Builds the object through the factory, which looks up the static definition by task_id. An
    // entry holding nothing but a task_id is enough for any id that the tables know.
    static rt::Ref<AchievementVO> of(const char* json) {
        return AchievementVO::getInstanceByObject(testsupport::json(json));
    }
};

// The search starts at index 3, so the underscore at index 2 is passed over. In "QA_SM_1_2" the
// first hit is index 5, which gives "QA_SM"; "QA_WC" has no further underscore and gives an empty
// code, as do "QAWC" and the empty name.
TEST_F(AchievementVOTest, TheCodeIsTheNameUpToTheFirstUnderscoreFromIndexThree) {
    const std::vector<std::pair<const char16_t*, const char16_t*>> cases = {
        {u"QA_WC_7", u"QA_WC"}, {u"QA_T1_3", u"QA_T1"}, {u"QA_S_2", u"QA_S"}, {u"QA_SM_1_2", u"QA_SM"},
        {u"QA_WC", u""},        {u"QAWC", u""},          {u"", u""},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(AchievementVO::codeOf(name), rt::String(code)) << rt::String(name).toUtf8();
}

// The reply disagrees with the table on purpose: it says achieve_rare 9 and target_type "QA_P",
// while row 2 says 2 and leads to "QA_T1". The definition wins for these, and the reply supplies
// the task's state.
TEST_F(AchievementVOTest, AReplyEntryTakesItsStaticDefinitionAndItsOwnTaskState) {
    const auto a = of(R"({"task_id":2,"role_task_id":"rt2","status":"COMPLETED","rare":5,"current":3,"amount":10,
                          "achieve_rare":9,"target_type":"QA_P","targets":[{"text":"t"}]})");
    EXPECT_EQ(rt::toUint32(a->hashMapKey()), 2u) << "keyed by task_id, not role_task_id";
    EXPECT_EQ(a->title, u"Storm rider");
    EXPECT_EQ(a->target_type, u"QA_T1") << "cut from the static name";
    EXPECT_EQ(a->achieve_rare, 2u) << "the static rarity";
    EXPECT_TRUE(a->show_progress);
    EXPECT_EQ(a->role_task_id, u"rt2");
    EXPECT_EQ(a->status, u"COMPLETED");
    EXPECT_EQ(a->rare, 5u);
    EXPECT_EQ(a->current, 3u);
    EXPECT_EQ(a->amount, 10u);
    ASSERT_TRUE(a->targets);
    EXPECT_EQ(a->targets->length(), 1u);

    // Row 11 carries target_type "QA_WC" in the table, yet the result is empty: the code comes
    // from the name "QAWC" and not from the table's own column.
    const auto b = of(R"({"task_id":11,"role_task_id":"x"})");
    EXPECT_EQ(b->target_type, u"") << "a static name without a code";

    // No table row has id 77, so this covers the fallback in which the entry's own fields describe
    // the achievement.
    const auto own = of(R"({"task_id":77,"role_task_id":"r77","name":"QA_S_77","title":"Unknown","status":"ACCEPT",
                            "subclass_id":4,"target_id":2,"is_rank_by_first":true,"target_type":"QA_S","achieve_rare":4})");
    EXPECT_EQ(own->title, u"Unknown");
    EXPECT_EQ(own->target_type, u"QA_S") << "without a definition the entry's own code";
    EXPECT_EQ(own->subclass_id, 4u);
    EXPECT_EQ(own->target_id, 2u);
    EXPECT_TRUE(own->is_rank_by_first);
    // The entry has neither this key nor "current"; missing values read as false and 0.
    EXPECT_FALSE(own->is_rank_by_fast);
    EXPECT_EQ(own->achieve_rare, 4u);
    EXPECT_EQ(own->current, 0u);
}

// The ids are joined in list order, so "76" means achievement 7 followed by 6, the order in which
// they were added.
TEST_F(AchievementVOTest, TheSubClassFilterKeepsTheOrderAndListsQA_XUnderQA_SM) {
    auto map = rt::make<HashMap>();
    for (int id : {7, 5, 6, 3}) map->add(rt::Value(of(("{\"task_id\":" + std::to_string(id) + "}").c_str())));
    // A plain text among the achievements must be passed over by the filter; it shows up in none
    // of the lists below.
    map->add(rt::Value(rt::String(u"not an achievement")));
    const auto ids = [&](const char16_t* code) {
        std::string out;
        const auto r = AchievementManageVO::ReturnAchievementSubClass(map, code);
        for (int i = 0; i < r->length(); ++i) out += std::to_string(r->getValueByIndex(i).as<AchievementVO>()->task_id);
        return out;
    };
    EXPECT_EQ(ids(AchievementManageVO::SHIPMATERIAL), "76");
    // The rule works one way: QA_SM takes in QA_X entries, but QA_X does not take in QA_SM ones.
    EXPECT_EQ(ids(AchievementManageVO::SHIPMATERIAL_X), "7");
    EXPECT_EQ(ids(AchievementManageVO::SHIP), "5");
    EXPECT_EQ(ids(AchievementManageVO::WEAPON), "3");
    EXPECT_EQ(ids(AchievementManageVO::HEAD), "");
    // A null map gives an empty list and not null, so the caller can ask for its length at once.
    EXPECT_EQ(AchievementManageVO::ReturnAchievementSubClass(nullptr, AchievementManageVO::SHIP)->length(), 0);
}

TEST_F(AchievementVOTest, TheTargetsRarityByKind) {
    // The code selects the table and target_id the row. Achievement 4 leads to cannon 5002, whose
    // rare is 2 and ship level 10, so 10 proves which field is read. Achievement 6 gives 0
    // although stuff 7003 has rare 2.
    const std::vector<std::pair<int, std::uint32_t>> cases = {
        {3, 30},  // an equipment piece: its required ship level, not its rare
        {4, 10}, {5, 4},  // a ship's rare
        {8, 2},            // a blessing's rare
        {9, 3},            // a partner's rare (the partners are keyed by text)
        {6, 0},            // a material has none
        {1, 0},            // a title has none
        {10, 0},           // a target missing from its table
    };
    for (const auto& [id, rare] : cases)
        EXPECT_EQ(of(("{\"task_id\":" + std::to_string(id) + "}").c_str())->targetRare(), rare) << id;
}

TEST_F(AchievementVOTest, TheModelAnnouncesEachNewListUnderItsChangeName) {
    auto m = rt::make<AchievementManageVO>();
    EXPECT_FALSE(m->achievementList());
    EXPECT_EQ(m->equipComplate(), u"");
    // Unlike the main list, which starts as null, the fast rank list is there from the start and
    // empty.
    EXPECT_EQ(m->achievementFastRankList()->length(), 0);
    std::vector<std::string> heard;
    using game::utils::bind::BindUtils;
    std::vector<rt::Ref<BindUtils>> binds;
    // The announced names are not the accessor names: achievementListShip() announces
    // "achievementList_ship". A binding made with the accessor's name would not match.
    for (const char16_t* name : {u"achievementList", u"achievementList_ship", u"achievementList_title",
                                 u"achievementList_other", u"equipComplate"})
        binds.push_back(BindUtils::bindSetter([&heard, name](const rt::Value&) { heard.push_back(rt::String(name).toUtf8()); },
                                              m, name));
    // Both maps are empty, so only their identity differs; replacing a by b must still be
    // announced.
    auto a = rt::make<HashMap>(), b = rt::make<HashMap>();
    m->achievementList(a);
    m->achievementList(b);
    m->achievementList(b);
    // Map a was already given to the main list, but each property compares only with the value it
    // holds itself, so this is news here.
    m->achievementListShip(a);
    m->achievementListTitle(a);
    m->achievementListOther(a);
    m->equipComplate(u"50%");
    m->equipComplate(u"50%");
    // Eight calls leave six names: the repeated b and the repeated "50%" are silent. Binding adds
    // no entry for the starting values either.
    EXPECT_EQ(heard, (std::vector<std::string>{"achievementList", "achievementList", "achievementList_ship",
                                               "achievementList_title", "achievementList_other", "equipComplate"}));
    EXPECT_EQ(m->achievementListShip(), a);
    // The callbacks write into the local vector, so the bindings are released before it goes out
    // of scope.
    for (auto& bind : binds) bind->clear();
}

TEST_F(AchievementVOTest, ARankEntryReadsItsTimeByItsList) {
    // The row carries both a duration and a point in time, so the result shows which of them the
    // list kind selects: 60 for FAST, 1700000000 for FIRST.
    const auto row = testsupport::json(R"({"rank":2,"seconds":60,"time":1700000000,"role":{"uid":"u1","nickname":"Ann"}})");
    const auto fast = AchievementRankVO::getInstanceByObject(row, AchievementRankVO::FAST);
    EXPECT_EQ(rt::toUint32(fast->hashMapKey()), 2u);
    EXPECT_EQ(fast->_roleComplateSecond, 60u);
    ASSERT_TRUE(fast->_role);
    EXPECT_EQ(fast->_role->nickname, u"Ann");
    EXPECT_EQ(AchievementRankVO::getInstanceByObject(row, AchievementRankVO::FIRST)->_roleComplateSecond, 1700000000u);
    // A kind that is neither of the two takes no time at all and leaves 0.
    EXPECT_EQ(AchievementRankVO::getInstanceByObject(row, 3)->_roleComplateSecond, 0u);
    // Without a "role" the field stays null and is not filled with an empty role, so readers have
    // to check it.
    EXPECT_FALSE(AchievementRankVO::getInstanceByObject(testsupport::json(R"({"rank":1})"), 1)->_role);
}

}  // namespace
