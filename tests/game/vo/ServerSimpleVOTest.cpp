/*
 * Tests the records for regions, servers and recommendations that are built from parsed JSON.
 * Building a region also builds its servers and puts them in a HashMap, which keeps entries with
 * equal keys side by side and finds the latest of them by key. Which servers get in depends on a
 * language and a sandbox flag held outside the records, so these must be set before a region is
 * built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/utils/HashMap.h"
#include "game/vo/RecommendSimpleVO.h"
#include "game/vo/RegionalSimpleVO.h"
#include "game/vo/ServerSimpleVO.h"
#include "rt/Array.h"
#include "support/Json.h"

namespace {

using game::common::CommonNew;
using game::utils::HashMap;
using game::vo::RecommendSimpleVO;
using game::vo::RegionalSimpleVO;
using game::vo::ServerSimpleVO;

using testsupport::json;

// The region's id comes as text and the servers' ids as numbers, two servers share id 2, and only
// the first of those two names a language.
const char* kRegion = R"({"regionalID":"3","regionalName":"East","language":"jp","isTest":"-1","homeURL":"h","homeTitle":"t",
  "serviceList":[{"serverID":1,"type":0,"serverName":"a"},{"serverID":2,"type":1,"serverName":"b","language":"jp"},
                 {"serverID":3,"type":2,"serverName":"c"},{"serverID":2,"type":1,"serverName":"d"}]})";

// Walks by index and not by key, so servers with the same id both show up.
std::string names(const rt::Ref<HashMap>& list) {
    std::string out;
    for (int i = 0; i < list->length(); ++i) {
        if (!out.empty()) out += ",";
        out += list->getValueByIndex(i).as<ServerSimpleVO>()->serverName.toUtf8();
    }
    return out;
}

TEST(LauncherVOTest, RegionWithItsServers) {
    auto region = RegionalSimpleVO::getInstanceByObject(json(kRegion));
    EXPECT_EQ(region->regionalID, 3u);
    EXPECT_EQ(region->isTest, -1);
    EXPECT_EQ(region->regionalName, u"East");
    EXPECT_EQ(region->homeTitle, u"t");
    EXPECT_EQ(rt::toNumber(region->hashMapKey()), 3);
    EXPECT_EQ(names(region->serviceList), "a,b,c,d");
    EXPECT_EQ(region->serviceList->getValueByKey(2).as<ServerSimpleVO>()->serverName, u"d")
        << "two servers of one id both stand; the lookup finds the later";
    // Server a names no language and gets the default, not the region's "jp".
    EXPECT_EQ(region->serviceList->getValueByIndex(0).as<ServerSimpleVO>()->language, u"zh_tw");
    EXPECT_EQ(region->serviceList->getValueByIndex(1).as<ServerSimpleVO>()->language, u"jp");
}

TEST(LauncherVOTest, JapaneseListKeepsOneTypeOfServer) {
    struct Case {
        const char16_t* language;
        bool sandbox;
        std::string kept;
    };
    // With jp set in CommonNew, type 1 is kept, or type 2 in the sandbox; with zh_tw all four
    // stay. The region's own language is "jp" in each row, so it is not what decides. The last row
    // leaves zh_tw set for the tests that follow.
    const std::vector<Case> table = {
        {u"jp", false, "b,d"}, {u"jp", true, "c"}, {u"zh_tw", false, "a,b,c,d"}, {u"zh_tw", true, "a,b,c,d"}};
    for (const Case& c : table) {
        CommonNew::setLanguage(c.language);
        ServerSimpleVO::IS_JP_SENDBOX() = c.sandbox;
        EXPECT_EQ(names(RegionalSimpleVO::getInstanceByObject(json(kRegion))->serviceList), c.kept)
            << rt::String(c.language) << " sandbox " << c.sandbox;
    }
}

TEST(LauncherVOTest, RegionWithoutAServerArrayHasAnEmptyList) {
    // The list key is absent, holds an object in place of an array, or holds null.
    for (const char* text : {R"({"regionalID":1})", R"({"regionalID":1,"serviceList":{"a":1}})",
                             R"({"regionalID":1,"serviceList":null})"}) {
        auto region = RegionalSimpleVO::getInstanceByObject(json(text));
        ASSERT_TRUE(region->serviceList) << text;
        EXPECT_EQ(region->serviceList->length(), 0) << text;
        EXPECT_TRUE(region->regionalName.isNull()) << "an absent key gives a null text";
    }
}

TEST(LauncherVOTest, ServerCopiesItsKeys) {
    auto s = ServerSimpleVO::getInstanceByObject(
        json(R"({"serverID":"9","serverURL":"http://g/","useShared":1,"updateURL_360":"u","unknown":5,"gameID":4})"));
    EXPECT_EQ(s->serverID, 9u);
    EXPECT_EQ(s->serverURL, u"http://g/");
    EXPECT_TRUE(s->useShared);
    EXPECT_EQ(s->updateURL_360, u"u");
    EXPECT_EQ(s->gameID, 4u);
    // A key the row lacks leaves an empty text here, where a region's absent name is null.
    EXPECT_EQ(s->payURL, u"");
    EXPECT_EQ(s->language, u"zh_tw");
}

TEST(LauncherVOTest, RecommendationsAreKeyedByLanguage) {
    auto map = rt::make<HashMap>();
    map->add(rt::Value(RecommendSimpleVO::getInstanceByObject(json(R"({"regionalID":1,"serverID":5,"language":"en"})"))));
    map->add(rt::Value(RecommendSimpleVO::getInstanceByObject(json(R"({"regionalID":2,"serverID":6,"language":"en"})"))));
    // The second record does not replace the first under the shared key "en"; the lookup below
    // then returns the later one, with server 6.
    EXPECT_EQ(map->length(), 2);
    auto found = map->getValueByKey(u"en").as<RecommendSimpleVO>();
    ASSERT_TRUE(found);
    EXPECT_EQ(found->serverID, 6u);
}

}  // namespace
