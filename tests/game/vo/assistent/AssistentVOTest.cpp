// The assistant's value objects: the calendar entry's week days and time count, the activity
// thresholds' derived figures, the redeem offer's coins, the task's sort key and static task,
// the reward rows, and the bindable model announcing only new objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/model/AssistentModelLocator.h"
#include "game/model/ModelStaticSource.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/assistent/AssistentInviteRewardSimpleVO.h"
#include "game/vo/assistent/AssistentOnlineRewardSimpleVO.h"
#include "game/vo/assistent/AssistentRedeemVO.h"
#include "game/vo/assistent/AssistentRewardVO.h"
#include "game/vo/assistent/AssistentRoleActivityVO.h"
#include "game/vo/assistent/AssistentTaskVO.h"
#include "game/vo/assistent/AssistentVO.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/task/TaskBasicVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "support/ManualClockFixture.h"

namespace {

using namespace game::vo::assistent;

rt::Value json(const char* text) { return rt::JSON::parse(std::string_view(text)); }

// Replaces the task table by a single row; every other name goes on to the base source. Task 7 is
// known and any other id is not, which the static task lookup relies on.
class TaskTable : public modeltest::ModelStaticSource {
public:
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"TaskStaticData") return json(R"([{"task_id":7,"title":"Sail","activity":4}])");
        return ModelStaticSource::getJson(name, keep);
    }
};

// No static tables are installed here; the one test that needs them sets its own source.
class AssistentVOTest : public ManualClockFixture {};

// The week day 0 becomes 7 so that Sunday ends the week, and count() is the number of "0"
// characters in the time text: "0100" gives 3.
TEST_F(AssistentVOTest, ACalendarEntryKeepsItsWeekDaysWithSundayAsSevenAndCountsTheZerosOfItsTime) {
    struct Case {
        const char* row;
        const char* weekly;
        std::int32_t count;
    };
    // Only the number 0 is turned into 7: the texts "0" and "x" stay as they came. A weekly value
    // that is no list, or is missing, gives an empty list, and an empty or missing time counts 0.
    const std::vector<Case> table = {
        {R"({"name":"A","weekly":[0,3],"time":"0100"})", "[7,3]", 3},
        {R"({"name":"A","weekly":["0",0,"x"],"time":""})", R"(["0",7,"x"])", 0},
        {R"({"name":"A","weekly":"1,2","time":"00000000"})", "[]", 8},
        {R"({"name":"A"})", "[]", 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.row);
        auto vo = AssistentGameSimpleVO::getInstanceByObject(json(c.row));
        // Comparing the JSON text keeps the types visible, since a quoted "0" and a bare 7 would
        // look alike after conversion.
        EXPECT_EQ(rt::JSON::stringifyUtf8(rt::Value(vo->weekly)), c.weekly);
        EXPECT_EQ(vo->count(), c.count);
        EXPECT_EQ(rt::toString(vo->hashMapKey()), u"A");
    }
    auto full = AssistentGameSimpleVO::getInstanceByObject(
        json(R"({"name":"A_ON_LINE","title":"T","rewords":"R","category":"C","start_text":"s","url":"u"})"));
    EXPECT_EQ(full->rewords, u"R");
    EXPECT_EQ(full->category, u"C");
    EXPECT_EQ(full->start_text, u"s");
    EXPECT_TRUE(full->stop_text.isNull()) << "a missing key gives null";
    // The row has no online rewards, yet the list exists and is empty, unlike the missing text
    // above.
    EXPECT_TRUE(full->onlineRewards && full->onlineRewards->length() == 0);
}

