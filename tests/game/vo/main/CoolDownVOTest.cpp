/*
 * Checks how a server reply is spread over the cool-down records, one per kind of action, and how
 * listeners hear of it. A key table links each reply key to a property and its getter; an update
 * walks a reply through that table, fills the matching records and announces each by its property
 * name. The tests compare the table with the class's reflected accessors, then cover the queues
 * inside a record, which may be typed records or plain reply objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/main/CoolDownQueuesVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/Json.h"

using game::vo::main::CoolDownQueuesVO;
using game::vo::main::CoolDownSimpleVO;
using game::vo::main::CoolDownVO;

namespace {

using testsupport::json;

// Applies one reply and returns the property names announced meanwhile, in order. The listener
// stays attached afterwards, so the lambda shares ownership of its list; a reference to a local
// vector would dangle at the next update of the same object.
std::vector<std::string> changesOf(const rt::Ref<CoolDownVO>& cd, const char* reply) {
    auto names = std::make_shared<std::vector<std::string>>();  // each call listens with its own list
    cd->addEventListener(u"change", [names](rt::Event& e) {
        names->push_back(dynamic_cast<game::utils::bind::DataChangeEvent&>(e).valueName.toUtf8());
    });
    CoolDownVO::upDataInstanceByObject(json(reply), cd);
    return *names;
}

TEST(CoolDownVOTest, TheKeyTableCoversEveryKindButExpOnce) {
    std::set<std::string> properties, keys;
    for (const auto& k : CoolDownVO::keyTable()) {
        properties.insert(rt::String(k.property).toUtf8());
        keys.insert(rt::String(k.key).toUtf8());
    }
    EXPECT_EQ(properties.size(), 53u);
    EXPECT_EQ(keys.size(), 53u);
    std::set<std::string> reflected;
    // Counts the accessors the class registers for reflection: the 53 properties of the table plus
    // exp make 54. Adding a kind means adding both its accessor and its table row, and raising
    // these counts.
    for (const rt::MemberInfo* m : CoolDownVO::staticClassInfo().members())
        if (m->kind == rt::MemberInfo::Kind::Accessor) reflected.insert(m->name.toUtf8());
    EXPECT_EQ(reflected.size(), 54u);
    for (const auto& p : properties) EXPECT_TRUE(reflected.count(p)) << p;
    EXPECT_FALSE(properties.count("exp"));
    EXPECT_TRUE(reflected.count("exp"));
}

TEST(CoolDownVOTest, EveryKeyFillsItsProperty) {
    auto cd = rt::make<CoolDownVO>();
    for (const auto& k : CoolDownVO::keyTable()) {
        auto reply = rt::make<rt::DynObject>();
        auto row = rt::make<rt::DynObject>();
        row->set(u"left_time", rt::Value(7));
        reply->set(k.key, rt::Value(row));
        CoolDownVO::upDataInstanceByObject(rt::Value(reply), cd);
        // Calls the getter through the member pointer stored in the table row. The check by
        // reflected name below must reach the same object, which ties the row's name and getter
        // together.
        auto record = ((*cd).*(k.get))();
        ASSERT_TRUE(record) << rt::String(k.key).toUtf8();
        EXPECT_EQ(record->left_time, 7);
        EXPECT_EQ(rt::getProperty(*cd, k.property).as<CoolDownSimpleVO>(), record);
    }
    EXPECT_FALSE(cd->exp());
}

TEST(CoolDownVOTest, RenamedKeysAndIgnoredKeys) {
    struct Case { const char* reply; std::vector<std::string> changed; };
    // A property name is not necessarily a reply key: "exchange" and "corsairRoute" are announced
    // in the second case, but sending them as keys in the fourth changes nothing. Unknown keys and
    // a reply that is an array are ignored as well.
    const std::vector<Case> cases = {
        {R"({"sailor":{}})", {"sailor"}},
        {R"({"trade":{},"obtain":{},"girl":{},"girl2":{}})", {"bargirlDrink", "bargirlGift", "exchange", "corsairRoute"}},
        {R"({"partner_refresh":{},"corps_attack":{},"corps_props":{}})", {"partnerRefresh", "corpsAttack", "corpsProps"}},
        {R"({"exchange":{},"corsairRoute":{},"exp":{},"uncharted":{}})", {}},
        {"[1,2]", {}},
    };
    for (const auto& c : cases) {
        auto cd = rt::make<CoolDownVO>();
        EXPECT_EQ(changesOf(cd, c.reply), c.changed) << c.reply;
    }
}

TEST(CoolDownVOTest, TheSameFiguresAgainNotifyAgain) {
    auto cd = rt::make<CoolDownVO>();
    changesOf(cd, R"({"move":{"tokens":3}})");
    // Equal figures don't suppress the event, so a listener can't take a notification as proof
    // that a number changed.
    EXPECT_EQ(changesOf(cd, R"({"move":{"tokens":3}})"), std::vector<std::string>{"move"});
    EXPECT_EQ(cd->move()->tokens, 3u);
}

TEST(CoolDownVOTest, AKindSentEmptyHasDefaultsAndOneQueueWhileSentQueuesStayPlain) {
    auto empty = CoolDownSimpleVO::getInstanceByObject(json("{}"));
    ASSERT_EQ(empty->queues->length(), 1u);
    auto q = empty->queues->get(0).as<CoolDownQueuesVO>();
    ASSERT_TRUE(q);
    // Converting a queue that is already typed returns the same object, so callers may convert
    // without knowing which form they hold.
    EXPECT_EQ(CoolDownQueuesVO::getInstanceByObject(rt::Value(q)), q);

    auto sent = CoolDownSimpleVO::getInstanceByObject(
        json(R"({"queues":[{"ordinal":2,"left_time":30}],"token_resume_time":1.5e12,"second_price":"12"})"));
    ASSERT_EQ(sent->queues->length(), 1u);
    // A sent queue isn't converted on arrival, so a reader has to go through getInstanceByObject
    // to get its fields.
    EXPECT_TRUE(sent->queues->get(0).is<rt::DynObject>());
    EXPECT_EQ(CoolDownQueuesVO::getInstanceByObject(sent->queues->get(0))->left_time, 30u);
    EXPECT_EQ(sent->token_resume_time, 1.5e12);
    EXPECT_EQ(sent->second_price, 12u);

    // An object where the list belongs is ignored and the constructor's single queue stays; text
    // that isn't a number reads as 0.
    auto wrong = CoolDownSimpleVO::getInstanceByObject(json(R"({"queues":{"a":1},"tokens":"x"})"));
    EXPECT_EQ(wrong->queues->length(), 1u);
    EXPECT_EQ(wrong->tokens, 0u);
}

TEST(CoolDownVOTest, TheFirstQueueIsAQueueRecordOrAReplysPlainObjectAndNothingElse) {
    // The ordinal that a cool-down check or clear of the kind names.
    struct Case {
        const char* record;
        bool hasQueue;
        std::uint32_t ordinal;
    } const cases[] = {
        {"{}", true, 0},  // the constructor's queue
        {R"({"queues":[{"ordinal":3,"left_time":9},{"ordinal":1}]})", true, 3},
        {R"({"queues":[{"left_time":9}]})", true, 0},
        {R"({"queues":[]})", false, 0},
        {R"({"queues":[null,{"ordinal":2}]})", false, 0},
        {R"({"queues":[7]})", false, 0},
    };
    // Just the first element counts: with [null, {"ordinal": 2}] the result is no queue and
    // ordinal 0, not 2. A queue without an ordinal also gives 0, so the ordinal alone doesn't tell
    // whether a queue exists.
    for (const Case& c : cases) {
        const auto record = CoolDownSimpleVO::getInstanceByObject(json(c.record));
        EXPECT_EQ(record->firstQueue() != nullptr, c.hasQueue) << c.record;
        EXPECT_EQ(game::vo::main::firstQueueOrdinal(record), c.ordinal) << c.record;
    }

    auto kept = rt::make<CoolDownSimpleVO>();
    auto queue = rt::make<CoolDownQueuesVO>();
    queue->ordinal = 4;
    kept->queues->set(0, rt::Value(queue));
    EXPECT_EQ(kept->firstQueue(), queue);
    EXPECT_EQ(game::vo::main::firstQueueOrdinal(kept), 4u);
    // A missing list and a missing record both give ordinal 0, so callers needn't test for null
    // first.
    kept->queues = nullptr;
    EXPECT_EQ(game::vo::main::firstQueueOrdinal(kept), 0u);
    EXPECT_EQ(game::vo::main::firstQueueOrdinal(nullptr), 0u);
}

}  // namespace
