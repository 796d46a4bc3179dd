// The story list window on the manual clock: the split of the stories between the main and the
// sub tab, twelve cells in table order, the request for the states on showing, the cells' grey,
// progress, chest icon (replaced, never stacked) and glow from the list states, the tap that
// selects a story, closes the windows and opens its fort map, the stage point of a cell, and
// the window destroyed while its cells are bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/common/StaticData.h"
#include "game/common/WindowName.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/story/GetStoryStatesEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/story/StoryItem.h"
#include "game/module/story/StoryTab.h"
#include "game/module/story/StoryToolTip.h"
#include "game/module/story/ChestToolTip.h"
#include "game/module/TipBg.h"
#include "game/module/gameUI/RewardTipPanel.h"
#include "game/vo/item/ItemChestVO.h"
#include "support/SingletonChecks.h"
#include "game/module/storyWindow/StoryWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/story/ChestSimpleVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/StoryVO.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/GlowFilter.h"
#include "rt/InputDriver.h"
#include "rt/Point.h"
#include "rt/Singletons.h"
#include "rt/Sprite.h"
#include "rt/XML.h"
#include "support/Json.h"
#include "support/JsonResource.h"
#include "support/LoadedPictures.h"

namespace {

using game::common::Constants;
using game::common::WindowName;
using game::module::story::StoryItem;
using game::module::story::StoryTab;
using game::module::storyWindow::StoryWindow;
namespace FN = game::module::feature;

// Every test follows one order: stories() writes the static table, shown() opens the window and
// lets time pass, cells() collects what was built, and states() changes the model under the open
// window. The tests never push states into a cell themselves, so each expectation on a cell also
// checks that it follows the model.
class StoryWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The layout has to be in place before a window or tip is built from it. Later
        // expectations rest on its numbers: the tip texts are 180 wide, the introduction 40 high
        // and the condition 16 high, so changing them here changes the tip sizes expected further
        // down.
        Constants::UIC_STORY() = rt::XML::parse(
            u"<Story><npc name='npc_story'/><storyPanel>"
            u"<list lineHeight='70' property='{\"x\":20,\"y\":40}'/><scrollBar height='280' property='{\"x\":640,\"y\":40}'/>"
            u"<button style='button1' name='cancelBtn' property='{\"x\":300,\"y\":330}'/></storyPanel>"
            u"<storyItem><text style='gameTextField' name='nameText' property='{\"y\":62,\"width\":180,\"height\":20}'/>"
            u"<text style='gameTextField' name='progressText' property='{\"x\":140,\"width\":40,\"height\":20}'/>"
            u"</storyItem><storyItemTooltip>"
            u"<text style='gameTextField' name='nameText' property='{\"x\":10,\"y\":10,\"width\":180,\"height\":20}'/>"
            u"<text style='gameTextField' name='infoText' property='{\"x\":10,\"y\":32,\"width\":180,\"height\":40}'/>"
            u"<text style='gameTextField' name='woringText' property='{\"x\":10,\"y\":80,\"width\":180,\"height\":16}'/>"
            u"</storyItemTooltip></Story>");
        res = testsupport::JsonResource::install();
        open({FN::FeatureName::STORY, FN::FeatureName::STORY_SUB}, {});
        // The recorder goes on this window's own channel only after the base set-up has run, and
        // before a test can open the window, so the first request is already caught.
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_STORY_WINDOW);
        // The requests are only recorded: these tests set the model.
        channel->addEventListener(game::events::story::GetStoryStatesEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
            // The cast is unchecked and relies on events with this id being GetStoryStatesEvent
            // objects. The tab is stored as UTF-8 so that it can be compared with plain string
            // literals.
            sent.push_back(static_cast<game::events::story::GetStoryStatesEvent&>(e).tab.toUtf8());
            // With priority 100 this listener runs ahead of those with a lower priority, and
            // stopping the event here keeps it from them. Without it a real handler could act on
            // the request and disturb the states set by the test.
            e.stopImmediatePropagation();
        }, false, 100);
    }
    void TearDown() override {
        // The lambda captures the fixture, so it must be gone before the fixture is. The owner and
        // the key "sent" have to match those of the registration, or the listener stays on the
        // channel.
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_STORY_WINDOW)
            ->removeEventListener(game::events::story::GetStoryStatesEvent::EVENT_ID, this, u"sent");
        WindowFixture::TearDown();
    }
    // The static story table: ids 1..n, the ids of subs named "Raid R1..".
    void stories(int n, std::vector<int> subs = {}, const std::string& extra = "") {
        // Builds the rows as JSON text. For stories(2, {2}) the rows carry the ids 1 and 2, the
        // titles T1 and T2, and the names "Sea1" and "Raid R12".
        std::string rows = "[";
        for (int i = 1; i <= n; ++i) {
            // Apart from the extra fields of row 1, the name is the only thing that tells a sub
            // story from a main one here, so the split between the two tabs rests on it.
            const bool sub = std::find(subs.begin(), subs.end(), i) != subs.end();
            rows += std::string(i > 1 ? "," : "") + R"({"story_id":)" + std::to_string(i) + R"(,"title":"T)" +
                    std::to_string(i) + R"(","name":")" + (sub ? "Raid R1" : "Sea") + std::to_string(i) + "\"" +
                    (i == 1 ? extra : "") + "}";
        }
        // Assigning replaces the whole table, so a second call would not add rows to the first.
        res->json[u"StoryStaticData"] = testsupport::json(rows + "]");
    }
    // Opens the shared window instance on a tab and runs the clock for a second before anything is
    // read. Any name other than STORY_TAB gives back the sub tab. A second call in one test reuses
    // the same window, which is how the switch between tabs is tested.
    rt::Ref<StoryTab> shown(const rt::String& tab = WindowName::STORY_TAB) {
        auto w = StoryWindow::instance();
        ui->openWindow(w, tab);
        advance(1000);
        return tab == WindowName::STORY_TAB ? w->mainStoryTab() : w->subStoryTab();
    }
    // Collects the cells in child order and passes over children of other types. A tab without a
    // list gives an empty vector, so callers assert the size before they index. With no sub
    // stories, index k holds story k + 1.
    static std::vector<rt::Ref<StoryItem>> cells(const StoryTab& tab) {
        std::vector<rt::Ref<StoryItem>> out;
        if (!tab.list()) return out;
        for (int i = 0; i < tab.list()->numChildren(); ++i)
            if (auto item = rt::as<StoryItem>(tab.list()->getChildAt(i))) out.push_back(item);
        return out;
    }
    // Needs a cell that already carries a StorySimpleVO; it is meant for cells taken from a filled
    // list.
    static std::uint32_t idOf(const StoryItem& item) {
        return item.data().as<game::vo::story::StorySimpleVO>()->story_id;
    }
    // Goes through the model and not through the window, so it also works when no window exists,
    // which the last test depends on.
    static void states(const std::string& list) {
        game::model::StoryModelLocator::getInstance()->story->setStoryListStates(testsupport::json(list));
    }
    // Any colour matrix filter counts as grey; the values of its matrix are not looked at.
    static bool grey(const StoryItem& item) {
        for (const auto& f : item.filterList())
            if (rt::as<rt::ColorMatrixFilter>(f)) return true;
        return false;
    }
    // Gives the alpha of the first glow filter, or -1 when there is none. That keeps an invisible
    // glow (0) apart from a missing filter (-1).
    static double glow(const StoryItem& item) {
        for (const auto& f : item.filterList())
            if (auto g = rt::as<rt::GlowFilter>(f)) return g->alpha;
        return -1;
    }
    rt::Ref<testsupport::JsonResource> res;
    // The tab names in the order of their requests, so both the number and the order of the
    // requests can be checked.
    std::vector<std::string> sent;
};

