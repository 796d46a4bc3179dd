// The links of game texts: marking a text with the dictionary's first word, and following a
// clicked link to its scene, window tab, harbour, story or fort, on the fixture's UI manager
// (its openers' calls recorded) with a recording resource queue as CommonNew::res().
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "../../common/OpenerFakes.h"
#include "../WindowFixture.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/SceneName.h"
#include "game/common/StaticData.h"
#include "game/events/story/GetStoryEvent.h"
#include "game/model/BossModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/model/TaskModelLocator.h"
#include "game/module/fleet/spirit/DivinationPanel.h"
#include "game/module/navigate/INavigate.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/discover/DiscoverHarborsVO.h"
#include "game/vo/discover/DiscoverSimpleHarborVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/task/DictKeySimpleVO.h"
#include "game/vo/task/MainTaskVO.h"
#include "game/vo/task/TaskBasicVO.h"
#include "game/vo/task/TaskSimpleVO.h"
#include "game/vo/task/TaskTargetVO.h"
#include "rt/Array.h"
#include "rt/Dictionary.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "support/Json.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

using game::common::CommonNew;
using game::module::task::TaskGuideManager;
namespace events = game::events;

// The world map as the link sees it: each harbour it is asked to sail to.
class SailingMap : public rt::Object, public game::module::navigate::INavigate {
    RT_CLASS(SailingMap, rt::Object)
public:
    rt::Ref<game::display::IGameSprite> nori() const override { return nullptr; }
    // These stay empty so that the sailed list is the one trace a link leaves on the map.
    void setBossDisappear() override {}
    void appZoomInHandler() override {}
    void appZoomOutHandler() override {}
    void initBossSailHarbor(std::int32_t) override {}
    void initBigMap(bool, std::int32_t, bool) override {}
    void initShowExchangeInfo(bool) override {}
    // A null harbour is noted as 0, which fails the comparison in the test instead of crashing
    // here.
    void onSailHandler(const rt::Ref<game::vo::discover::DiscoverSimpleHarborVO>& harbor) override {
        sailed.push_back(harbor ? harbor->harbor_id : 0);
    }
    std::vector<std::uint32_t> sailed;
};
// Besides the C++ inheritance, the runtime's class data has to name the interface for its own type
// checks to see it.
RT_DEFINE_CLASS(SailingMap, "tasktest.SailingMap") { c.implements<game::module::navigate::INavigate>(); }

