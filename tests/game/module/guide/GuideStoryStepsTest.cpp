// The story guide steps: the story's row in the story window, the target's fort and its target on
// the story map, the fort before a shut one, and the newest target when the task names none.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/common/Common.h"
#include "game/common/SceneName.h"
#include "game/common/UIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/Module.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/guide/GuideStoryManager.h"
#include "game/module/story/IStory.h"
#include "game/module/storyWindow/IStoryWindow.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/StoryVO.h"
#include "game/vo/story/TargetVO.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/JSON.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "support/GuideWatch.h"
#include "support/JsonResource.h"
#include "support/UiFixture.h"

namespace guidestorytest {

using game::module::guide::GuideManager;
using game::module::guide::GuideStoryManager;

// The story map: forts open or shut, the selected fort, and points for forts and targets
// (fort f at (f, 1), target t at (t, 2)) unless told to give none.
class StoryMap : public game::module::Module, public virtual game::module::story::IStory {
    RT_CLASS(StoryMap, game::module::Module)
public:
    void storyID(std::uint32_t) override {}
    rt::Ref<rt::Point> getFortsPointById(std::uint32_t id) override {
        return points ? rt::make<rt::Point>(id, 1) : nullptr;
    }
    rt::Ref<rt::Point> getTargetPointById(std::uint32_t id) override {
        return points ? rt::make<rt::Point>(id, 2) : nullptr;
    }
    void setTargetListScaleHandler() override {}
    rt::Ref<rt::MovieClip> getFortsById(std::uint32_t id) override {
        auto clip = rt::make<rt::MovieClip>();
        clip->setVisible(id != shut);
        return clip;
    }
    std::uint32_t getSelectFortId() override { return selected; }
    void shipMoveInStory() override {}
    rt::Ref<rt::MovieClip> getFortByName(const rt::String&) override { return nullptr; }
    rt::String getCurrentFortName() override { return u""; }
    rt::Ref<rt::Sprite> getFortsLayer() override { return nullptr; }
    rt::Ref<rt::MovieClip> getStoryMC() override { return nullptr; }
    void setSsRaiderBattle(bool) override {}
    bool points = true;
    std::uint32_t shut = 0, selected = 0;
};
RT_DEFINE_CLASS(StoryMap, "guidestorytest.StoryMap") { c.implements<game::module::story::IStory>(); }

// The story window: a story's row at (story, 3).
class StoryList : public game::module::Module, public virtual game::module::storyWindow::IStoryWindow {
    RT_CLASS(StoryList, game::module::Module)
public:
    rt::Ref<rt::Point> getItemPointById(std::uint32_t id) override { return rt::make<rt::Point>(id, 3); }
};
RT_DEFINE_CLASS(StoryList, "guidestorytest.StoryList") { c.implements<game::module::storyWindow::IStoryWindow>(); }

// Story 1: fort 11 (targets 111, 112), fort 12 after it (target 121), fort 13 after 12 (131).
const char* const kStories = R"([{"story_id":1,"name":"S1","forts":[
    {"fort_id":11,"targets":[{"target_id":111},{"target_id":112}]},
    {"fort_id":12,"pre_fort_id":11,"targets":[{"target_id":121}]},
    {"fort_id":13,"pre_fort_id":12,"targets":[{"target_id":131}]}]}])";

class GuideStoryStepsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto res = testsupport::JsonResource::install();
        res->json[u"StoryStaticData"] = rt::JSON::parse(std::string_view(kStories));
        watch = std::make_unique<testsupport::GuideWatch>(*ui);
        main = game::model::MainModelLocator::getInstance()->main;
        map = rt::make<StoryMap>();
        ui->manager->modules().story = map;
        auto& story = game::model::StoryModelLocator::getInstance()->story;
        if (!story) story = rt::make<game::vo::story::StoryVO>();
        story->storyListStatesDict = rt::make<rt::Dictionary>();
        story->storyListStatesDict->set(rt::Value(1), rt::Value(true));
    }
    void TearDown() override {
        watch.reset();
        UiFixture::TearDown();
    }
    // Task 2's guide: the story window's main list, its story target (0: the newest).
    void task(std::uint32_t storyTarget) {
        testsupport::installGuideDocument(R"(<Guide><guide id="2" scene="13" tab="storyTab"/><story taskID="2" targetID=")" +
                                          std::to_string(storyTarget) + R"("/></Guide>)");
        main->taskID(2);
        auto t = rt::make<game::vo::guide::GuideTragetVO>();
        t->id = 2;
        t->scene = u"13";
        t->tab = u"storyTab";
        GuideManager::getInstance()->currentGuideTarget(t);
    }
    void openList() {
        auto record = rt::make<rt::DynObject>();
        record->set(u"instance", rt::Value(rt::Ref<rt::Object>(rt::make<StoryList>())));
        record->set(u"panelName", rt::Value(u"storyTab"));
        main->nowPanelName(u"storyTab");
        main->nowWindow(rt::Value(rt::Ref<rt::Object>(record)));
    }
    void onMap(std::uint32_t lastFort) {
        main->nowWindow(rt::Value());
        main->nowPanelName(u"");
        main->nowScene(static_cast<std::int32_t>(game::common::SceneName::STORY));
        auto selected = rt::make<game::vo::story::StorySimpleVO>();
        selected->story_id = 1;
        main->selectStory(selected);
        auto& last = game::model::StoryModelLocator::getInstance()->lastSelectFrotsInStory;
        if (!last) last = rt::make<rt::Dictionary>();
        last->set(rt::Value(1), rt::Value(lastFort));
    }
    // Asks the step; its answer and the arrow at a point ("x,y|text|arrow|kind", "" for none).
    // The guide's own check that a change of scene or window asks for runs meanwhile and asks the
    // same step again.
    std::string ask(bool expected) {
        watch->take();
        EXPECT_EQ(GuideStoryManager::getInstance()->isGotoGuideStoryManager(), expected);
        advance(GuideManager::CHECK_DELAY_MS + GuideManager::OPERATE_DELAY_MS);
        const std::string op = watch->operated();
        const std::string prefix = "guideOperate:";
        return op.rfind(prefix, 0) == 0 ? op.substr(prefix.size()) : op;
    }

    std::unique_ptr<testsupport::GuideWatch> watch;
    rt::Ref<game::vo::main::MainVO> main;
    rt::Ref<StoryMap> map;
};

