// The request monitor: its bounded lists and its records.
#include <gtest/gtest.h>

#include "game/module/monitor/MonitorManager.h"
#include "game/utils/HashMap.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "game/vo/monitor/MonitorSocketVO.h"
#include "game/vo/monitor/MonitorVO.h"
#include "support/GameServerFixture.h"

using game::module::monitor::MonitorManager;
using game::vo::monitor::MonitorNetVO;
using game::vo::monitor::MonitorSocketVO;

namespace {

TEST(MonitorManagerTest, EachListKeepsTheLastThirtyAndNotifiesEveryAppend) {
    auto m = MonitorManager::getInstance();
    int changes = 0;
    m->monitorVO()->addEventListener(u"change", [&](rt::Event&) { ++changes; });
    // Keeps every record made, so that those in the list can be compared by identity with the
    // order they were added in.
    std::vector<rt::Ref<MonitorNetVO>> made;
    for (int i = 0; i < 31; ++i) {
        made.push_back(rt::make<MonitorNetVO>());
        m->addMessage(made.back());
    }
    auto list = m->monitorVO()->netHashMap();
    ASSERT_EQ(list->length(), 30);
    // With 31 records in 30 places made[0] has been dropped, so index 0 holds made[1] and index 29
    // holds made[30].
    EXPECT_EQ(list->getValueByIndex(0).as<MonitorNetVO>(), made[1]);
    EXPECT_EQ(list->getValueByIndex(29).as<MonitorNetVO>(), made[30]);
    // The append that pushes out the oldest record also notifies once, not twice.
    EXPECT_EQ(changes, 31);
    EXPECT_EQ(m->monitorVO()->errorHashMap()->length(), 0);

    for (int i = 0; i < 31; ++i) m->addSocketError(rt::make<MonitorSocketVO>());
    EXPECT_EQ(m->monitorVO()->socketErrorHashMap()->length(), 30);
}

TEST(MonitorManagerTest, EachRecordTypeNumbersItsOwnRecords) {
    // The expected numbers need counts that start fresh: a record of the same type made earlier in
    // the count would shift them. The socket record gets 1 after two net records because the types
    // do not share a count.
    EXPECT_EQ(rt::make<MonitorNetVO>()->_id, 1);
    EXPECT_EQ(rt::make<MonitorNetVO>()->_id, 2);
    EXPECT_EQ(rt::make<MonitorSocketVO>()->_id, 1);
    auto net = rt::make<MonitorNetVO>();
    EXPECT_TRUE(std::isnan(net->serverRuningTime()));
}

TEST(MonitorManagerTest, SocketBodyParsing) {
    struct Case {
        const char* body;
        const char* code;
        const char* type;
        const char* param;
    };
    // The first eight characters become the code, the text from SYSTEM to the first @ the type,
    // and the rest the param, later @ signs included. Without an @ the param stays as it was, and
    // without the marker all three fields do.
    const Case cases[] = {
        {"12345678SYSTEM_X@a@b", "12345678", "SYSTEM_X", "a@b"},
        {"ABCDEFGHSYSTEMCAT", "ABCDEFGH", "SYSTEMCAT", "keep"},
        {"no marker@here", "c", "t", "keep"},
        {"", "c", "t", "keep"},
    };
    for (const Case& c : cases) {
        auto vo = rt::make<MonitorSocketVO>();
        // Values set beforehand show which fields the parser left alone.
        vo->code = u"c";
        vo->type = u"t";
        vo->param = u"keep";
        vo->body(rt::String::fromUtf8(c.body));
        EXPECT_EQ(vo->code.toUtf8(), c.code) << c.body;
        EXPECT_EQ(vo->type.toUtf8(), c.type) << c.body;
        EXPECT_EQ(vo->param.toUtf8(), c.param) << c.body;
    }
}

}  // namespace