// The fixture gives the manager small dictionary, story, harbour and skill tables and records
// three outlets: the openers called on the UI, the harbours sailed to and the stories asked for. A
// test follows a link and compares these records.
class TaskGuideManagerTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The recorder must be in place as the resource queue, with its tables filled, before
        // initStaticData() asks for them.
        queue = rt::make<testsupport::QueueRecorder>();
        CommonNew::res() = queue;
        // Keys keep their bars, as they stand in the texts. The order of the rows matters: marking
        // takes the first row whose key occurs in the text.
        queue->json[u"DictStaticData"] = testsupport::json(R"([
            {"key":"|Sail far|","value":"scene_5"},
            {"key":"|Old Port|","value":"harbor_3"},
            {"key":"|Rescue|","value":"story_1"}])");
        // A fort link names just the fort, so its story is found through this table: fort 12 leads
        // to story 1, while fort 99 is in no story.
        queue->json[u"StoryStaticData"] = testsupport::json(R"([
            {"story_id":1,"title":"Rescue","forts":[{"fort_id":11,"title":"Reef"},{"fort_id":12,"title":"Cove"}]},
            {"story_id":2,"title":"Gale","forts":[{"fort_id":21,"title":"Cape"}]}])");
        queue->json[u"HarborsStaticData"] = testsupport::json(R"([
            {"harbor_id":3,"title":"Old Port"},{"harbor_id":4,"title":"Far Bay"}])");
        queue->json[u"SkillsStaticData"] = testsupport::json(R"([{"skill_id":66,"title":"Gunnery"}])");
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        // Each text takes a name at {0}, so the expected tips also prove which name was filled in,
        // the harbour's, the story's or the fort's.
        for (const auto& [id, text] : std::vector<std::pair<const char16_t*, const char16_t*>>{
                 {u"200129", u"No road to {0}"}, {u"110613", u"{0} has no forts"}, {u"110614", u"{0} is not open"}})
            config->texts[id] = text;
        map = rt::make<SailingMap>();
        ui->navigate = map;
        stories.clear();
        listener = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
                       ->addEventListener(events::story::GetStoryEvent::EVENT_ID, [this](rt::Event& e) {
                           // Noted as the story id plus a mark for requests that come from a link,
                           // so story 1 asked for by a link reads "1|link".
                           if (auto* s = dynamic_cast<events::story::GetStoryEvent*>(&e))
                               stories.push_back(std::to_string(s->storyID) + (s->isLinkGuide ? "|link" : ""));
                       });
    }
    void TearDown() override {
        // The callback captures this, so it has to leave the shared dispatcher before the fixture
        // is destroyed. The map is taken off the UI manager as well.
        game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
            ->removeEventListener(events::story::GetStoryEvent::EVENT_ID, listener);
        ui->navigate = nullptr;
        WindowFixture::TearDown();
    }
    static rt::Ref<TaskGuideManager> guide() { return TaskGuideManager::getInstance(); }
    static const rt::Ref<game::vo::main::MainVO>& mainVO() { return game::model::MainModelLocator::getInstance()->main; }
    // Builds the answer to a story request. The order of the ids is kept and matters, because the
    // first fort is the fallback when the wanted one is absent.
    static rt::Ref<rt::Array> forts(const std::vector<std::uint32_t>& ids) {
        auto list = rt::make<rt::Array>();
        for (auto id : ids) {
            auto f = rt::make<game::vo::story::FortsVO>();
            f->fort_id = id;
            f->story_id = 1;
            list->push(rt::Value(f));
        }
        return list;
    }
    // Reads the fort remembered for a story; the tests expect undefined where none was stored.
    static rt::Value selectedFort(std::uint32_t story) {
        return game::model::StoryModelLocator::getInstance()->lastSelectFrotsInStory->get(rt::Value(story));
    }

    rt::Ref<testsupport::QueueRecorder> queue;
    rt::Ref<SailingMap> map;
    std::vector<std::string> stories;
    rt::ListenerId listener;
};

TEST_F(TaskGuideManagerTest, MarkingLinksEveryOccurrenceOfTheFirstDictionaryWord) {
    // The event is showLinkGuide, the dictionary value, an underscore and the key without its
    // bars. That tail, scene_5_Sail far, is the form checkLinkGuide() takes. The colour is the
    // second argument with a # put before it.
    const rt::String sail = u"<a href=\"event:showLinkGuidescene_5_Sail far\"><u><font color='#ff0000'>Sail far</font></u></a>";
    const rt::String port = u"<a href=\"event:showLinkGuideharbor_3_Old Port\"><u><font color='#ff0000'>Old Port</font></u></a>";
    struct Case {
        const char16_t* text;
        rt::String marked;
    };
    // In the first case Old Port comes first in the text but Sail far comes first in the table, so
    // Sail far is linked and Old Port keeps its bars. A word without bars, or one with no row,
    // leaves the text as it was.
    const std::vector<Case> cases = {
        {u"Go to |Old Port| and |Sail far|", u"Go to |Old Port| and " + sail},  // the earlier entry wins
        {u"|Old Port|, then |Old Port| again", port + u", then " + port + u" again"},
        {u"Sail far without marks", u"Sail far without marks"},
        {u"|Nowhere| at all", u"|Nowhere| at all"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.text).toUtf8());
        EXPECT_EQ(guide()->getTransferString(c.text, u"ff0000"), c.marked);
    }
}

