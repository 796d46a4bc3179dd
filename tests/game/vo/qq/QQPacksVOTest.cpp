// The QQ value objects from the QQ login information: the profile and pages copied by name,
// each pack keyed by pack_id with its rewards as a reward block, the daily list by level.
#include "game/vo/qq/QQPacksVO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/qq/QQInfoVO.h"
#include "game/vo/qq/QQYellowVO.h"
#include "rt/Array.h"
#include "support/Json.h"
#include "support/QQFixture.h"

namespace {

using game::vo::qq::QQPacksVO;

// The whole login information is built through QQVO, so this covers the way from the reply to the
// parts. The profile, the page addresses and both pack lists are read back through its accessors.
TEST(QQPacksVOTest, TheLoginInformationGivesTheProfilePagesAndPacks) {
    auto qq = game::vo::main::QQVO::getInstanceByObject(rt::Value(testsupport::qqLoginInfo()));
    ASSERT_TRUE(qq->info());
    EXPECT_EQ(qq->info()->nickname.toUtf8(), "Captain");
    EXPECT_EQ(qq->info()->yellow_vip_level, 3u);
    EXPECT_EQ(qq->info()->blue_vip_level, 2u);
    EXPECT_EQ(qq->info()->is_yellow_year_vip, 1u);
    EXPECT_EQ(qq->yellow()->year_url.toUtf8(), "http://pay.example.com/year");
    std::vector<std::string> daily;
    // The ids are gathered in list order and compared as a whole, so a pack out of place, missing
    // or doubled fails.
    for (const rt::Value& v : qq->yellow_daily_packs()->items()) daily.push_back(v.as<QQPacksVO>()->pack_id.toUtf8());
    EXPECT_EQ(daily, (std::vector<std::string>{"d1", "d2", "d3", "d4", "d5"}));
    EXPECT_EQ(qq->yellow_packs()->length(), 4u);
    EXPECT_EQ(qq->showPack(), 1);
}

// The rewards of a pack are a block in every case, with no changes in it when the key is missing
// or holds a text, so a caller can walk the changes without a null check. A pack without a pack_id
// has an empty key, which means two such packs would share one.
TEST(QQPacksVOTest, APackIsKeyedByItsIdAndItsRewardsAreARewardBlock) {
    struct Case {
        const char* row;
        const char* key;
        std::vector<std::string> rewards;  // type amount
    };
    const Case cases[] = {
        {R"({"pack_id":"p1","is_allow_take":true,"yellow_vip_level":2,
             "rewards":{"changes":[{"type":"GOLD","amount":500,"title":"Gold"},{"type":"COINS","amount":20}]}})",
         "p1", {"GOLD 500", "COINS 20"}},
        {R"({"pack_id":"p2","rewards":{"changes":[]}})", "p2", {}},
        {R"({"pack_id":"p3"})", "p3", {}},
        {R"({"pack_id":"p4","rewards":"not a block"})", "p4", {}},
        {R"({})", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        auto pack = QQPacksVO::getInstanceByObject(testsupport::json(c.row));
        EXPECT_EQ(rt::toString(pack->hashMapKey()).toUtf8(), c.key);
        // This has to be an ASSERT: the loop below goes through rewards, and a null one would end
        // the whole test run.
        ASSERT_TRUE(pack->rewards) << "always a block, empty without rewards";
        std::vector<std::string> got;
        for (const rt::Value& v : pack->rewards->changes->items()) {
            auto r = v.as<game::vo::common::ResourceResultVO>();
            got.push_back(r->type.toUtf8() + " " + std::to_string(r->amount));
        }
        EXPECT_EQ(got, c.rewards);
    }
    auto first = QQPacksVO::getInstanceByObject(testsupport::json(cases[0].row));
    EXPECT_TRUE(first->is_allow_take);
    EXPECT_EQ(first->yellow_vip_level, 2u);
}

}  // namespace