// With 31 stories and story 5 as the only sub story, 30 belong to the main tab, far more than the
// twelve cells it shows at once.
TEST_F(StoryWindowTest, EachTabListsItsStoriesInTableOrderAndAsksForTheirStates) {
    stories(31, {5});
    auto main = shown();
    auto mainCells = cells(*main);
    ASSERT_EQ(mainCells.size(), 12u);
    std::vector<std::uint32_t> ids;
    for (const auto& c : mainCells) ids.push_back(idOf(*c));
    // Story 5 is skipped and not left as a gap, so the twelve cells end at 13 and not at 12.
    EXPECT_EQ(ids, (std::vector<std::uint32_t>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13}));
    EXPECT_EQ(main->name().toUtf8(), "storyTab");
    EXPECT_EQ(main->list()->name().toUtf8(), "list");
    // The cell's name is built from the story id and not from its place: index 4 holds story 6.
    EXPECT_EQ(mainCells[4]->name().toUtf8(), "storyItem6");

    auto sub = shown(WindowName::STORY_SUB_TAB);
    auto subCells = cells(*sub);
    ASSERT_EQ(subCells.size(), 1u);
    EXPECT_EQ(idOf(*subCells[0]), 5u);
    // One request for each showing: opening the main tab and then the sub tab gives exactly these
    // two entries.
    EXPECT_EQ(sent, (std::vector<std::string>{"main", "sub"}));
    // The sub story's point is looked for in the sub tab; a story without a cell has none.
    ASSERT_TRUE(StoryWindow::instance()->getItemPointById(5));
    // Story 30 is in the table but lies beyond the twelve cells, while 99 is not in the table of
    // 31 at all. Both must give no point.
    EXPECT_FALSE(StoryWindow::instance()->getItemPointById(30));
    EXPECT_FALSE(StoryWindow::instance()->getItemPointById(99));
}