// The bundled tasks' texts as the link views show them: the main task tab's introduction,
// detail and title, an activity task's title in the assistant: every marked word is a link (a
// text links one dictionary word, so a text marks one), and no mark shows.
TEST_F(TaskGuideManagerTest, TheBundledTaskTextsShowNoLinkMark) {
    rt::Singletons::drop<game::common::StaticData>();  // the tables are built once per instance
    const auto bundled = [](const char* file) {
        return testsupport::json(testsupport::readFileBytes(testsupport::bundledContent() / "static" / file));
    };
    // These two entries are replaced before the tables are built again; the other small tables
    // from SetUp stay in use.
    queue->json[u"DictStaticData"] = bundled("dicts.json");
    queue->json[u"TaskStaticData"] = bundled("tasks.json");
    game::common::StaticData::getInstance()->initStaticData();
    advance(10);
    const auto tasks = game::common::StaticData::getInstance()->tasksStaticData();
    ASSERT_TRUE(tasks && tasks->length() > 0);
    // The text a field shows of the marked markup: the tags dropped.
    const auto shown = [](const rt::String& html) {
        return std::regex_replace(html.toUtf8(), std::regex("<[^>]*>"), "");
    };
    for (int i = 0; i < tasks->length(); ++i) {
        const auto task = tasks->getValueByIndex(i).as<game::vo::task::TaskBasicVO>();
        ASSERT_TRUE(task);
        std::vector<std::pair<const char*, rt::String>> texts;
        // A task that is neither a main task nor has an activity above 0 leaves the list empty and
        // is passed over.
        if (task->category == game::vo::task::TaskSimpleVO::TASK_CATEGORY_MAIN)
            texts = {{"introduction", task->introduction}, {"detail", task->detail}, {"title", task->title}};
        else if (task->activity > 0)
            texts = {{"title", task->title}};
        // A bar that survives means the marked word has no dictionary row, or the text marks a
        // second, different word. The trace names the task and the field to look at.
        for (const auto& [field, text] : texts)
            EXPECT_EQ(shown(guide()->getTransferString(text, u"2f70b4")).find('|'), std::string::npos)
                << "task " << task->task_id << " " << field << ": " << text.toUtf8();
    }
}

TEST_F(TaskGuideManagerTest, LinksOpenTheirSceneOrWindowTab) {
    // The opened entries are the opener's name, a colon and its arguments joined by bars.
    struct Case {
        const char16_t* link;
        std::vector<std::string> opened;
        bool windowsKept;
    };
    // The two scene_5 links differ by the extra 1, which turns the third argument of showNavigate
    // to true. A scenetab link opens the scene first and then the tab. Scene 99 opens nothing yet
    // still closes the windows, whereas an unknown tab or an unknown kind of link leaves them
    // alone.
    const std::vector<Case> cases = {
        {u"scene_5_1_Sail far", {"showNavigate:0|false|true|1|false"}, false},
        {u"scene_5_Sail far", {"showNavigate:0|false|false|1|false"}, false},
        {u"scene_2_Home", {"showMainCity"}, false},
        {u"scene_99_Home", {}, false},
        {u"scenetab_2_formationTab_Fleet", {"showMainCity", "showFleet:formationTab|true"}, true},
        {u"scenetab_2_spiritTab_0", {"showMainCity", "showFleet:spiritTab|true"}, true},
        {u"tab_spiritTab_1", {"showFleet:spiritTab|true"}, true},  // a tab link has no number
        {u"tab_strengthenTab_Forge", {"showItem:strengthenTab|0|true"}, true},
        {u"tab_navigationTab_Skills", {"showSkills:navigationTab|"}, true},
        {u"tab_mainTaskTab_Tasks", {"showTask:mainTaskTab"}, true},
        {u"tab_noSuchTab_Nothing", {}, true},
        {u"scenetab_x_mainTaskTab_Tasks", {"showTask:mainTaskTab"}, true},  // no scene number: the tab alone
        {u"elsewhere_1_x", {}, true},
        {u"", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rt::String(c.link).toUtf8());
        // Each case starts with exactly one open window, so the count afterwards is 1 or 0. The
        // record is cleared last, so the preparation does not show in it.
        ui->closeAllWindow();
        ui->openWindow(rt::make<rt::Sprite>());
        ui->opened.clear();
        guide()->checkLinkGuide(c.link);
        EXPECT_EQ(ui->opened, c.opened);
        EXPECT_EQ(ui->openWindows.size(), c.windowsKept ? 1u : 0u) << "a scene link closes the windows first";
    }
    // Read after the last case, the empty link: there is still an entry object to read, and its
    // key is empty.
    EXPECT_EQ(guide()->currentDictKeySimpleVO()->key, u"");
}

