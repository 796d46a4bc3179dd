// The story value objects and the live story model: the list states sorted and stamped, the
// guide's newest story and target, the static fort texts over a reply's, the chests, the quick
// attack, the movies and the raiders, and the bad rows logged and skipped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/StaticData.h"
#include "game/model/ModelStaticSource.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/guide/GuideStoryManager.h"
#include "game/utils/HashMap.h"
#include "game/utils/bind/DataChangeEvent.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/item/ItemChestVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/story/ChestSimpleVO.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StoryChestSimpleVO.h"
#include "game/vo/story/StoryChestStateVO.h"
#include "game/vo/story/StoryListStateVO.h"
#include "game/vo/story/StoryMovieDialogSimpleVO.h"
#include "game/vo/story/StoryMovieVO.h"
#include "game/vo/story/StoryQuickAttackVO.h"
#include "game/vo/story/StoryRaidersVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/StoryVO.h"
#include "game/vo/story/TargetVO.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"
#include "rt/JSON.h"
#include "support/ManualClockFixture.h"

namespace {

using namespace game::vo::story;
using game::module::guide::GuideStoryManager;

// JSON replies are fed to the story model and its value objects, which are then read back together
// with what they changed elsewhere. Building is not free of side effects: filling the list states
// moves the guide's newest story and writes chest states into static stories, building a fort can
// move the guide's target, and building a target records its raider in the model locator. SetUp
// therefore installs the static source first and keeps handles to the shared model and guide, and
// tests set the guide's fields themselves where the starting value matters.
rt::Value json(const char* text) { return rt::JSON::parse(std::string_view(text)); }

// Story 1 with fort 11 (targets 111, 112) and story 2 with fort 21 (target 211); story 1 has
// both chests, story 2 only a reward chest; chest item 9.
class StoryTableSource : public modeltest::ModelStaticSource {
public:
    // Story 2's fort has no name and story 3 has neither forts nor chests; tests below depend on
    // these gaps. Other table names are answered by the base source.
    rt::Value getJson(const rt::String& name, bool keep) override {
        if (name == u"StoryStaticData")
            return json(R"([{"story_id":1,"name":"Open Sea","title":"Chapter One",
                              "forts":[{"fort_id":11,"name":"Static Bay","title":"Bay","introduction":"Calm",
                                        "pre_fort_id":0,"targets":[{"target_id":111},{"target_id":112}]}],
                              "story_chest":{"reward_chest":{"chest_id":9,"reward":{"coins":100}},
                                             "buy_chest":{"chest_id":9,"buy_vip_limit":3}}},
                             {"story_id":2,"name":"Isles","forts":[{"fort_id":21,"targets":[{"target_id":211}]}],
                              "story_chest":{"reward_chest":{"chest_id":9}}},
                             {"story_id":3,"name":"No forts"}])");
        return ModelStaticSource::getJson(name, keep);
    }
};

class StoryModelTest : public ManualClockFixture {
protected:
    void SetUp() override {
        ManualClockFixture::SetUp();
        modeltest::ModelStaticSource::install();
        // The replacement follows the base install so that the story table above is the one in
        // place when the static data is read.
        game::common::CommonNew::res() = rt::make<StoryTableSource>();
        model = game::model::StoryModelLocator::getInstance()->story;
        // This is a plain pointer that does not own the manager; it relies on the singleton
        // staying alive for the whole test.
        guide = GuideStoryManager::getInstance().get();
    }
    // The result is the shared table entry, not a copy, so a state that the model writes into a
    // static story can be seen through it.
    static rt::Ref<StorySimpleVO> staticStory(std::uint32_t id) {
        return game::common::StaticData::getInstance()->storyStaticData()->getValueByKey(rt::Value(id)).as<StorySimpleVO>();
    }
    // The ids are joined in list order, for example "3,5,7", so one comparison checks both content
    // and order. They are read by property name, which lets the helper work on the raw JSON rows
    // that were passed to the model.
    static std::string ids(const rt::Ref<rt::Array>& list) {
        std::string out;
        for (const rt::Value& v : list->items())
            out += (out.empty() ? "" : ",") + std::to_string(rt::toUint32(rt::getProperty(v, u"story_id")));
        return out;
    }
    rt::Ref<StoryVO> model;
    GuideStoryManager* guide = nullptr;
};