TEST_F(StoryWindowTest, ACellShowsTheStateProgressChestAndSelection) {
    // Only story 1 gets chests, with id 9 for the reward chest and 10 for the buy chest, so the id
    // on a cell tells which of the two was chosen.
    stories(4, {}, R"(,"story_chest":{"reward_chest":{"chest_id":9},"buy_chest":{"chest_id":10}})");
    auto tab = shown();
    auto c = cells(*tab);
    ASSERT_EQ(c.size(), 4u);
    auto select = rt::make<game::vo::story::StorySimpleVO>();
    select->story_id = 2;
    // The selection is made in the model before any states arrive, and it has to survive all the
    // state changes below.
    game::model::MainModelLocator::getInstance()->main->selectStory(select);

    struct Case {
        const char* name;
        const char* states;
        bool open;
        bool progressShown;
        const char* progress;
        bool full;
        const char* chest;  // "reward", "buy" or ""
    };
    // The cases run in this order on one open window, so the icon of story 1 goes from none to
    // reward, to buy and back to none. A leftover icon from the case before would show up in the
    // count.
    const Case cases[] = {
        {"no state", R"([{"story_id":3}])", false, false, "", false, ""},
        {"no progress, reward chest open",
         R"([{"story_id":1,"progress":0,"story_chest":{"reward_chest_taked":false}}])", true, false, "0%", false, "reward"},
        {"45 per cent, buy chest open",
         R"([{"story_id":1,"progress":45,"story_chest":{"reward_chest_taked":true,"buy_chest_taked":false}}])", true,
         true, "45%", false, "buy"},
        {"finished, both taken",
         R"([{"story_id":1,"progress":100,"story_chest":{"reward_chest_taked":true,"buy_chest_taked":true}}])", true,
         true, "100%", true, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        states(k.states);
        // The cells collected before the loop are read in every case, so the test also relies on
        // new states refreshing the existing cells and not replacing them.
        const auto& first = *c[0];
        EXPECT_EQ(first.storyImage->buttonMode(), k.open);
        EXPECT_EQ(grey(first), !k.open);
        // The progress fields are compared only for an open story; the values in the "no state"
        // row are placeholders. At progress 0 the text is already "0%" but hidden, so content and
        // visibility are checked apart.
        if (k.open) {
            EXPECT_EQ(first.progressText->visible(), k.progressShown);
            EXPECT_EQ(first.progressText->text().toUtf8(), k.progress);
            if (k.full) { EXPECT_EQ(first.progressText->color(), StoryItem::FULL_PROGRESS_COLOR); }
        }
        int icons = 0;
        for (int i = 0; i < first.numChildren(); ++i)
            if (first.getChildAt(i)->name() == u"chestbox") ++icons;
        // The first character of an empty string is zero, so *k.chest tells whether an icon is
        // expected at all.
        EXPECT_EQ(icons, *k.chest ? 1 : 0);  // replaced, never stacked
        if (*k.chest) {
            ASSERT_TRUE(first.chestbox() && first.chest());
            EXPECT_EQ(first.chest()->chest_id, std::string(k.chest) == "reward" ? 9u : 10u);
            EXPECT_EQ(first.chestbox()->visible(), k.open);
        } else {
            EXPECT_FALSE(first.chestbox());
        }
        // The selected story glows; the others do not.
        EXPECT_EQ(glow(*c[1]), 1);
        // The expected value is 0 and not -1: an unselected cell keeps its glow filter with alpha
        // 0.
        EXPECT_EQ(glow(first), 0);
        // A story without state stays grey with a picture that ignores taps.
        EXPECT_TRUE(grey(*c[3]));
        EXPECT_FALSE(c[3]->storyImage->buttonMode());
    }
}

TEST_F(StoryWindowTest, TheBuyChestIconShowsTheBuyChestsRewardTip) {
    defineSymbols(R"([{"name": "TipSkin", "kind": "BitmapData", "size": [24, 24]},
                      {"name": "story.icon.BuyChest", "kind": "MovieClip", "bounds": [0, 0, 30, 30]}])", "storyChests");
    setStyle("tipPanel", R"({"background": {"data": "TipSkin", "x": 8, "y": 8, "w": 8, "h": 8}})");
    // Only chest 10, the buy chest, is in the item table, so the tip has item data for the chest
    // that is expected on the icon.
    res->json[u"ItemStaticData"] = testsupport::json(
        R"({"maps":[],"chests":[{"item_id":10,"title":"Iron chest","rare":2}],"props":[],"fragments":[],"equipments":[],
            "stuffs":[],"designs":[],"spirits":[],"books":[],"potentials":[],"exps":[]})");
    stories(1, {}, R"(,"story_chest":{"reward_chest":{"chest_id":9},"buy_chest":{"chest_id":10,"reward":{"coins":5}}})");
    // Both JSON tables must be in the resource before this call, since it reads the static data
    // from there.
    game::common::StaticData::getInstance()->initStaticData();  // the item source, as the start-up reads it
    advance(0);
    auto c = cells(*shown());
    ASSERT_EQ(c.size(), 1u);
    // The reward chest is taken and the buy chest is not, which moves the icon on to chest 10.
    states(R"([{"story_id":1,"story_chest":{"reward_chest_taked":true,"buy_chest_taked":false}}])");
    ASSERT_TRUE(c[0]->chestbox());
    EXPECT_EQ(c[0]->chest()->chest_id, 10u);
    // The middle of the icon's 30 x 30 bounds, turned into global coordinates because the pointer
    // is moved in those.
    auto at = c[0]->chestbox()->localToGlobal(rt::Point(15, 15));
    input().move(at.x, at.y);
    // Leaves time for the tip to appear after the pointer has arrived; the same wait follows when
    // the pointer leaves.
    advance(700);
    auto tip = game::module::gameUI::RewardTipPanel::existing();
    ASSERT_TRUE(tip);
    EXPECT_TRUE(tip->isShow());
    input().move(1, 1);
    advance(700);
    EXPECT_FALSE(tip->isShow());
}

