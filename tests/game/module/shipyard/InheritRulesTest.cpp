// The inheritance rules without the tab: the previewed child levels of both options, the spirit
// level passed on, the pair rules in the order the drop and the inherit button test them, a
// running enhancement, and the enhancement bar's frame at its edges.
#include <gtest/gtest.h>

#include "game/module/shipyard/inherit/InheritRules.h"
#include "game/vo/fleet/EnhanceVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "rt/String.h"

namespace {

using game::module::shipyard::inherit::InheritRules;
using game::vo::shipyard::ShipSimpleVO;

// Rarity defaults to 1, so tests that are about levels need not name it.
rt::Ref<ShipSimpleVO> ship(std::uint32_t level, std::uint32_t rare = 1) {
    auto s = rt::make<ShipSimpleVO>();
    s->level = level;
    s->rare = rare;
    return s;
}

TEST(InheritRulesTest, ChildLevelByOption) {
    // The results depend on the parent and the option, not on the child's present level: parent 30
    // gives 26 for coins and 29 for gold, whether the child is at 12 or 28. The coin rows fit the
    // parent less 4, the gold rows the parent less 1. Levels are unsigned, so 3 less 4 has to stop
    // at 0 instead of wrapping round. The unknown option 7 gives 0.
    struct Row {
        std::uint32_t parent, child, option, expected;
    } rows[] = {
        {30, 12, InheritRules::COIN_OPTION, 26}, {30, 12, InheritRules::GOLD_OPTION, 29},
        {30, 28, InheritRules::COIN_OPTION, 26}, {30, 28, InheritRules::GOLD_OPTION, 29},
        {3, 1, InheritRules::COIN_OPTION, 0},    {3, 1, InheritRules::GOLD_OPTION, 2},
        {10, 9, InheritRules::GOLD_OPTION, 9},   {4, 0, InheritRules::COIN_OPTION, 0},
        {1, 0, InheritRules::GOLD_OPTION, 0},    {0, 0, InheritRules::COIN_OPTION, 0},
        {30, 12, 7, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(InheritRules::childLevel(r.parent, r.child, r.option), r.expected)
            << r.parent << "/" << r.child << " option " << r.option;
}

TEST(InheritRulesTest, SpiritLevelPassedOn) {
    // The spirit loses one level on the way, 5 to 4, and stops at 0. The last row gives the parent
    // no spirit object at all, which must read as level 0 as well.
    struct Row {
        bool hasSpirit;
        std::uint32_t spiritLevel, expected;
    } rows[] = {{true, 5, 4}, {true, 1, 0}, {true, 0, 0}, {false, 0, 0}};
    for (const Row& r : rows) {
        auto parent = ship(10);
        if (r.hasSpirit) {
            parent->spirit_info = rt::make<game::vo::shipyard::ShipSpiritInfoVO>();
            parent->spirit_info->spirit_level = r.spiritLevel;
        }
        EXPECT_EQ(InheritRules::childSpiritLevel(*parent), r.expected) << r.hasSpirit << " " << r.spiritLevel;
    }
}

TEST(InheritRulesTest, PairRulesInTheirOrder) {
    // The child must be of a lower level than the parent and of at least its rarity. levelFirst
    // picks which rule is tested first, and this shows only when both are broken: 10/3 against
    // 10/2 gives 380052 with the level first and 380055 with the rarity first.
    struct Row {
        const char* name;
        std::uint32_t parentLevel, parentRare, childLevel, childRare;
        bool levelFirst;
        const char16_t* tip;  // null: accepted
        bool inParentSlot;
    } rows[] = {
        {"same level", 10, 1, 10, 1, true, u"380052", false},
        {"child higher", 10, 1, 12, 1, false, u"380052", false},
        {"level below, same rarity", 10, 2, 9, 2, true, nullptr, false},
        {"child rarer", 10, 2, 9, 4, false, nullptr, false},
        {"rarity below at the drop", 10, 3, 9, 2, true, u"380055", true},
        {"rarity below at the button", 10, 3, 9, 2, false, u"380055", true},
        {"both broken at the drop: the level", 10, 3, 10, 2, true, u"380052", false},
        {"both broken at the button: the rarity", 10, 3, 10, 2, false, u"380055", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const auto parent = ship(r.parentLevel, r.parentRare);
        const auto child = ship(r.childLevel, r.childRare);
        const auto refusal = InheritRules::checkPair(*parent, *child, r.levelFirst);
        EXPECT_EQ(static_cast<bool>(refusal), r.tip != nullptr);
        // mayInherit takes no order, so its yes or no has to agree with checkPair for both.
        EXPECT_EQ(InheritRules::mayInherit(*parent, *child), r.tip == nullptr);
        // An accepted pair has a null tip, so there is no text to compare beyond this point.
        if (!r.tip) continue;
        EXPECT_EQ(rt::String(refusal.tip), rt::String(r.tip));
        // Tip and warning go in pairs: 380052 with 380105 for the level, 380055 with 380108 for
        // the rarity.
        EXPECT_EQ(rt::String(refusal.warning), rt::String(r.tip) == u"380052" ? rt::String(u"380105") : rt::String(u"380108"));
        EXPECT_EQ(refusal.inParentSlot, r.inParentSlot);
    }
}

TEST(InheritRulesTest, RunningEnhancementKeepsAShipOutOfTheSlots) {
    auto s = ship(5);
    EXPECT_FALSE(InheritRules::enhancing(*s)) << "no enhancement";
    s->shipEnhance = rt::make<game::vo::fleet::EnhanceVO>();
    // The object alone is not enough: a ship counts as enhancing once time_left is above 0 as
    // well.
    EXPECT_FALSE(InheritRules::enhancing(*s)) << "an enhancement with no time left";
    s->shipEnhance->time_left = 30;
    EXPECT_TRUE(InheritRules::enhancing(*s));
}

TEST(InheritRulesTest, EnhancementBarFrame) {
    // The frame is the percentage gained, cut down to a whole number and held at 100: 30 of 120
    // gives 25, 119 of 120 gives 99 (from 99.17), 300 of 120 gives 100. With some experience a
    // tiny share still shows, as 1 of 1000 gives 4. With no experience the bar rests on frame 1.
    // When nothing or less is needed, having experience gives the full 100.
    struct Row {
        double gained, needed, experience;
        std::int32_t frame;
    } rows[] = {
        {30, 120, 130, 25}, {119, 120, 200, 99}, {120, 120, 200, 100}, {300, 120, 400, 100},
        {1, 1000, 10, 4},   {0, 120, 0, 1},      {-5, 120, 0, 1},      {0, 0, 50, 100},
        {0, 0, 0, 1},       {10, -20, 10, 100},
    };
    for (const Row& r : rows)
        EXPECT_EQ(InheritRules::barFrame(r.gained, r.needed, r.experience), r.frame)
            << r.gained << "/" << r.needed << " exp " << r.experience;
}

}  // namespace
