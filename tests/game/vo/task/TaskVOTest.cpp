// The task value objects: the static task texts over a reply's, the profession of the reply
// over the static one, targets and their completion, the sort keys, the link dictionary entry
// and its markup, and the models' bindable selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/model/MainModelLocator.h"
#include "game/model/ModelStaticSource.h"
#include "game/model/TaskModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/PageData.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/task/CurrentProfessionVO.h"
#include "game/vo/task/DailyTaskVO.h"
#include "game/vo/task/DictKeySimpleVO.h"
#include "game/vo/task/MainTaskVO.h"
#include "game/vo/task/TaskFeedVO.h"
#include "game/vo/task/TaskProfessionVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "game/vo/task/TaskTargetVO.h"
#include "rt/Array.h"
#include "rt/JSON.h"
#include "support/ManualClockFixture.h"

namespace {

using namespace game::vo::task;

// A raw string literal is enough for a row, so each test shows its reply next to what it expects.
rt::Value json(const char* text) { return rt::JSON::parse(std::string_view(text)); }

// Task 1 of profession 2 with its own texts, an achievement row, professions 2 and 3, and one
// dictionary row.
class TaskTableSource : public modeltest::ModelStaticSource {
public:
    // Only two table names are answered here. Any other name falls through to the base source, so
    // StaticData can still load the rest of its tables.
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"TaskStaticData")
            return json(R"([{"task_id":1,"name":"Static QM","title":"Static title","introduction":"Static intro",
                              "detail":"Static detail","category":"TASK_CATEGORY_MAIN","prof_id":2,
                              "require_min_level":10,"is_require_paid":true,"price":30,"effects":[1]},
                             {"task_id":500,"subclass_id":3,"name":"An achievement"}])");
        if (name == u"ProfessionStaticData")
            return json(R"([{"prof_id":2,"title":"Merchant","skills":[{"skill_id":5}]},{"prof_id":3,"title":"Pirate"}])");
        return ModelStaticSource::getJson(name, keep);
    }
};

class TaskVOTest : public ManualClockFixture {
protected:
    // The table source is assigned last, so nothing the two earlier steps leave in res() can hide
    // these rows. It must also be in place before a test first asks StaticData for a table.
    void SetUp() override {
        ManualClockFixture::SetUp();
        modeltest::ModelStaticSource::install();
        game::common::CommonNew::res() = rt::make<TaskTableSource>();
    }
    // Puts a fresh role into the shared main model, with nothing set but its level. The task sort
    // keys read the level from there, so call this before asking a task for its taskLevel().
    static void roleLevel(std::uint32_t level) {
        auto role = rt::make<game::vo::main::RoleVO>();
        role->level = level;
        game::model::MainModelLocator::getInstance()->main->role(role);
    }
};

// Row 1 of the static table and the reply disagree on purpose, so each expected value tells which
// side it came from.
TEST_F(TaskVOTest, StaticTextsWinAndTheReplyProfessionWinsOverTheStaticOne) {
    auto tasks = game::common::StaticData::getInstance()->tasksStaticData();
    // Row 500 differs from row 1 by its subclass_id and must not be found among the tasks, even
    // though both rows arrive in the same table.
    EXPECT_FALSE(tasks->getValueByKey(rt::Value(500u)).as<TaskBasicVO>()) << "achievements go to their own table";

    // The reply says "Reply" and price 99 where the static row says "Static QM" and 30, and the
    // static values must win. The static row has no rare, so the reply's 9 stays.
    auto known = TaskSimpleVO::getInstanceByObject(
        json(R"({"task_id":1,"role_task_id":"r1","name":"Reply","title":"Reply title","rare":9,"status":"ACCEPT",
                 "price":99,"show_progress":true})"));
    EXPECT_EQ(known->name, u"Static QM");
    EXPECT_EQ(known->title, u"Static title");
    EXPECT_EQ(known->introduction, u"Static intro");
    EXPECT_EQ(known->detail, u"Static detail");
    EXPECT_EQ(known->category, TaskSimpleVO::TASK_CATEGORY_MAIN);
    EXPECT_EQ(known->price, 30u);
    EXPECT_TRUE(known->is_require_paid);
    EXPECT_TRUE(known->show_progress) << "show_progress comes from the reply only";
    EXPECT_FALSE(known->effects) << "effects never come from the static row";
    // This reply names no profession, so the static row's prof_id 2 is looked up in the profession
    // table, which gives "Merchant" and its single skill.
    ASSERT_TRUE(known->profession);
    EXPECT_EQ(known->profession->title, u"Merchant");
    ASSERT_EQ(known->profession->skills->length(), 1u);
    // The key is the role_task_id, not the task_id, so the same task held twice keeps two separate
    // keys.
    EXPECT_EQ(rt::toString(known->hashMapKey()), u"r1");
    EXPECT_EQ(known->rare, 9u);

    // Profession 3 is "Pirate" in the static table, yet the title stays "Own". A profession sent
    // with the reply therefore beats both the static row's profession 2 and the profession table's
    // own text.
    auto own = TaskSimpleVO::getInstanceByObject(
        json(R"({"task_id":1,"profession":{"prof_id":3,"title":"Own"},"feed_rewards":{"coins":5}})"));
    ASSERT_TRUE(own->profession);
    EXPECT_EQ(own->profession->title, u"Own");
    EXPECT_TRUE(own->feed_rewards);

    // Task 77 has no static row. The reply's title is kept, a missing text reads as the empty
    // string, and missing objects stay null.
    auto unknown = TaskSimpleVO::getInstanceByObject(json(R"({"task_id":77,"title":"Only the reply"})"));
    EXPECT_EQ(unknown->title, u"Only the reply");
    EXPECT_EQ(unknown->name, u"");
    EXPECT_FALSE(unknown->profession);
    EXPECT_FALSE(unknown->rewards);
}

