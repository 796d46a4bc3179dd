// The reward block of a reply: its changes, tips and actions.
#include <gtest/gtest.h>

#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "support/GameServerFixture.h"
#include "support/TraceRecorder.h"

using game::vo::common::ResourceResultVO;
using game::vo::common::ResultVO;

namespace {

// Feeds JSON reward blocks to ResultVO::getInstanceByObject and checks the changes it reads, sorts
// and takes out of the block. block() parses the text and types() lists the resulting type names
// in order. A successful read consumes the changes, so tests that read twice keep the parsed value
// in a variable.
rt::Value block(const char* json) { return rt::JSON::parse(json); }

std::vector<std::string> types(const rt::Ref<ResultVO>& r) {
    std::vector<std::string> out;
    for (const auto& v : r->changes->items()) out.push_back(v.as<ResourceResultVO>()->type.toUtf8());
    return out;
}

TEST(ResultVOTest, ParsesSortsAndConsumesTheChanges) {
    auto empty = ResultVO::getInstanceByObject(block("{}"));
    EXPECT_EQ(empty->changes->length() + empty->tips->length() + empty->actions->length(), 0u);

    rt::Value obj = block(R"({"changes":[{"type":"SHIP","amount":1},{"type":"GOLD","amount":150,"is_add":true},
        {"type":"COINS","amount":-3.7,"id":"12","title":"t"},{"type":"POINTS","key":9},{"type":"POINTS"}],
        "tips":["a",2]})");
    auto r = ResultVO::getInstanceByObject(obj);
    // The POINTS change without a key comes second and the one with key 9 last, so the order does
    // not rest on the type alone.
    EXPECT_EQ(types(r), (std::vector<std::string>{"GOLD", "POINTS", "COINS", "SHIP", "POINTS"}));
    auto gold = r->changes->get(0).as<ResourceResultVO>();
    EXPECT_EQ(gold->amount, 150);
    EXPECT_TRUE(gold->is_add);
    EXPECT_TRUE(std::isnan(gold->id));
    auto coins = r->changes->get(2).as<ResourceResultVO>();
    // The fraction is cut toward zero: -3.7 gives -3, where rounding down would give -4.
    EXPECT_EQ(coins->amount, -3);
    EXPECT_EQ(coins->id, 12);
    EXPECT_EQ(r->changes->get(4).as<ResourceResultVO>()->key, 9);
    EXPECT_EQ(r->tips->join(u"|"), u"a|2");

    // The block's changes were consumed; the tips stay.
    auto again = ResultVO::getInstanceByObject(obj);
    EXPECT_EQ(again->changes->length(), 0u);
    EXPECT_EQ(again->tips->length(), 2u);

    EXPECT_EQ(ResultVO::getInstanceByObject(block("null"))->changes->length(), 0u);
    EXPECT_EQ(ResultVO::getInstanceByObject(block(R"({"changes":5,"tips":null})"))->changes->length(), 0u);
}

// Changes that are no list of change records give none, with one failure logged, and are left
// in the block; the tips are read all the same.
TEST(ResultVOTest, JunkChangesGiveNoneAndOneFailure) {
    for (const char* changes : {R"("x")", "5", R"({"a":1})", R"([{"type":"GOLD","amount":5},"x"])", "[{}]",
                                R"([{"amount":5}])", R"([{"type":"GOLD","amount":{}}])"}) {
        SCOPED_TRACE(changes);
        // A new recorder in each pass keeps the count of one failure per case.
        testsupport::TraceRecorder trace;
        rt::Value obj = block((std::string(R"({"tips":["a"],"changes":)") + changes + "}").c_str());
        auto r = ResultVO::getInstanceByObject(obj);
        EXPECT_EQ(r->changes->length(), 0u);
        EXPECT_EQ(r->tips->length(), 1u);
        const auto failures = trace.tagged("ResultVO");
        // Stops before failures[0] is read from an empty list; it also ends the test, so later
        // cases are skipped.
        ASSERT_EQ(failures.size(), 1u);
        // The input has no space after the colon, so this matches text the log formatted itself.
        EXPECT_NE(failures[0].text.find(R"("changes": )"), std::string::npos) << failures[0].text;
    }
    // Changes written as an object keyed by index are read, sorted and consumed.
    rt::Value keyed = block(R"({"changes":{"1":{"type":"COINS"},"0":{"type":"SHIP"}}})");
    // Index order would give SHIP, COINS; the expected order is the sorted one.
    EXPECT_EQ(types(ResultVO::getInstanceByObject(keyed)), (std::vector<std::string>{"COINS", "SHIP"}));
    EXPECT_EQ(ResultVO::getInstanceByObject(keyed)->changes->length(), 0u);
}

TEST(ResultVOTest, ItemNumCountsItemKinds) {
    auto r = ResultVO::getInstanceByObject(
        block(R"({"changes":[{"type":"CHEST"},{"type":"EQUIPMENT"},{"type":"EQUIPMENT"},{"type":"GOLD"}]})"));
    // Repeats count one each and GOLD counts nothing: one chest and two pieces of equipment make
    // 3.
    EXPECT_EQ(r->itemNum(), 3);
}

}  // namespace