TEST_F(StoryWindowTest, ATapOnAnOpenStorySelectsItClosesTheWindowsAndOpensItsMap) {
    stories(3);
    auto tab = shown();
    auto c = cells(*tab);
    ASSERT_EQ(c.size(), 3u);
    for (const auto& cell : c) testsupport::showPictures(*cell);  // the stories' pictures are in
    // Only story 2 gets a state, so the first cell is closed and the second open within one list.
    states(R"([{"story_id":2,"progress":10}])");
    // A closed story ignores the tap.
    input().clickOn(*c[0]->storyImage);
    EXPECT_FALSE(game::model::MainModelLocator::getInstance()->main->selectStory());
    EXPECT_EQ(ui->count("showStory"), 0);

    input().clickOn(*c[1]->storyImage);
    auto chosen = game::model::MainModelLocator::getInstance()->main->selectStory();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->story_id, 2u);
    // The list must point to the tapped cell itself, not merely to one with the same story.
    EXPECT_EQ(tab->list()->selectedRender(), c[1]);
    EXPECT_TRUE(ui->openWindows.empty());
    EXPECT_EQ(ui->calls("showStory"), (std::vector<std::string>{"2|true"}));
}

// Checked while compiling, so a tip class that loses this property stops the build before any test
// runs.
static_assert(ClosedSingleton<game::module::story::StoryToolTip>);
static_assert(ClosedSingleton<game::module::story::ChestToolTip>);

