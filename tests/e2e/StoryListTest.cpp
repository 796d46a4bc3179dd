// The story list end to end: the bundled client reaches the main city, the HUD's story button
// opens the story window on its main tab, the tab asks the bundled server for the story states,
// story 1's cell shows the player's progress and its reward chest, a hover shows the story
// tip, one over the chest its reward tip, and a click chooses the story, closes the window and asks for the story's fort map.
// In both builds each tab's list stands where the story panel's layout puts it, with more
// stories than the grid holds and with one.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "e2e/BundledClient.h"
#include "e2e/Look.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/components/MyScrollBar.h"
#include "game/components/TabButton.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/story/GetStoryStatesEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/RewardTipPanel.h"
#include "game/module/inn/RewardSprite.h"
#include "game/module/story/StoryItem.h"
#include "game/module/story/StoryTab.h"
#include "game/module/story/StoryToolTip.h"
#include "game/module/storyWindow/StoryWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/story/ChestSimpleVO.h"
#include "game/vo/story/StoryListStateVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/StoryVO.h"
#include "rt/Dictionary.h"
#include "rt/DynObject.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/Point.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/ContentCopy.h"
#include "support/LocalServer.h"
#include "support/SourceDir.h"

namespace {

using testsupport::LocalServer;
using testsupport::namePath;

class StoryListTest : public BundledClientFixture {};

TEST_F(StoryListTest, TheStoryButtonOpensTheListAndAChosenStoryOpensItsMap) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto& manager = game::common::UIManager::getInstance();
    auto hud = rt::as<game::module::gameUI::GameUI>(manager->iGameUI());
    ASSERT_TRUE(hud);
    std::vector<std::string> tabs;
    auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_STORY_WINDOW);
    auto token = channel->addEventListener(game::events::story::GetStoryStatesEvent::EVENT_ID, [&](rt::Event& e) {
        tabs.push_back(static_cast<game::events::story::GetStoryStatesEvent&>(e).tab.toUtf8());
    }, false, 100);

    auto& input = player();
    input.clickOn(namePath(*hud) + u".bottomBar.rightBackThreeBg.copyBtn");
    using game::module::storyWindow::StoryWindow;
    ASSERT_TRUE(settle([&] { return StoryWindow::exists() && StoryWindow::existing()->panel(); }));
    auto tab = StoryWindow::existing()->mainStoryTab();
    EXPECT_EQ(StoryWindow::existing()->panel().get(), static_cast<game::display::GameSprite*>(tab.get()));
    const auto& story = game::model::StoryModelLocator::getInstance()->story;
    ASSERT_TRUE(settle([&] { return story->storyListStatesDict && story->storyListStatesDict->has(rt::Value(1)); }));
    EXPECT_EQ(count(server, "story/get_stories"), 1u);
    EXPECT_EQ(tabs, std::vector<std::string>{"main"});
    EXPECT_EQ(story->storyListStatesDict->get(rt::Value(1)).as<game::vo::story::StoryListStateVO>()->progress, 45u);

    ASSERT_TRUE(tab->list());
    auto cell = rt::as<game::module::story::StoryItem>(tab->list()->getChildByName(u"storyItem1"));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->storyImage->buttonMode());
    EXPECT_EQ(cell->progressText->text(), u"45%");
    ASSERT_TRUE(cell->chestbox());
    EXPECT_TRUE(cell->chestbox()->visible());
    EXPECT_EQ(cell->chest()->chest_id, 1001u);

    // A hover shows the story tip with the story's title. Every request is answered and the window's
    // opening motion has ended first, so nothing (the request movie, a moving cell) takes the
    // pointer's roll-over.
    ASSERT_TRUE(settle([&] { return rt::Http::activeTransfers() == 0; }));
    advance(1000);
    auto over = cell->storyImage->localToGlobal(rt::Point(20, 20));
    input.move(over.x, over.y);
    using game::module::story::StoryToolTip;
    ASSERT_TRUE(settle([&] { return StoryToolTip::exists() && StoryToolTip::existing()->isShow(); }));
    EXPECT_EQ(StoryToolTip::existing()->nameText->text(), u"The first voyage");

    // The chest's tip: its title over what it holds (the coins' amount under their icon).
    const auto chestAt = cell->chestbox()->localToGlobal(rt::Point(10, 10));
    input.move(chestAt.x, chestAt.y);
    using game::module::gameUI::RewardTipPanel;
    ASSERT_TRUE(settle([&] {
        const auto t = RewardTipPanel::existing();
        return t && t->isShow();
    }));
    const auto chestTip = RewardTipPanel::existing();
    EXPECT_EQ(chestTip->titleTxt->text(), u"Wooden chest");
    std::vector<std::string> amounts;
    const auto& drawn = chestTip->rewardIcon->rewardIcon();
    for (int i = 0; i < drawn->numChildren(); ++i)
        if (const auto t = rt::as<rt::TextField>(drawn->getChildAt(i))) amounts.push_back(t->text().toUtf8());
    EXPECT_EQ(amounts, std::vector<std::string>{"500"});

    input.clickOn(namePath(*cell->storyImage));
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    ASSERT_TRUE(settle([&] { return main->selectStory() && !StoryWindow::existing()->parent(); }));
    EXPECT_EQ(main->selectStory()->story_id, 1u);
    EXPECT_EQ(rt::toUint32(rt::getProperty(manager->openerArgs(u"story"), u"storyID")), 1u);
    channel->removeEventListener(game::events::story::GetStoryStatesEvent::EVENT_ID, token);
}