TEST_F(StoryModelTest, TheListStatesAreSortedStampedAndMoveTheGuidesNewestStory) {
    std::vector<std::string> changes;
    // The listener writes into changes by reference and records the name of the changed value, so
    // both the number of announcements and their order can be compared.
    auto token = model->addEventListener(game::utils::bind::DataChangeEvent::CHANGE, [&](rt::Event& e) {
        changes.push_back(static_cast<game::utils::bind::DataChangeEvent&>(e).valueName.toUtf8());
    });
    // The ids arrive as 7, 3, 5 so that sorting is visible, and story 3 alone brings a chest
    // state.
    rt::Value states = json(R"([{"story_id":7,"progress":10},{"story_id":3,"progress":45,
                                  "story_chest":{"reward_chest_taked":true,"buy_chest_gold":50}},
                                 {"story_id":5}])");
    model->setStoryListStates(states);
    const double firstStamp = model->storyListStatesDictUpdate();
    EXPECT_EQ(ids(states.as<rt::Array>()), "3,5,7");  // the passed list itself is sorted
    ASSERT_TRUE(model->storyListStatesDict);
    EXPECT_EQ(model->storyListStatesDict->size(), 3u);
    // The map is keyed by story id, so progress 45 must still belong to story 3 after the sort.
    EXPECT_EQ(model->storyListStatesDict->get(rt::Value(3)).as<StoryListStateVO>()->progress, 45u);
    // 7 is the last id once the list is sorted, although it came first in the reply.
    EXPECT_EQ(guide->newStoryId, 7u);
    // Story 3 is in the static table: its chest state is the row's.
    ASSERT_TRUE(staticStory(3)->story_chest_state);
    EXPECT_TRUE(staticStory(3)->story_chest_state->reward_chest_taked);
    EXPECT_EQ(staticStory(3)->story_chest_state->buy_chest_gold, 50);

    // A second fill at the same clock reading is announced again and replaces the map.
    model->setStoryListStates(json(R"([{"story_id":2}])"));
    EXPECT_EQ(changes, (std::vector<std::string>{"storyListStatesDictUpdate", "storyListStatesDictUpdate"}));
    // The three earlier states are gone: a fill replaces the map and does not merge into it.
    EXPECT_EQ(model->storyListStatesDict->size(), 1u);
    // The clock has not moved between the two fills, so a stamp taken from the time alone would be
    // equal. It has to grow anyway, or a reader comparing stamps would miss the second fill.
    EXPECT_GT(model->storyListStatesDictUpdate(), firstStamp);

    // The unopened states keep their order and leave the guide alone.
    rt::Value unopened = json(R"([{"story_id":9,"condition":"<b>Level 20</b>"},{"story_id":4}])");
    model->setUnopeneStoryListStates(unopened);
    EXPECT_EQ(ids(unopened.as<rt::Array>()), "9,4");
    // The guide still holds 2 from the second fill; neither 9 nor 4 has replaced it. That fill had
    // also moved it down from 7, so the newest story follows the latest list and is not a running
    // maximum.
    EXPECT_EQ(guide->newStoryId, 2u);
    EXPECT_EQ(model->unopenedStoryListStatesDict->get(rt::Value(9)).as<StoryListStateVO>()->condition.toUtf8(),
              "<b>Level 20</b>");
    EXPECT_EQ(changes.back(), "unopenedStoryListStatesDictUpdate");
}