TEST_F(StoryWindowTest, TheStoryTipShowsAnOpenStoryOrTheConditionOfAClosedOne) {
    using game::module::story::StoryToolTip;
    defineSymbols(R"([{"name": "TipSkin", "kind": "BitmapData", "size": [24, 24]}])", "storyTips");
    setStyle("tipPanel", R"({"background": {"data": "TipSkin", "x": 8, "y": 8, "w": 8, "h": 8}})");
    stories(3);
    auto tab = shown();
    auto c = cells(*tab);
    ASSERT_EQ(c.size(), 3u);
    auto tip = StoryToolTip::getInstance();
    // Turns a story id into its cell's data. The index id - 1 holds only because this test has no
    // sub stories and shows all three rows.
    auto story = [&](std::uint32_t id) { return c[id - 1]->data().as<game::vo::story::StorySimpleVO>(); };
    // Before the first states: no tip.
    tip->setData(story(1));
    advance(700);
    EXPECT_FALSE(tip->isShow());

    // This sets up three different stories: 1 is open, 2 is closed and has a condition, and 3 is
    // closed without one.
    states(R"([{"story_id":1}])");
    game::model::StoryModelLocator::getInstance()->story->setUnopeneStoryListStates(
        testsupport::json(R"([{"story_id":2,"condition":"<b>Level 20</b>"}])"));
    // Changes the data object held by the cell, and the same object is handed to the tip in the
    // first case.
    story(1)->introduction = u"Calm seas";
    struct Case {
        std::uint32_t id;
        const char* name;
        const char* info;
        bool condition;
    };
    const Case cases[] = {{1, "T1", "Calm seas", false}, {2, "?   ?   ?", "?   ?   ?", true}, {3, "?   ?   ?", "?   ?   ?", false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.id);
        tip->setData(story(k.id));
        advance(700);
        EXPECT_TRUE(tip->isShow());
        EXPECT_EQ(tip->nameText->text().toUtf8(), k.name);
        EXPECT_EQ(tip->infoText->text().toUtf8(), k.info);
        // Looks only for the words inside the condition, so the test does not fix how the bold
        // markup around them is kept.
        if (k.condition) { EXPECT_NE(tip->woringText->text().toUtf8().find("Level 20"), std::string::npos); }
        if (k.id == 1) { EXPECT_FALSE(tip->woringText->visible()); }
        if (k.id == 3) { EXPECT_EQ(tip->woringText->text().toUtf8(), ""); }
        // 180 x 40 introduction, 16 high condition: 200 x 96.
        EXPECT_EQ(tip->bg()->width(), 200);
        // The height is the same in all three cases, even where the condition is hidden or empty,
        // so its room is always kept.
        EXPECT_EQ(tip->bg()->height(), 96);
        tip->removeEvent();
    }

    // The chest tip: the introduction alone, 200 x 60.
    auto chest = rt::make<game::vo::item::ItemChestVO>();
    chest->title = u"Chest";
    chest->introduction = u"Gold inside";
    // The rarity decides the colour of the introduction, which is compared below with the shared
    // colour rule for 3.
    chest->rare = 3;
    auto chestTip = game::module::story::ChestToolTip::getInstance();
    chestTip->setData(chest);
    advance(700);
    EXPECT_FALSE(chestTip->nameText->visible());
    EXPECT_EQ(chestTip->infoText->text().toUtf8(), "Gold inside");
    EXPECT_EQ(chestTip->infoText->color(), game::vo::item::ItemBasicVO::rareColor(3));
    EXPECT_EQ(chestTip->infoText->y(), chestTip->nameText->y() + 5);
    // The measured text width is printed on failure, to show whether the text itself stretched the
    // field.
    EXPECT_EQ(chestTip->infoText->width(), 180) << chestTip->infoText->textWidth();
    EXPECT_EQ(chestTip->bg()->width(), 200);
    EXPECT_EQ(chestTip->bg()->height(), 60);
}

TEST_F(StoryWindowTest, TheWindowDestroyedWhileItsCellsAreBoundLeavesNothingBehind) {
    stories(3);
    // The returned tab is dropped at once. A reference kept here would hold the tab and its cells
    // alive and make the test pointless.
    shown();
    ui->closeWindow(StoryWindow::instance());
    // Closing comes first, so that the UI gives the window up; dropping the singleton then
    // releases the instance, and the next change of states meets no window.
    rt::Singletons::drop<StoryWindow>();
    // A later fill reaches no destroyed cell.
    EXPECT_NO_THROW(states(R"([{"story_id":1,"progress":10}])"));
}

}  // namespace