TEST_F(GuideStoryStepsTest, WithoutTheStoryStatesNothingIsGuided) {
    task(121);
    openList();
    game::model::StoryModelLocator::getInstance()->story->storyListStatesDict = nullptr;
    EXPECT_EQ(ask(false), "");
}

TEST_F(GuideStoryStepsTest, TheStorysRowInTheStoryWindow) {
    task(121);
    openList();
    EXPECT_EQ(ask(true), "1,3|040231|3|2");
    ASSERT_TRUE(GuideStoryManager::getInstance()->storyTargetVO);
    EXPECT_EQ(GuideStoryManager::getInstance()->storyTargetVO->fort_id, 12u);
}

TEST_F(GuideStoryStepsTest, OnTheMapTheTargetsFortThenItsTarget) {
    task(121);
    onMap(12);  // the target's fort selected: straight to the target
    EXPECT_EQ(ask(true), "121,2|040233|4|1");
    onMap(11);  // another fort selected: the target's fort
    EXPECT_EQ(ask(true), "12,1|040232|3|2");
    // The target's fort still shut with the fort before it selected: that fort's first target.
    map->shut = 12;
    map->selected = 11;
    EXPECT_EQ(ask(true), "111,2|040233|4|1");
    // Without points from the map: the step is taken, no arrow of the guide's own.
    map->shut = 0;
    map->points = false;
    onMap(12);
    EXPECT_EQ(ask(true), "");
}

TEST_F(GuideStoryStepsTest, AnotherStorySelectedOnTheMapIsNotGuided) {
    task(121);
    onMap(12);
    auto other = rt::make<game::vo::story::StorySimpleVO>();
    other->story_id = 4;
    main->selectStory(other);
    EXPECT_EQ(ask(false), "");
}

TEST_F(GuideStoryStepsTest, ATaskWithoutAStoryTargetLeadsToTheNewestTarget) {
    auto& guide = *GuideStoryManager::getInstance();
    guide.newStoryId = 1;
    guide.newTargetId = 0;
    task(0);
    openList();
    EXPECT_EQ(ask(true), "1,3|040231|3|2");
    onMap(11);
    EXPECT_EQ(ask(false), "") << "no newest target known";
    guide.newTargetId = 131;  // the document's 0 now reads the newest target: a story target
    EXPECT_EQ(ask(true), "13,1|040232|3|2");
    guide.newStoryId = 0;
    guide.newTargetId = 0;
    EXPECT_EQ(ask(false), "");
}

TEST_F(GuideStoryStepsTest, TheFortChainRunsBackToTheCurrentFort) {
    task(131);
    EXPECT_EQ(GuideStoryManager::getFortsArray(11, 13, 1), (std::vector<std::uint32_t>{13, 12}));
    EXPECT_EQ(GuideStoryManager::getFortsArray(0, 13, 1), (std::vector<std::uint32_t>{13, 12, 11}));
    EXPECT_TRUE(GuideStoryManager::getFortsArray(11, 99, 1).empty());
    ASSERT_TRUE(GuideStoryManager::getGuideForts(11, 13, 1));
    EXPECT_EQ(GuideStoryManager::getGuideForts(11, 13, 1)->fort_id, 13u);
    EXPECT_FALSE(GuideStoryManager::getGuideForts(11, 99, 1));
}

}  // namespace guidestorytest
