// The request monitor's bounded lists and records, and the reward block parser.
#include <gtest/gtest.h>

#include "game/common/CommonNew.h"
#include "game/module/monitor/MonitorManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/common/ResourceResultVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/common/TipResultVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "game/vo/monitor/MonitorSocketVO.h"
#include "game/vo/monitor/MonitorVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/GameServerFixture.h"

using game::module::monitor::MonitorManager;
using game::vo::common::ResourceResultVO;
using game::vo::common::ResultVO;
using game::vo::common::TipResultVO;
using game::vo::monitor::MonitorNetVO;
using game::vo::monitor::MonitorSocketVO;

namespace {

TEST(MonitorManagerTest, EachListKeepsTheLastThirtyAndNotifiesEveryAppend) {
    auto m = MonitorManager::getInstance();
    int changes = 0;
    m->monitorVO()->addEventListener(u"change", [&](rt::Event&) { ++changes; });
    std::vector<rt::Ref<MonitorNetVO>> made;
    // One more than the list holds: made[0] falls out, so index 0 is made[1] and index 29 is
    // made[30].
    for (int i = 0; i < 31; ++i) {
        made.push_back(rt::make<MonitorNetVO>());
        m->addMessage(made.back());
    }
    auto list = m->monitorVO()->netHashMap();
    ASSERT_EQ(list->length(), 30);
    EXPECT_EQ(list->getValueByIndex(0).as<MonitorNetVO>(), made[1]);
    EXPECT_EQ(list->getValueByIndex(29).as<MonitorNetVO>(), made[30]);
    // One event for each append, also for the one that pushed the oldest record out.
    EXPECT_EQ(changes, 31);
    EXPECT_EQ(m->monitorVO()->errorHashMap()->length(), 0);

    // The socket errors have a list of their own with the same limit.
    for (int i = 0; i < 31; ++i) m->addSocketError(rt::make<MonitorSocketVO>());
    EXPECT_EQ(m->monitorVO()->socketErrorHashMap()->length(), 30);
}

// The counters belong to the classes: two net records get 1 and 2, and the first socket record
// gets 1 again. The numbers presuppose that no earlier records have been counted.
TEST(MonitorManagerTest, EachRecordTypeNumbersItsOwnRecords) {
    EXPECT_EQ(rt::make<MonitorNetVO>()->_id, 1);
    EXPECT_EQ(rt::make<MonitorNetVO>()->_id, 2);
    EXPECT_EQ(rt::make<MonitorSocketVO>()->_id, 1);
    auto net = rt::make<MonitorNetVO>();
    // Without the server's two times the difference is NaN, which does not equal itself, so isnan
    // is needed.
    EXPECT_TRUE(std::isnan(net->serverRuningTime()));
}

TEST(MonitorManagerTest, SocketBodyParsing) {
    struct Case {
        const char* body;
        const char* code;
        const char* type;
        const char* param;
    };
    // The eight characters before SYSTEM are the code, the text from SYSTEM up to the first @ is
    // the type, and the rest is the param, further @ included. Without an @ the param is left
    // alone; without SYSTEM nothing changes.
    const Case cases[] = {
        {"12345678SYSTEM_X@a@b", "12345678", "SYSTEM_X", "a@b"},
        {"ABCDEFGHSYSTEMCAT", "ABCDEFGH", "SYSTEMCAT", "keep"},
        {"no marker@here", "c", "t", "keep"},
        {"", "c", "t", "keep"},
    };
    for (const Case& c : cases) {
        auto vo = rt::make<MonitorSocketVO>();
        // Values set beforehand make a field that was left alone differ from one that was emptied.
        vo->code = u"c";
        vo->type = u"t";
        vo->param = u"keep";
        vo->body(rt::String::fromUtf8(c.body));
        EXPECT_EQ(vo->code.toUtf8(), c.code) << c.body;
        EXPECT_EQ(vo->type.toUtf8(), c.type) << c.body;
        EXPECT_EQ(vo->param.toUtf8(), c.param) << c.body;
    }
}

rt::Value block(const char* json) { return rt::JSON::parse(json); }

std::vector<std::string> types(const rt::Ref<ResultVO>& r) {
    std::vector<std::string> out;
    for (const auto& v : r->changes->items()) out.push_back(v.as<ResourceResultVO>()->type.toUtf8());
    return out;
}

TEST(ResultVOTest, ParsesSortsAndConsumesTheChanges) {
    // An empty block still gives three arrays, so callers can read their lengths without a null
    // check.
    auto empty = ResultVO::getInstanceByObject(block("{}"));
    EXPECT_EQ(empty->changes->length() + empty->tips->length() + empty->actions->length(), 0u);

    rt::Value obj = block(R"({"changes":[{"type":"SHIP","amount":1},{"type":"GOLD","amount":150,"is_add":true},
        {"type":"COINS","amount":-3.7,"id":"12","title":"t"},{"type":"POINTS","key":9},{"type":"POINTS"}],
        "tips":["a",2]})");
    auto r = ResultVO::getInstanceByObject(obj);
    // The two POINTS entries do not stay together: the one without a key comes second, the one
    // with key 9 last.
    EXPECT_EQ(types(r), (std::vector<std::string>{"GOLD", "POINTS", "COINS", "SHIP", "POINTS"}));
    auto gold = r->changes->get(0).as<ResourceResultVO>();
    EXPECT_EQ(gold->amount, 150);
    EXPECT_TRUE(gold->is_add);
    EXPECT_TRUE(std::isnan(gold->id));
    auto coins = r->changes->get(2).as<ResourceResultVO>();
    // The fraction is cut off towards zero, so -3.7 becomes -3 and not -4.
    EXPECT_EQ(coins->amount, -3);
    // An id sent as text is turned into a number; an absent one, as with GOLD above, is NaN.
    EXPECT_EQ(coins->id, 12);
    EXPECT_EQ(r->changes->get(4).as<ResourceResultVO>()->key, 9);
    EXPECT_EQ(r->tips->join(u"|"), u"a|2");

    // The block's changes were consumed; the tips stay.
    auto again = ResultVO::getInstanceByObject(obj);
    EXPECT_EQ(again->changes->length(), 0u);
    EXPECT_EQ(again->tips->length(), 2u);

    EXPECT_EQ(ResultVO::getInstanceByObject(block("null"))->changes->length(), 0u);
    // A changes value that is no array and tips of null are treated like an empty block.
    EXPECT_EQ(ResultVO::getInstanceByObject(block(R"({"changes":5,"tips":null})"))->changes->length(), 0u);
}