TEST_F(TaskVOTest, TargetsAndTheirCompletion) {
    // A missing target list and an empty one both give an array of length 0, never null, so a
    // caller can loop over targets without a check.
    EXPECT_EQ(TaskSimpleVO::getInstanceByObject(json(R"({"task_id":77})"))->targets->length(), 0u);
    EXPECT_EQ(TaskSimpleVO::getInstanceByObject(json(R"({"task_id":77,"targets":[]})"))->targets->length(), 0u);

    struct Case { const char* row; bool completed; };
    // Only the boolean true and the exact text "true" count as completed. "True", the number 0 and
    // a missing field all read as not completed.
    const Case cases[] = {
        {R"({"text":"t","is_completed":true})", true},   {R"({"text":"t","is_completed":"true"})", true},
        {R"({"text":"t","is_completed":false})", false}, {R"({"text":"t","is_completed":0})", false},
        {R"({"text":"t","is_completed":"True"})", false}, {R"({"text":"t"})", false},
    };
    // The row's "text" field ends up in the target's title, whatever the completion says.
    for (const Case& c : cases) {
        auto target = TaskTargetVO::getInstanceByObject(json(c.row));
        EXPECT_EQ(target->isCompleted, c.completed) << c.row;
        EXPECT_EQ(target->title, u"t");
    }
    auto task = TaskSimpleVO::getInstanceByObject(
        json(R"({"task_id":77,"targets":[{"text":"X","is_completed":true},{"text":"Y"}]})"));
    ASSERT_EQ(task->targets->length(), 2u);
    EXPECT_EQ(task->targets->get(1).as<TaskTargetVO>()->title, u"Y");
}

TEST_F(TaskVOTest, SortKeys) {
    struct Case { const char* name; std::uint32_t type; };
    // The type is 1 when the name holds an upper-case "QM" at any place, and 2 otherwise, the
    // empty name included. "qm" and "Qm" fail because the case counts.
    const Case names[] = {{"QMstart", 1}, {"xQMy", 1}, {"endQM", 1}, {"qm", 2}, {"Qm", 2}, {"", 2}};
    for (const Case& c : names) {
        // Task 77 is used because it has no static row. With task 1 the static name "Static QM"
        // would replace each name under test and the type would be 1 every time.
        auto task = TaskSimpleVO::getInstanceByObject(json(("{\"task_id\":77,\"name\":\"" + std::string(c.name) + "\"}").c_str()));
        EXPECT_EQ(task->taskType(), c.type) << c.name;
    }

    // The minimum level is inclusive: with a requirement of 10, level 9 gives 2 and level 10 gives
    // 1. The same task object answers differently after the role changes, so the key is worked out
    // on each call and not stored when the task is made.
    auto task = TaskSimpleVO::getInstanceByObject(json(R"({"task_id":77,"require_min_level":10})"));
    roleLevel(9);
    EXPECT_EQ(task->taskLevel(), 2u);
    roleLevel(10);
    EXPECT_EQ(task->taskLevel(), 1u);

    // Only "COMPLETED" gives 1. All the other texts, the empty one included, share the key 2, so
    // this key alone sets no order among them.
    for (const char* status : {"COMPLETED", "ACCEPT", "AVAILABLE", "UNAVAILABLE", ""}) {
        auto t = TaskSimpleVO::getInstanceByObject(json(("{\"status\":\"" + std::string(status) + "\"}").c_str()));
        EXPECT_EQ(t->statusType(), std::string(status) == "COMPLETED" ? 1u : 2u) << status;
    }
}