// The open chest is the first reward whose chest_id is not 0. Its own threshold is the maximum,
// the one before it the minimum (0 for the first reward), and the top is the highest goal of the
// row.
TEST_F(AssistentVOTest, TheThresholdsGiveTheOpenChestItsNeighboursAndTheTop) {
    struct Case {
        const char* row;
        std::uint32_t index, min, max, top;
        bool canTake;
    };
    // In the first row the chests are 0, 7, 9, so index 1 is open, between 20 and 50, with top
    // 100. It can be taken although today's activity is 45: the chest id decides, not the
    // activity. Without an open chest the index, minimum and maximum are 0, but the top remains
    // 100.
    const std::vector<Case> table = {
        {R"({"today_activity":45,"rewards":[{"activity":20,"chest_id":0},{"activity":50,"chest_id":7},
            {"activity":100,"chest_id":9}]})", 1, 20, 50, 100, true},
        {R"({"rewards":[{"activity":20,"chest_id":0},{"activity":50,"chest_id":0},{"activity":100,"chest_id":0}]})",
         0, 0, 0, 100, false},
        {R"({"rewards":[{"activity":20,"chest_id":3},{"activity":50,"chest_id":7}]})", 0, 0, 20, 50, true},
        {R"({"rewards":[]})", 0, 0, 0, 0, false},
        {R"({"today_activity":5})", 0, 0, 0, 0, false},
        {R"({"rewards":"none"})", 0, 0, 0, 0, false},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.row);
        auto vo = AssistentRoleActivityVO::getInstanceByObject(json(c.row));
        EXPECT_EQ(vo->current_index(), c.index);
        EXPECT_EQ(vo->min_today_activity(), c.min);
        EXPECT_EQ(vo->max_today_activity(), c.max);
        EXPECT_EQ(vo->max_activity(), c.top);
        EXPECT_EQ(vo->canTakeGift(), c.canTake);
    }
    auto vo = AssistentRoleActivityVO::getInstanceByObject(json(R"({"today_activity":45,"rewards":[
        {"activity":20,"chest_id":4,"chest_text":"A chest"}]})"));
    EXPECT_EQ(vo->today_activity, 45u);
    auto r = vo->rewards->getValueByIndex(0).as<AssistentRewardVO>();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->chest_text, u"A chest");
    // A reply without "rewards" leaves the list null. The derived figures still have to answer 0
    // in that state, as the table above checks.
    EXPECT_FALSE(AssistentRoleActivityVO::getInstanceByObject(json(R"({"today_activity":1})"))->rewards);
}

// The amount under "COINS" is copied to the key "coins" and the original key stays. The offer's
// own "golds" plays no part in it: 10 golds with 300 coins gives 300.
TEST_F(AssistentVOTest, ARedeemOfferTakesItsCoinsFromItsRewards) {
    struct Case {
        const char* row;
        const char* rewards;
    };
    // A missing "rewards" and a null one differ: the first leaves an empty object without "coins",
    // the second gives an object with "coins" set to 0. Rewards without "COINS" also get 0.
    const std::vector<Case> table = {
        {R"({"task_id":2,"golds":10,"rewards":{"COINS":300}})", R"({"COINS":300,"coins":300})"},
        {R"({"task_id":2,"rewards":{"GOLDS":5}})", R"({"GOLDS":5,"coins":0})"},
        {R"({"task_id":2})", "{}"},
        {R"({"task_id":2,"rewards":null})", R"({"coins":0})"},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.row);
        auto vo = AssistentRedeemVO::getInstanceByObject(json(c.row));
        // The comparison is on the text, so it also fixes that "coins" is appended after the keys
        // that came with the reply.
        EXPECT_EQ(rt::JSON::stringifyUtf8(rt::Value(vo->rewards)), c.rewards);
        EXPECT_EQ(rt::toUint32(vo->hashMapKey()), 2u);
    }
    auto offer = AssistentRedeemVO::getInstanceByObject(
        json(R"({"task_id":3,"category":"daily","golds":8,"require_vip":2,"times":1,"text":"t"})"));
    EXPECT_EQ(offer->category, u"daily");
    EXPECT_EQ(offer->golds, 8u);
    EXPECT_EQ(offer->require_vip, 2u);
}