// The close button under the list closes the window.
TEST_F(StoryListTest, TheCloseButtonUnderTheListClosesTheWindow) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    const auto hud = hudView();
    ASSERT_TRUE(hud);
    player().clickOn(namePath(*hud) + u".bottomBar.rightBackThreeBg.copyBtn");
    using game::module::storyWindow::StoryWindow;
    ASSERT_TRUE(settle([&] { return StoryWindow::exists() && StoryWindow::existing()->panel(); }));
    const auto window = StoryWindow::existing();
    ASSERT_TRUE(settle([&] { return count(server, "story/get_stories") == 1 && rt::Http::activeTransfers() == 0; }));
    player().clickOn(namePath(*window->mainStoryTab()->cancelBtn));
    ASSERT_TRUE(settle([&] { return !window->stage(); }));
}

// Each tab's list stands where the story panel's layout puts it (its "list" entry, on the tab),
// in both builds: the main tab with more stories than its grid of twelve holds, the scroll bar
// shown beside them and a tap on its down arrow moving them up one line, no further left or
// right; the side tab with its one story, which stands at the list's place too, not against the
// bar. Each state reads as a player sees it.
class StoryListPlaceTest : public BundledClientFixture, public ::testing::WithParamInterface<testsupport::Build> {};

TEST_P(StoryListPlaceTest, EachTabsListStandsWhereTheLayoutPutsIt) {
    // Fourteen main stories (the bundled two and twelve more) and the bundled side story.
    testsupport::ContentCopy content;
    std::string more;
    for (int i = 0; i < 12; ++i)
        more += R"( {"story_id": )" + std::to_string(100 + i) + R"(, "prev_story_id": 2, "title": "Voyage )" +
                std::to_string(3 + i) + R"(", "name": "2", "view": "story.R001", "introduction": "Further out."},
)";
    content.replace("static/story.json", "[\n {", "[\n" + more + " {");
    LocalServer server(content.options(testsupport::kBundledSignKey));
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(openStoryWindow());
    const auto window = game::module::storyWindow::StoryWindow::existing();

    const auto layout = game::ui::Layout::of(game::common::Constants::UIC_STORY(), u"storyPanel");
    const rt::Value place = layout.entry(u"list").json(u"property");
    const double listX = rt::toNumber(rt::getProperty(place, u"x")), listY = rt::toNumber(rt::getProperty(place, u"y"));
    const std::int32_t lineHeight = layout.entry(u"list").integer(u"lineHeight");
    struct Case {
        const char16_t* tab;
        std::size_t cells;  // the list makes twelve at most
        bool scrolls;
    };
    for (const Case& c : {Case{u"storyTab", 12, true}, Case{u"storySubTab", 1, false}}) {
        const std::string tabName = rt::String(c.tab).toUtf8();
        SCOPED_TRACE(tabName);
        const auto button = testsupport::findIn<game::components::TabButton>(window->tabBtnBar(), c.tab);
        ASSERT_TRUE(button);
        player().clickOn(namePath(*button));
        const auto tab = rt::String(c.tab) == u"storyTab" ? window->mainStoryTab() : window->subStoryTab();
        ASSERT_TRUE(settle([&] {
            return window->panel().get() == static_cast<game::display::GameSprite*>(tab.get()) && tab->list() &&
                   tab->list()->stage() && rt::Http::activeTransfers() == 0;
        }));
        advance(1000);  // the window's opening motion ends
        const auto& list = tab->list();
        std::size_t cells = 0;
        for (int i = 0; i < list->numChildren(); ++i)
            if (rt::as<game::module::story::StoryItem>(list->getChildAt(i))) ++cells;
        EXPECT_EQ(cells, c.cells);
        const auto& bar = tab->scrollBar;
        // The list's top, less how far the bar has scrolled it, is the layout's place on the tab.
        const auto expectAtPlace = [&](const char* when) {
            const rt::Point at = list->localToGlobal(rt::Point(0, bar->scrolled()));
            const rt::Point laidOut = tab->localToGlobal(rt::Point(listX, listY));
            EXPECT_NEAR(at.x, laidOut.x, 0.01) << when;
            EXPECT_NEAR(at.y, laidOut.y, 0.01) << when;
        };
        expectAtPlace("as the tab shows");
        EXPECT_EQ(bar->scrolled(), 0);
        EXPECT_EQ(bar->scrollBar->visible(), c.scrolls) << "the bar shows while the stories do not fit";
        look::check(*window, "story", tabName, look::windowFrame(*window));
        if (!c.scrolls) continue;
        player().clickOn(namePath(*bar->down()));
        EXPECT_EQ(bar->scrolled(), lineHeight) << "a line down";
        expectAtPlace("a line down");
        look::check(*window, "story", tabName + " (a line down)", look::windowFrame(*window));
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, StoryListPlaceTest, ::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                         testsupport::buildName);

}  // namespace