TEST_F(TaskGuideManagerTest, TheSpiritTabWithANumberOpensTheDivinationBoardASecondAfterTheTab) {
    // The opener looks up the files and versions here, and the texts below supply the labels that
    // appear in the queued loads.
    auto table = rt::make<testsupport::TableConfig>(
        R"(<res><fleetView url="fleetView.swf" version="3"/><fleet url="fleet.swf" version="4"/></res>)");
    table->texts = {{"0020108", "Fleet view"}, {"0020107", "Fleet"}};
    CommonNew::config() = table;
    defineSymbols(R"([{"name": "mainUI.LoadBar", "kind": "MovieClip"}])", "bar");
    // The stage brings its own queue, so the tables are carried over and the fixture's pointer is
    // moved to it; otherwise the checks below would watch a queue that no longer gets the loads.
    auto stage = testsupport::installOpenerStage(*ui, {u"spiritTab"});
    stage.queue->json = queue->json;
    queue = stage.queue;
    // The count of boards shown is not reset by this test, so the checks compare against its
    // starting value.
    const int before = game::module::fleet::spirit::DivinationPanel::shown();
    guide()->checkLinkGuide(u"scenetab_0_spiritTab_1");
    EXPECT_TRUE(game::common::Common::IS_SHOW_LOAD_BAR());
    // The size is asserted first because the next two lines index into the list. The order matters
    // too: the view's file is queued before the fleet's.
    ASSERT_GE(queue->queued.size(), 2u);
    EXPECT_EQ(queue->queued[0], "Fleet view||fleetView.swf|class|3");
    EXPECT_EQ(queue->queued[1], "Fleet||fleet.swf|class|4");
    // The tab must wait for the loads, so nothing is opened until the queue is told to finish.
    EXPECT_EQ(ui->count("showFleet"), 0);
    queue->finish();
    EXPECT_EQ(ui->calls("showFleet").front(), "spiritTab|true");
    // The second counts from the opening of the tab. At 999 ms there is no board yet, and one more
    // millisecond brings it.
    advance(999);
    EXPECT_EQ(game::module::fleet::spirit::DivinationPanel::shown(), before);
    advance(1);
    EXPECT_EQ(game::module::fleet::spirit::DivinationPanel::shown(), before + 1);
    EXPECT_FALSE(guide()->divinationPending());
    // A second road while one is pending replaces its timer; the manager gone, none is left.
    guide()->checkLinkGuide(u"scenetab_0_spiritTab_1");
    queue->finish();
    guide()->checkLinkGuide(u"scenetab_0_spiritTab_1");
    queue->finish();
    advance(1000);
    // Two links were followed but one board came: the count went from before + 1 to before + 2,
    // where two live timers would have made it before + 3.
    EXPECT_EQ(game::module::fleet::spirit::DivinationPanel::shown(), before + 2);
    guide()->checkLinkGuide(u"scenetab_0_spiritTab_1");
    queue->finish();
    EXPECT_TRUE(guide()->divinationPending());
    rt::Singletons::drop<TaskGuideManager>();
    // Waits twice the delay, so a timer that outlived its manager would have fired by now.
    advance(2000);
    EXPECT_EQ(game::module::fleet::spirit::DivinationPanel::shown(), before + 2);
}