TEST(ResultVOTest, ItemNumCountsItemKinds) {
    auto r = ResultVO::getInstanceByObject(
        block(R"({"changes":[{"type":"CHEST"},{"type":"EQUIPMENT"},{"type":"EQUIPMENT"},{"type":"GOLD"}]})"));
    // Entries are counted, not distinct types: one CHEST and two EQUIPMENT make 3, and GOLD does
    // not count.
    EXPECT_EQ(r->itemNum(), 3);
}

class ResourceTipsTest : public testsupport::GameServerFixture {};

TEST_F(ResourceTipsTest, ValueAndIconTips) {
    // The space at the end belongs to the text and separates it from the amount. SHIP has no text
    // here, so its tip is the bare number.
    language["040114"] = "Gold ";
    language["810407"] = "gold icon";
    EXPECT_EQ(ResourceResultVO::getValueTip(u"GOLD", 150), u"Gold 150");
    EXPECT_EQ(ResourceResultVO::getValueTip(u"SHIP", 2), u"2");
    EXPECT_EQ(ResourceResultVO::getIconTip(u"GOLD"), u"gold icon");
    EXPECT_EQ(ResourceResultVO::getIconTip(u"SHIP"), u"");
}

TEST(TipResultVOTest, SplitsKindAndMessage) {
    struct Case {
        const char16_t* text;
        std::uint32_t type;
        const char16_t* msg;
    };
    // The text is split at @@: the first part gives the type, the second the message, and later
    // parts are dropped. Text without @@ is all message with type 0, and a first part that is no
    // number, such as x, also gives 0.
    const Case cases[] = {{u"3@@careful", 3, u"careful"}, {u"plain", 0, u"plain"},
                          {u"2@@mid@@dropped", 2, u"mid"}, {u"x@@m", 0, u"m"}};
    for (const Case& c : cases) {
        TipResultVO t(c.text);
        EXPECT_EQ(t.type, c.type) << rt::String(c.text);
        EXPECT_EQ(t.msg, rt::String(c.msg));
    }
}

}  // namespace