TEST_F(TaskVOTest, DictionaryEntries) {
    // The names cross over: the row's "key" is stored as value and the row's "value" as key. The
    // hash key follows the value field, so an entry is found by its word, here "harbour|".
    auto scene = DictKeySimpleVO::getInstanceByObject(json(R"({"key":"harbour|","value":"scene_homeScene"})"));
    EXPECT_EQ(scene->value, u"harbour|");
    EXPECT_EQ(scene->key, u"scene_homeScene");
    // The row sends no flag. It is derived from the target "scene_homeScene", which splits at the
    // underscore.
    EXPECT_EQ(scene->flag, DictKeySimpleVO::LINK_GUIDE_SCENE);
    EXPECT_EQ(rt::toString(scene->hashMapKey()), u"harbour|");
    ASSERT_TRUE(scene->dictGuideConfigVO);
    // The markup drops the bar from "harbour|" and builds the event as showLinkGuide, then the
    // target, an underscore and the word. The colour defaults to 2f70b4, and an argument replaces
    // it without a leading hash sign.
    EXPECT_EQ(scene->factValue(),
              u"<a href=\"event:showLinkGuidescene_homeScene_harbour\"><u><font color='#2f70b4'>harbour</font></u></a>");
    EXPECT_EQ(scene->factValue(u"ff0000"),
              u"<a href=\"event:showLinkGuidescene_homeScene_harbour\"><u><font color='#ff0000'>harbour</font></u></a>");

    auto plain = DictKeySimpleVO::getInstanceByObject(json(R"({"key":"|word|","value":"nothing","flag":"tab"})"));
    EXPECT_EQ(plain->flag, u"tab") << "a target without a split keeps the row's flag";
    EXPECT_EQ(DictKeySimpleVO::getInstanceByObject(json(R"({"key":"w","value":"none"})"))->flag, u"");
}

TEST_F(TaskVOTest, ProfessionAndFeedRecords) {
    // The title is sent only to show that it is not copied: this record takes prof_id and effects
    // and leaves the title empty.
    auto current = CurrentProfessionVO::getInstanceByObject(json(R"({"prof_id":3,"effects":[{"a":1}],"title":"x"})"));
    EXPECT_EQ(current->_prof_id, 3u);
    ASSERT_TRUE(current->_effects);
    EXPECT_EQ(current->_effects->length(), 1u);
    EXPECT_EQ(current->title, u"") << "only the two own fields are filled";

    auto feed = TaskFeedVO::getInstanceByObject(json(R"({"task_id":4,"title":"T","summary":"S","msg":"M","pics":"P"})"));
    EXPECT_EQ(feed->task_id, 4u);
    EXPECT_EQ(feed->pics, u"P");
}

TEST_F(TaskVOTest, TheSameSelectionAnnouncesNothingAndTheListIsKeyedByInstance) {
    auto model = rt::make<MainTaskVO>();
    std::vector<std::string> changes;
    auto token = model->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, [&](rt::Event& e) {
        changes.push_back(static_cast<game::utils::bind::DataChangeEvent&>(e).valueName.toUtf8());
    });
    auto a = TaskSimpleVO::getInstanceByObject(json(R"({"role_task_id":"a"})"));
    auto b = TaskSimpleVO::getInstanceByObject(json(R"({"role_task_id":"b"})"));
    // Three calls make two announcements. The first a is a change from no selection, the second a
    // is the same object and stays silent, and b is a change again.
    model->selectedTask(a);
    model->selectedTask(a);
    model->selectedTask(b);
    EXPECT_EQ(changes, (std::vector<std::string>{"selectedTask", "selectedTask"}));

    // Both rows carry task_id 1. Were the list keyed by task_id, they would collide on one key.
    // Keyed by role_task_id, it holds x1 and x2 side by side.
    auto list = game::model::TaskModelLocator::getInstance()->getShowList(
        json(R"([{"task_id":1,"role_task_id":"x1"},{"task_id":1,"role_task_id":"x2"}])"));
    EXPECT_EQ(list->length(), 2) << "two instances of one task are two rows";
    EXPECT_TRUE(list->getValueByKey(rt::Value(rt::String(u"x2"))).as<TaskSimpleVO>());
}

}  // namespace