// The outcome depends on three things: whether the harbour list is there, whether the harbour is
// in it, and whether the player is on the navigation scene.
TEST_F(TaskGuideManagerTest, HarbourLinksSailOnTheMapOrOpenIt) {
    struct Case {
        const char* name;
        const char16_t* link;
        std::vector<std::uint32_t> list;
        std::int32_t scene;
        std::vector<std::string> opened;
        std::vector<std::uint32_t> sailed;
        std::vector<std::string> tips;
    };
    const std::int32_t NAV = game::common::SceneName::NAVIGATE, CITY = game::common::SceneName::MAIN_CITY;
    // Without a list the map is opened on harbour 3 even from the navigation scene. With harbour 3
    // listed, the link sails at once on the map and opens the map from the city. A harbour that is
    // not listed gives a tip, while a negative or absent id is dropped without one.
    const std::vector<Case> cases = {
        {"no harbour list", u"harbor_3_Old Port", {}, NAV, {"showNavigate:3|false|false|1|false"}, {}, {}},
        {"on the map", u"harbor_3_Old Port", {3, 4}, NAV, {}, {3}, {}},
        {"elsewhere", u"harbor_3_Old Port", {4, 3}, CITY, {"showNavigate:3|false|false|1|false"}, {}, {}},
        {"unknown", u"harbor_4_Far Bay", {3}, NAV, {}, {}, {"No road to Far Bay"}},
        {"negative id", u"harbor_-1_x", {3}, NAV, {}, {}, {}},
        {"no id", u"harbor__x", {3}, NAV, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty list in a case stands for no list object at all, not for a list with no
        // harbours.
        if (c.list.empty()) mainVO()->discoverHarborsVO(nullptr);
        else {
            auto vo = rt::make<game::vo::discover::DiscoverHarborsVO>();
            vo->harbors = rt::make<rt::Array>();
            for (auto id : c.list) {
                auto h = rt::make<game::vo::discover::DiscoverSimpleHarborVO>();
                h->harbor_id = id;
                vo->harbors->push(rt::Value(h));
            }
            mainVO()->discoverHarborsVO(vo);
        }
        mainVO()->nowScene(c.scene);
        ui->opened.clear();
        map->sailed.clear();
        guide()->checkLinkGuide(c.link);
        EXPECT_EQ(ui->opened, c.opened);
        EXPECT_EQ(map->sailed, c.sailed);
        // No line of the loop clears the tips, and the cases after the unknown harbour expect
        // none, so tips() has to hand over just what came since the last call.
        EXPECT_EQ(tips(), c.tips);
    }
}

// These links work in two steps. checkLinkGuide() asks for the story and holds its id, then
// gotoStoryByData() takes the forts of the answer and opens the story. The test plays the
// answering side itself.
TEST_F(TaskGuideManagerTest, StoryAndFortLinksAskForTheStoryAndOpenItOnTheFort) {
    struct Case {
        const char* name;
        const char16_t* link;
        std::vector<std::string> asked;
        bool answered;
        std::vector<std::uint32_t> forts;
        std::vector<std::string> opened;
        rt::Value selected;
        std::vector<std::string> tips;
        bool storySelected;
    };
    // When fort 12 is wanted but the answer holds just fort 11, the story still opens with 11
    // selected, a tip names Cove, and the story is not made the current one. A null answer opens
    // nothing and the tip names the story; an empty list opens the story but selects no fort.
    // Links without a usable id ask for nothing.
    const std::vector<Case> cases = {
        {"story", u"story_1_Rescue", {"1|link"}, true, {11, 12}, {"showStory:1|true"}, rt::undefined, {}, true},
        {"fort in the list", u"fort_11_Reef", {"1|link"}, true, {11, 12}, {"showStory:1|true"}, rt::Value(11), {}, true},
        {"fort missing", u"fort_12_Cove", {"1|link"}, true, {11}, {"showStory:1|true"}, rt::Value(11),
         {"Cove is not open"}, false},
        {"no forts answered", u"fort_11_Reef", {"1|link"}, false, {}, {}, rt::undefined, {"Rescue has no forts"}, false},
        {"empty fort list", u"fort_11_Reef", {"1|link"}, true, {}, {"showStory:1|true"}, rt::undefined,
         {"Reef is not open"}, false},
        {"unknown fort", u"fort_99_x", {}, false, {}, {}, rt::undefined, {}, false},
        {"story word", u"story_x", {}, false, {}, {}, rt::undefined, {}, false},
        {"no fort id", u"fort_", {}, false, {}, {}, rt::undefined, {}, false},
        {"story 0", u"story_0_x", {}, false, {}, {}, rt::undefined, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stories.clear();
        ui->opened.clear();
        // The selection, the chosen story and its id live in shared model locators, so they are
        // reset here or one case would pass on the leftovers of the one before.
        game::model::StoryModelLocator::getInstance()->lastSelectFrotsInStory = rt::make<rt::Dictionary>();
        mainVO()->selectStory(nullptr);
        game::model::MainModelLocator::getInstance()->currentStoryID = 0;
        guide()->checkLinkGuide(c.link);
        EXPECT_EQ(stories, c.asked);
        if (!c.asked.empty()) {
            EXPECT_EQ(guide()->storyId, 1u) << "held while the story is asked for";
            // Null and an empty list are different answers with different results, so the flag
            // decides which one is given.
            guide()->gotoStoryByData(c.answered ? forts(c.forts) : nullptr);
        }
        EXPECT_EQ(ui->opened, c.opened);
        // Compared as text, so that undefined and a fort id can stand in the same column.
        EXPECT_EQ(rt::toString(selectedFort(1)), rt::toString(c.selected));
        EXPECT_EQ(tips(), c.tips);
        const auto chosen = mainVO()->selectStory();
        EXPECT_EQ(chosen && chosen->story_id == 1, c.storySelected);
        EXPECT_EQ(game::model::MainModelLocator::getInstance()->currentStoryID, c.storySelected ? 1 : 0);
        // Opening the story uses up the held id. The cases that open nothing are not checked for
        // it.
        if (!c.opened.empty()) {
            EXPECT_EQ(guide()->storyId, 0u);
        }
    }
}

TEST_F(TaskGuideManagerTest, ABossHarbourIgnoresEveryLink) {
    auto harbour = rt::make<game::vo::harbor::HarborSimpleVO>();
    harbour->harbor_id = 28;
    mainVO()->harbor(harbour);
    // Makes sure the harbour set above really counts as a boss harbour; otherwise the links would
    // fail to open things for some other reason, or open them.
    ASSERT_TRUE(game::model::BossModelLocator::getInstance()->isBossHarbor());
    ui->opened.clear();
    // One link of each kind that opens or asks for something in the tests above.
    for (const char16_t* link : {u"scene_2_x", u"tab_mainTaskTab_x", u"harbor_3_x", u"story_1_x"}) guide()->checkLinkGuide(link);
    EXPECT_TRUE(ui->opened.empty());
    EXPECT_TRUE(stories.empty());
}

TEST_F(TaskGuideManagerTest, TheTabGuidesTakeEachTargetTitleUpToItsFirstBlank) {
    auto task = rt::make<game::vo::task::TaskSimpleVO>();
    task->targets = rt::make<rt::Array>();
    for (const char16_t* t : {u"Sail far", u"Trade now"}) {
        auto target = rt::make<game::vo::task::TaskTargetVO>();
        target->title = t;
        task->targets->push(rt::Value(target));
    }
    // Taken by reference, so creating the object here fills the locator's own field and the
    // manager sees the selected task.
    auto& tasks = game::model::TaskModelLocator::getInstance()->main;
    if (!tasks) tasks = rt::make<game::vo::task::MainTaskVO>();
    tasks->selectedTask(task);
    // 66 is the id of a skill in the table, yet the opener still gets an empty value after the
    // bar.
    guide()->checkLinkGuide(u"tab_navigationTab_66");
    EXPECT_EQ(ui->calls("showSkills").back(), "navigationTab|") << "a tab link carries no skill";
    guide()->skillTabLinkGuideHandler(nullptr);
    // The titles are cut and joined with nothing between them: "Sail far" gives Sail, "Trade now"
    // gives Trade, together SailTrade.
    EXPECT_EQ(guide()->targetTitle(), u"SailTrade");
    guide()->clearSkillTabLinkGuideHandler();
    // Clearing leaves a null string, not an empty one, and the check tells the two apart.
    EXPECT_TRUE(guide()->targetTitle().isNull());
    guide()->strengthenTabLinkGuideHandler(5, u"strengthenTab");
    EXPECT_EQ(guide()->targetEquipmentId, 5u);
    EXPECT_EQ(guide()->targetTitle(), u"SailTrade");
    // The same handler with another tab works as a reset: the equipment id 5 it is given is not
    // kept, and the title held from the strengthen tab goes too.
    guide()->strengthenTabLinkGuideHandler(5, u"inheritTab");
    EXPECT_EQ(guide()->targetEquipmentId, 0u);
    EXPECT_TRUE(guide()->targetTitle().isNull());
}

}  // namespace
