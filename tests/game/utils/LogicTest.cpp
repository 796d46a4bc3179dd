/*
 * Checks the small game calculations against tables of inputs and results: the price of clearing a
 * cooldown, the quick VIP price, the line break marker and the cutting of a map into pages. The
 * cooldown price also depends on the shared Is_QQ flag, so both settings are tried for each row.
 * The two map helpers build the input and flatten the result for the paging test.
 */
#include <gtest/gtest.h>

#include "game/common/CommonNew.h"
#include "game/utils/HashMap.h"
#include "game/utils/Logic.h"
#include "game/utils/PagesUtil.h"
#include "rt/Array.h"
#include "rt/Error.h"

namespace {

using game::common::CommonNew;
using game::utils::HashMap;
using game::utils::Logic;
using game::utils::PagesUtil;
using rt::String;

TEST(Logic, ClearCoolDownPrice) {
    // Without a name the price scales with the first figure and rounds up: 5000000 / 10000000 * 61
    // = 30.5, so 31. For "study" and "study2" 3600 left costs 22 whichever first figure is given.
    // With the flag on, results don't fall below 4. Names are case-sensitive: "Study" is priced as
    // unnamed.
    struct Case { double price; std::int32_t left; const char16_t* name; double web; double qq; };
    const Case cases[] = {
        {10000000, 60, u"", 60, 60},
        {5000000, 61, u"", 31, 31},
        {10000000, 0, u"", 0, 4},
        {10000000, 3600, u"study", 22, 27},
        {0, 3600, u"study2", 22, 27},
        {10000000, 60, u"study", 5, 6},
        {10000000, 1, u"study2", 1, 4},
        {10000000, 0, u"study", 0, 4},
        {10000000, 60, u"Study", 60, 60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(String(c.name).toUtf8() + " " + std::to_string(c.left));
        CommonNew::setIs_QQ(false);
        EXPECT_DOUBLE_EQ(Logic::getClearCDMemoy(c.price, c.left, c.name), c.web);
        CommonNew::setIs_QQ(true);
        EXPECT_DOUBLE_EQ(Logic::getClearCDMemoy(c.price, c.left, c.name), c.qq);
    }
}

TEST(Logic, QuickVipPrice) {
    // A tenth rounded up, but at least 4: 41 / 10 = 4.1 gives 5, while -50 still gives 4.
    struct Case { std::int32_t value; double price; };
    for (const Case& c : {Case{0, 4}, Case{39, 4}, Case{40, 4}, Case{41, 5}, Case{100, 10}, Case{-50, 4}})
        EXPECT_DOUBLE_EQ(Logic::getQuickVipUpMoney(c.value), c.price) << c.value;
}

TEST(Logic, LineBreakMarker) {
    EXPECT_EQ(Logic::changeEnterFlagToHtmlText(u"a[br]b[br]"), String(u"a\nb\n"));
    EXPECT_EQ(Logic::changeEnterFlagToHtmlText(u"a[BR]b"), String(u"a[BR]b"));
    EXPECT_EQ(Logic::changeEnterFlagToHtmlText(u"a[brb"), String(u"a[brb"));
    EXPECT_EQ(Logic::changeEnterFlagToHtmlText(u""), String(u""));
    // Empty text comes back empty, but a null String is an error.
    EXPECT_THROW(Logic::changeEnterFlagToHtmlText(String()), rt::TypeError);
}

rt::Ref<HashMap> mapOf(std::initializer_list<rt::Value> values) {
    auto map = rt::make<HashMap>();
    for (const auto& v : values) map->add(v);
    return map;
}

// Reads by index, so the order of the entries is compared too.
std::vector<double> contents(const rt::Ref<HashMap>& map) {
    std::vector<double> out;
    for (int i = 0; i < map->length(); ++i) out.push_back(rt::toNumber(map->getValueByIndex(i)));
    return out;
}

TEST(PagesUtil, Pages) {
    auto five = mapOf({10, 11, 12, 13, 14});
    struct Case { std::int32_t page; std::vector<double> out; };
    // Pages count from 1. A number past the end falls back to the last page, one below 1 gives
    // nothing.
    const Case cases[] = {
        {1, {10, 11, 12}}, {2, {13, 14}}, {3, {13, 14}}, {99, {13, 14}}, {0, {}}, {-1, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(contents(PagesUtil::getCurrentPageData(five, 3, c.page)), c.out) << c.page;
    for (std::int32_t page : {1, 2, 0}) EXPECT_EQ(PagesUtil::getCurrentPageData(mapOf({}), 3, page)->length(), 0);
    EXPECT_EQ(PagesUtil::getCurrentPageData(five, 0, 1)->length(), 0);
    // A page ends at the first null, so the 4 behind it is left out; the next line shows that a 0
    // ends it too.
    EXPECT_EQ(contents(PagesUtil::getCurrentPageData(mapOf({1, 2, rt::null, 4}), 4, 1)), (std::vector<double>{1, 2}));
    EXPECT_EQ(contents(PagesUtil::getCurrentPageData(mapOf({1, 0, 3}), 3, 1)), (std::vector<double>{1}));
    EXPECT_THROW(PagesUtil::getCurrentPageData(nullptr, 3, 1), rt::TypeError);
    struct Count { std::int32_t count, pages; };
    // Rounded up, with one page even for no entries: 12 / 6 = 2, and 13 needs a third.
    for (const Count& c : {Count{0, 1}, Count{1, 1}, Count{6, 1}, Count{7, 2}, Count{12, 2}, Count{13, 3}})
        EXPECT_EQ(PagesUtil::pageCount(c.count, 6), c.pages) << c.count;
}

}  // namespace
