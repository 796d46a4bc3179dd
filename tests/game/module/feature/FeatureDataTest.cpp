// The feature ids, the view keys and the table that ties them together.
#include "game/module/feature/FeatureData.h"

#include <gtest/gtest.h>

#include <set>

#include "game/common/WindowName.h"
#include "game/module/feature/FeatureName.h"
#include "game/module/feature/FeatureViewKey.h"
#include "rt/Array.h"
#include "support/SingletonChecks.h"

namespace {

using game::common::WindowName;
using game::module::feature::FeatureData;
using game::module::feature::FeatureName;
using game::module::feature::FeatureViewKey;

// Checked while compiling, so a change that breaks the singleton form stops the build before a
// test can run.
static_assert(ClosedSingleton<FeatureData>);

// The size, both ends and the gaps fix the whole id set together: 1 to 81 is 81 numbers, less the
// 10 listed as unused leaves 71, so each remaining number has to be present.
TEST(FeatureDataTest, TheVocabulariesKeepTheirValues) {
    const auto allIds = FeatureName::all();
    std::set<std::uint32_t> ids(allIds.begin(), allIds.end());
    EXPECT_EQ(ids.size(), 71u);
    EXPECT_EQ(*ids.begin(), 1u);
    EXPECT_EQ(*ids.rbegin(), 81u);
    for (std::uint32_t unused : {38u, 42u, 43u, 44u, 45u, 46u, 48u, 63u, 65u, 69u}) EXPECT_FALSE(ids.count(unused));
    const auto allKeys = FeatureViewKey::all();
    std::set<rt::String> keys(allKeys.begin(), allKeys.end());
    EXPECT_EQ(keys.size(), 54u);
    // Keys are matched as text, so their exact spelling is part of the contract; it can also
    // differ from the constant's name, as BAR against btn here.
    EXPECT_EQ(rt::String(FeatureViewKey::RIGHT_BOTTOM_BAR_REPUTATION), u"right_bottom_btn_reputation");
    EXPECT_EQ(rt::String(FeatureViewKey::LEFT_TOP_INFOTMATION), u"left_top_infotmation");
    EXPECT_EQ(rt::String(FeatureViewKey::RIGHT_ICON_PARTNEAR), u"right_icon_partnear");
}

TEST(FeatureDataTest, TiesEveryKeyToOneFeature) {
    const auto& table = FeatureData::getInstance();
    EXPECT_EQ(table->totalFeature, 62u);
    std::size_t rows = 0, idsWithKeys = 0;
    // The range runs past the highest id, 81, so that a row under a stray number would raise the
    // counts below.
    for (std::uint32_t id = 0; id <= 100; ++id) {
        rt::Ref<rt::Array> keys = table->getViewArrayByID(id);
        if (!keys) continue;
        ++idsWithKeys;
        rows += keys->length();
        // The way back must give the same id. A key listed under two ids would fail for one of
        // them.
        for (const rt::Value& key : keys->items()) EXPECT_EQ(table->getIDByViewKey(rt::toString(key)), id);
    }
    EXPECT_EQ(rows, 120u);
    // 71 ids less the nine listed at the end as having no view keys leaves 62, the same number as
    // totalFeature.
    EXPECT_EQ(idsWithKeys, 62u);

    struct Case {
        rt::String key;
        std::uint32_t id;
    };
    // An id of 0 is the answer for a key that has no row, not an error.
    for (const Case& c : {Case{u"bottom_icon_corsair", 68}, Case{u"building_square", 0},
                          Case{u"discover_click_button", 0}, Case{u"discover_confirm_button_in_black", 0},
                          Case{u"right_bottom_icon_sea_map", 57}, Case{u"roleinfo_icon_championshop", 54},
                          Case{u"right_bottom_icon_to_city", 1}, Case{u"supplyCoinsWindow", 49},
                          Case{u"kuafuChampionShopTab", 0}, Case{u"", 0}}) {
        SCOPED_TRACE(c.key.toUtf8());
        EXPECT_EQ(table->getIDByViewKey(c.key), c.id);
    }

    rt::Ref<rt::Array> task = table->getViewArrayByID(FeatureName::TASK_MAIN);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->length(), 10u);
    std::set<rt::String> taskKeys;
    for (const rt::Value& key : task->items()) taskKeys.insert(rt::toString(key));
    EXPECT_TRUE(taskKeys.count(u"right_bottom_btn_setting"));
    EXPECT_TRUE(taskKeys.count(WindowName::NET_TAB));
    // Ids without view keys, and numbers that name no feature.
    for (std::uint32_t id : {64u, 67u, 70u, 74u, 76u, 77u, 79u, 80u, 81u, 38u, 0u, 1000u})
        EXPECT_FALSE(table->getViewArrayByID(id)) << id;
}

}  // namespace