TEST_F(StoryModelTest, BadStateListsAreLoggedAndChangeNothing) {
    model->setStoryListStates(json(R"([{"story_id":1}])"));
    // One good fill comes first, so that "changes nothing" can be told apart from "was never
    // filled".
    const double stamp = model->storyListStatesDictUpdate();
    const struct {
        const char* name;
        const char* data;
    } cases[] = {{"an object", R"({"story_id":4})"}, {"a number", "3"}, {"null", "null"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A lone state object is not taken as a list of one; it is refused like a number or null,
        // and neither setter throws.
        EXPECT_NO_THROW(model->setStoryListStates(json(c.data)));
        EXPECT_NO_THROW(model->setUnopeneStoryListStates(json(c.data)));
        EXPECT_EQ(model->storyListStatesDict->size(), 1u);
        EXPECT_EQ(model->storyListStatesDictUpdate(), stamp);
    }
    // A chest state of a story the static table lacks: the state is kept without it.
    model->setStoryListStates(json(R"([{"story_id":99,"story_chest":{"reward_chest_taked":true}},"x"])"));
    EXPECT_TRUE(model->storyListStatesDict->has(rt::Value(99)));
    // The size is 1 because the text row "x" is skipped and story 1 from the first fill has been
    // replaced by 99.
    EXPECT_EQ(model->storyListStatesDict->size(), 1u);
}

TEST_F(StoryModelTest, AFortTakesTheStaticTextsMarksItsLastTargetAndMovesTheGuidesTarget) {
    struct Case {
        const char* name;
        std::uint32_t guideStory;
        std::uint32_t storyId;
        const char* row;
        const char* fortName;
        // Holds the expected isLastTarget flag for each target in order; its length is also the
        // expected number of targets.
        std::vector<bool> last;
        std::uint32_t newTarget;
    };
    // In the first case the last flag goes to 500, the end of the reply's list, but the guide
    // moves to 112, the last target the static table knows. Target 500 alone therefore leaves the
    // guide at 42. Story 2 is not the guide's newest story, so that case resets the target to 0.
    // Its name comes out empty because static fort 21 exists without a name, and the static text
    // wins even when it is missing.
    const Case cases[] = {
        {"three targets of the newest story", 1, 1,
         R"({"fort_id":11,"name":"Reply Bay","targets":[{"target_id":111},{"target_id":112},{"target_id":500}]})",
         "Static Bay", {false, false, true}, 112},
        {"one target", 1, 1, R"({"fort_id":11,"targets":[{"target_id":111}]})", "Static Bay", {true}, 111},
        {"another story resets the guide's target", 1, 2,
         R"({"fort_id":21,"name":"Reply Isle","targets":[{"target_id":211}]})", "", {true}, 0},
        {"a fort without static row keeps the reply's name", 1, 1,
         R"({"fort_id":77,"name":"Reply Reef","targets":[{"target_id":500}]})", "Reply Reef", {true}, 42},
        {"no targets", 1, 1, R"({"fort_id":11})", "Static Bay", {}, 42},
        {"no fort_id: logged, the rest built", 1, 1, R"({"name":"Nameless","targets":[{"target_id":112}]})",
         "Nameless", {true}, 112},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (void)staticStory(1);
        // Both guide fields are set again on each pass, since the guide is shared and the previous
        // case may have moved them. The static story is read before this, so any loading it causes
        // cannot disturb the values.
        guide->newStoryId = c.guideStory;
        // 42 is no target id in these cases, so a result of 42 means the guide was left alone,
        // which differs from a reset to 0.
        guide->newTargetId = 42;
        rt::Ref<FortsVO> fort;
        ASSERT_NO_THROW(fort = FortsVO::getInstanceByObject(json(c.row), c.storyId));
        EXPECT_EQ(fort->name.toUtf8(), c.fortName);
        EXPECT_EQ(fort->story_id, c.storyId);
        ASSERT_TRUE(fort->targets);
        // Stops the case on a length mismatch before the loop indexes the list. For a fort without
        // targets this expects an empty list, not null.
        ASSERT_EQ(fort->targets->length(), static_cast<int>(c.last.size()));
        for (std::size_t i = 0; i < c.last.size(); ++i) {
            auto t = fort->targets->getValueByIndex(static_cast<int>(i)).as<TargetVO>();
            EXPECT_EQ(t->isLastTarget, c.last[i]) << i;
            EXPECT_EQ(t->story_id, c.storyId);
            // Compared with the built fort and not with a number, so the check also covers the row
            // that has no fort_id.
            EXPECT_EQ(t->fort_id, fort->fort_id);
        }
        EXPECT_EQ(guide->newTargetId, c.newTarget);
    }
}

TEST_F(StoryModelTest, ATargetRecordsItsRaiderAndFindsItsChest) {
    auto known = TargetVO::getInstanceByObject(json(R"({"target_id":5,"raider_id":8,"chest_id":9,"story_id":99})"), 1, 11);
    EXPECT_EQ(known->story_id, 1u);  // the builder's, not the row's
    ASSERT_TRUE(known->chest());
    EXPECT_EQ(known->chest()->item_id, 9u);
    // Building the target is enough to fill this shared dictionary: target 5 is the key and raider
    // 8 the value.
    EXPECT_EQ(rt::toUint32(game::model::StoryModelLocator::getInstance()->raiderIdDict->get(rt::Value(5))), 8u);
    // The story and fort arguments are left out here, so this also covers their defaults.
    auto unknown = TargetVO::getInstanceByObject(json(R"({"target_id":6,"chest_id":404})"));
    // A chest id without a static item gives null, so callers must check before reading the chest.
    EXPECT_FALSE(unknown->chest());
}

TEST_F(StoryModelTest, TheStaticStoriesCarryTheirChests) {
    auto one = staticStory(1);
    ASSERT_TRUE(one && one->story_chest);
    ASSERT_TRUE(one->story_chest->reward_chest && one->story_chest->buy_chest);
    EXPECT_EQ(one->story_chest->buy_chest->buy_vip_limit, 3u);
    ASSERT_TRUE(one->story_chest->reward_chest->reward);
    // The buy chest has no reward in its row, and the field stays null instead of becoming an
    // empty reward.
    EXPECT_FALSE(one->story_chest->buy_chest->reward);
    EXPECT_EQ(one->title.toUtf8(), "Chapter One");
    auto two = staticStory(2);
    ASSERT_TRUE(two->story_chest && two->story_chest->reward_chest);
    EXPECT_FALSE(two->story_chest->buy_chest);
    auto three = staticStory(3);
    EXPECT_FALSE(three->story_chest);
    // Missing parts are treated in two ways: without a chest key story_chest is null, while
    // without a forts key there is still a list, of length 0. Code may walk forts directly but has
    // to test story_chest.
    ASSERT_TRUE(three->forts);
    EXPECT_EQ(three->forts->length(), 0);
    // The static fort of story 1 is the one the fort lookup answers.
    EXPECT_EQ(game::common::StaticData::getInstance()->getFortsVo(1, 11)->name.toUtf8(), "Static Bay");
}

TEST_F(StoryModelTest, TheQuickAttackCopiesOnlyTheKeysItHas) {
    struct Case {
        const char* name;
        const char* reply;
        bool loss;
        std::uint32_t tokens;
        bool doubled;
    };
    // A missing key leaves the field at its empty value: no loss object, 0 tokens, not doubled. A
    // reply that is not a keyed object still gives a usable result with the same values, not null.
    const Case cases[] = {
        {"everything", R"({"loss":{"coins":-5},"gets":{"coins":9},"left_tokens":4,"attack_interval":30,
                          "is_double_military":true})", true, 4, true},
        {"without left_tokens or loss", R"({"gets":{"coins":9}})", false, 0, false},
        {"not an object", "[]", false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto q = StoryQuickAttackVO::getInstanceByObject(json(c.reply));
        EXPECT_EQ(static_cast<bool>(q->loss), c.loss);
        EXPECT_EQ(q->left_tokens, c.tokens);
        EXPECT_EQ(q->is_double_military, c.doubled);
        EXPECT_EQ(q->indexId, 0u);
        // The hash key is 0 like indexId in all three cases, so two such results would share one
        // key in a map.
        EXPECT_EQ(rt::toUint32(q->hashMapKey()), 0u);
    }
}

TEST_F(StoryModelTest, MoviesAndRaidersBuildTheirLists) {
    struct MovieCase {
        const char* row;
        std::size_t after, before;
    };
    // A list key that is missing or holds text gives an empty list, so the lengths below can be
    // read without a null check. In the last row the bad after_data does not stop before_data from
    // being built.
    const MovieCase movies[] = {
        {R"({"m_id":3,"after_data":[{"text":"a"},{"text":"b","image_url":"hide"}],"before_data":[]})", 2, 0},
        {R"({"m_id":3})", 0, 0},
        {R"({"m_id":3,"after_data":"x","before_data":[{"nick_name":"#self#"}]})", 0, 1},
    };
    for (const MovieCase& c : movies) {
        SCOPED_TRACE(c.row);
        auto m = StoryMovieVO::getInstanceByObject(json(c.row));
        EXPECT_EQ(m->m_id, 3u);
        EXPECT_EQ(m->after_data->length(), c.after);
        EXPECT_EQ(m->before_data->length(), c.before);
        // Checks that the lines were turned into dialog objects and are not the raw rows.
        for (const rt::Value& line : m->after_data->items()) EXPECT_TRUE(line.as<StoryMovieDialogSimpleVO>());
    }

    auto raiders = model->getRaidersHashMap(
        json(R"([{"battle_id":"b1","role":{"uid":"u9","nickname":"Ann"},"role_force":300},{"battle_id":"b2"},7])"));
    // The number 7 is dropped, which leaves b1 and b2. The map is keyed by battle_id, not by the
    // uid of the role.
    ASSERT_EQ(raiders->length(), 2);
    auto first = raiders->getValueByKey(rt::Value(u"b1")).as<StoryRaidersVO>();
    ASSERT_TRUE(first && first->role);
    EXPECT_EQ(first->role->nickname.toUtf8(), "Ann");
    EXPECT_EQ(first->role_force, 300u);
    // A raider without a role is kept in the map with a null role, so readers must test it.
    EXPECT_FALSE(raiders->getValueByKey(rt::Value(u"b2")).as<StoryRaidersVO>()->role);
}

TEST_F(StoryModelTest, TheFortsListSkipsRowsThatAreNotForts) {
    // The 5 is dropped without leaving a gap, so fort 12 moves up to index 1.
    auto forts = model->getFortsList(json(R"([{"fort_id":11},5,{"fort_id":12}])"), 1);
    ASSERT_EQ(forts->length(), 2u);
    EXPECT_EQ(forts->get(1).as<FortsVO>()->fort_id, 12u);
    // A single fort object is not wrapped into a list; the result is empty but not null.
    EXPECT_EQ(model->getFortsList(json(R"({"fort_id":11})"), 1)->length(), 0u);
}

}  // namespace