// The sort key is the number of completed steps while it is below the total, and -1 from then on:
// 2 of 3 gives 2, while 3 of 3 and 5 of 3 both give -1. A task not yet started keeps 0 and so
// stays distinct from a finished one.
TEST_F(AssistentVOTest, ATaskSortsByItsStepsUntilFinishedAndFindsItsStaticTask) {
    modeltest::ModelStaticSource::install();
    // The table source replaces the one in use before any task is built, since the title "Sail"
    // can be found only there.
    game::common::CommonNew::res() = rt::make<TaskTable>();
    struct Case {
        const char* row;
        std::int32_t sort;
    };
    for (const Case& c : std::vector<Case>{{R"({"task_id":7,"completes":2,"total":3})", 2},
                                           {R"({"task_id":7,"completes":3,"total":3})", -1},
                                           {R"({"task_id":7,"completes":5,"total":3})", -1},
                                           {R"({"task_id":7,"completes":0,"total":3})", 0}}) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(AssistentTaskVO::getInstanceByObject(json(c.row))->sort_complete(), c.sort);
    }
    auto known = AssistentTaskVO::getInstanceByObject(json(R"({"task_id":7})"));
    ASSERT_TRUE(known->taskBasicVO());
    EXPECT_EQ(known->taskBasicVO()->title, u"Sail");
    // An id that is not in the table gives null, so callers must check before reading the title.
    EXPECT_FALSE(AssistentTaskVO::getInstanceByObject(json(R"({"task_id":8})"))->taskBasicVO());
}

TEST_F(AssistentVOTest, TheRewardRowsReadTheirFlagsAndRewards) {
    auto online = AssistentOnlineRewardSimpleVO::getInstanceByObject(
        json(R"({"chest_id":4,"is_allow_take":true,"time":60,"rewards":{"coins":9}})"));
    EXPECT_EQ(online->chest_id, 4u);
    EXPECT_TRUE(online->is_allow_take);
    EXPECT_FALSE(online->is_taken);
    EXPECT_EQ(online->time, 0u) << "never filled";
    EXPECT_TRUE(online->rewards);
    // Missing rewards stay null in an online row, whereas the invite row below always has a result
    // object to read.
    EXPECT_FALSE(AssistentOnlineRewardSimpleVO::getInstanceByObject(json(R"({"chest_id":4})"))->rewards);

    auto invite = AssistentInviteRewardSimpleVO::getInstanceByObject(
        json(R"({"chest_id":2,"level":0,"limit":5,"amount":5,"current":1,"title":"Friends"})"));
    EXPECT_EQ(rt::toUint32(invite->hashMapKey()), 2u);
    // The reply's limit of 5 is compared with the named constant, which ties the constant to the
    // number that replies carry.
    EXPECT_EQ(invite->limit, AssistentInviteRewardSimpleVO::DAY_LIMIT);
    EXPECT_EQ(invite->title, u"Friends");
    EXPECT_TRUE(invite->rewards) << "an empty result without rewards";
}

TEST_F(AssistentVOTest, TheModelAnnouncesOnlyANewObject) {
    auto vo = rt::make<AssistentVO>();
    std::vector<std::string> seen;
    // Records whether each announced value was null or a map. The property starts as null, and no
    // "null" is expected below, so binding alone must not call the setter.
    auto bind = game::utils::bind::BindUtils::bindSetter(
        [&](const rt::Value& v) { seen.push_back(v.isNull() ? "null" : "map"); }, vo, u"assistentTaskHashMap");
    auto map = rt::make<game::utils::HashMap>();
    vo->assistentTaskHashMap(map);
    vo->assistentTaskHashMap(map);
    // The clone has the same contents but is another object, and identity is what counts, so it is
    // announced.
    vo->assistentTaskHashMap(rt::as<game::utils::HashMap>(map->clone()));
    // Three assignments give two entries; the second one passed the map already held.
    EXPECT_EQ(seen, (std::vector<std::string>{"map", "map"}));
    // The callback refers to the local vector, so it is detached before the test ends.
    bind->clear();
    // Setting one property leaves the others as they started, at null.
    EXPECT_FALSE(vo->roleActivityVO());
    EXPECT_FALSE(vo->assistentGameList());
}

}  // namespace
