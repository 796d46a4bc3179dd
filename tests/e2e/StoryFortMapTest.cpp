// The story fort map end to end: from the home harbour's HUD the story window, story 1's row
// opens the fort map; the bundled server's fort list shows fort1 and fort2 (fort3 hidden); a
// click on fort2 fills the target column; the reward chest plays the treasure movie, whose click
// takes the chest (its coins shown) and leaves the chest to buy in the top bar, whose purchase
// question, check and movie take it with its rewards; the first cell's attack link goes
// through the story cool-down's offer and sends the attack, whose reply is kept for the movie
// player. The second road: the last cell's quick attack runs three attacks on the answers'
// interval; then the first cell's attack plays movie 9001, tapped through to the fight. In both
// builds the quick attack's result lines stand where the panel's layout puts them, and in each
// build and language the top bar's title line names the story and its rate. Every road
// ends with every picture it asked for bundled: a target cell's head among them, which a target
// without its head in the static table would ask by an empty name ("assets/img/.png").
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "e2e/BundledClient.h"
#include "e2e/Look.h"
#include "game/common/StaticData.h"
#include "game/common/UIManager.h"
#include "game/components/Button.h"
#include "game/components/MyScrollBar.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/model/StoryModelLocator.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/GameUI.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/module/PayPanel.h"
#include "game/module/story/Story.h"
#include "game/module/story/StoryItem.h"
#include "game/module/story/AttackResultItem.h"
#include "game/module/story/QuickAttackPanel.h"
#include "game/module/story/StoryMovieDialogView.h"
#include "game/module/story/StoryMovieManager.h"
#include "game/module/story/StoryTab.h"
#include "game/module/story/TargetItem.h"
#include "game/module/storyWindow/StoryWindow.h"
#include "game/utils/HashMap.h"
#include "game/vo/story/FortsVO.h"
#include "game/vo/story/StoryChestStateVO.h"
#include "game/vo/story/StoryMovieVO.h"
#include "game/vo/story/StoryQuickAttackVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/StoryVO.h"
#include "game/vo/story/TargetVO.h"
#include "game/display/GameTextField.h"
#include "game/common/Constants.h"
#include "game/events/story/GetStoryQuickAttackEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/bind/BindUtils.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/EventLoop.h"
#include "rt/Http.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Rectangle.h"
#include "rt/Sprite.h"
#include "rt/Stage.h"
#include "rt/TextField.h"
#include "support/LocalServer.h"
#include "support/TraceRecorder.h"

namespace {

using game::module::story::Story;
using game::module::story::TargetItem;
using testsupport::LocalServer;
using testsupport::namePath;

class StoryFortMapTest : public BundledClientFixture {
protected:
    // Fails once per address the road could not load (a picture, library or file that is not
    // bundled), naming it.
    void TearDown() override {
        for (const auto& url : trace_.urlsNotFound()) ADD_FAILURE() << "the road asked for what is not bundled: " << url;
        BundledClientFixture::TearDown();
    }
    // From the HUD's story button through story 1's cell to its fort map with its two forts, as a
    // player taps; false, the step that did not come recorded, otherwise.
    bool openFortMap() {
        const auto fail = [](const char* step) {
            ADD_FAILURE() << "on the way to story 1's fort map: " << step;
            return false;
        };
        if (!openStoryWindow()) return fail("the story window");
        using game::module::storyWindow::StoryWindow;
        const auto tab = StoryWindow::existing()->mainStoryTab();
        rt::Ref<game::module::story::StoryItem> row;
        if (!settle([&] {
                row = tab && tab->list() ? rt::as<game::module::story::StoryItem>(tab->list()->getChildByName(u"storyItem1"))
                                         : nullptr;
                return row && row->storyImage->buttonMode() && rt::Http::activeTransfers() == 0;
            }))
            return fail("story 1's cell, open");
        advance(1000);
        player().clickOn(namePath(*row->storyImage));
        const auto& story = game::model::StoryModelLocator::getInstance()->story;
        return settle([&] { return Story::exists() && Story::existing()->stage() && story->storyFortsList() &&
                                   story->storyFortsList()->length() == 2; }) ||
               fail("the fort map with its two forts");
    }
    // On to fort2 of the fort map: fort2's two target cells (the second, a won target, offers its
    // quick attack); false, the step that did not come recorded, otherwise.
    bool openFort2Targets(rt::Ref<TargetItem>& first, rt::Ref<TargetItem>& last) {
        const auto fail = [](const char* step) {
            ADD_FAILURE() << "on the way to fort2's targets: " << step;
            return false;
        };
        if (!openFortMap()) return false;
        auto scene = Story::existing();
        auto fort2 = scene->getFortByName(u"fort2");
        if (!fort2 || !settle([&] { return fort2->alpha() == 1 && scene->selectFortsId() != 0; }))
            return fail("fort2 revealed");
        advance(1000);
        player().clickOn(namePath(*fort2));
        if (!settle([&] { return scene->currentFortId == 2 && scene->targetList->data()->length() == 2; }))
            return fail("fort2's targets");
        first = rt::as<TargetItem>(scene->targetList->getChildByName(u"targetItem0"));
        last = rt::as<TargetItem>(scene->targetList->getChildByName(u"targetItem1"));
        return (first && last) || fail("fort2's two target cells");
    }
    // The quick-attack panel a tap on the cell's quick attack opens; null when it does not show.
    rt::Ref<game::module::story::QuickAttackPanel> openQuickAttack(TargetItem& cell) {
        using game::module::story::QuickAttackPanel;
        if (!cell.quickAttackBtn() || !cell.quickAttackBtn()->visible()) return nullptr;
        advance(1000);
        player().clickOn(namePath(*cell.quickAttackBtn()));
        if (!settle([&] { return QuickAttackPanel::exists() && QuickAttackPanel::existing()->stage() &&
                                 QuickAttackPanel::existing()->attackBtn; }))
            return nullptr;
        advance(1000);
        return QuickAttackPanel::existing();
    }

private:
    // The client's trace output from the fixture's start on (its "URL Not Found" lines).
    testsupport::TraceRecorder trace_;
};

TEST_F(StoryFortMapTest, TheFortMapRevealsSelectsTakesTheChestAndAttacks) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto hud = rt::as<game::module::gameUI::GameUI>(game::common::UIManager::getInstance()->iGameUI());
    ASSERT_TRUE(hud);
    auto& input = player();
    // The reward strips as they start: their kind and text.
    std::vector<std::pair<rt::String, rt::String>> strips;
    const auto listener = rt::Stage::getInstance()->addEventListener(rt::Event::ADDED, [&](rt::Event& e) {
        if (auto* item = dynamic_cast<game::module::gameUI::result::ResultItem*>(e.target()))
            strips.emplace_back(item->_type, item->_nameGameTextField ? item->_nameGameTextField->text() : rt::String());
    });
    struct Unlisten {
        std::function<void()> off;
        ~Unlisten() { off(); }
    } unlisten{[&] { rt::Stage::getInstance()->removeEventListener(rt::Event::ADDED, listener); }};
    const auto stripped = [&](const char16_t* type, const char16_t* text) {
        return std::any_of(strips.begin(), strips.end(),
                           [&](const auto& s) { return s.first == rt::String(type) && s.second.indexOf(text) != -1; });
    };

    // The story window and story 1's row.
    input.clickOn(namePath(*hud) + u".bottomBar.rightBackThreeBg.copyBtn");
    using game::module::storyWindow::StoryWindow;
    ASSERT_TRUE(settle([&] { return StoryWindow::exists() && StoryWindow::existing()->mainStoryTab() &&
                                    StoryWindow::existing()->mainStoryTab()->list(); }));
    auto row = rt::as<game::module::story::StoryItem>(StoryWindow::existing()->mainStoryTab()->list()->getChildByName(u"storyItem1"));
    ASSERT_TRUE(row);
    ASSERT_TRUE(settle([&] { return row->storyImage->buttonMode() && rt::Http::activeTransfers() == 0; }));
    advance(1000);
    input.clickOn(namePath(*row->storyImage));

    // The scene, its data and the reveal.
    const auto& story = game::model::StoryModelLocator::getInstance()->story;
    ASSERT_TRUE(settle([&] { return Story::exists() && Story::existing()->stage() && story->storyFortsList() &&
                                    story->storyFortsList()->length() == 2; }));
    auto scene = Story::existing();
    EXPECT_EQ(count(server, "story/getdata"), 1u);
    // The reply echoes the story id the server was sent.
    EXPECT_EQ(story->storyFortsList()->get(0).as<game::vo::story::FortsVO>()->story_id, 1u);
    ASSERT_TRUE(scene->getStoryMC());
    auto fort1 = scene->getFortByName(u"fort1"), fort2 = scene->getFortByName(u"fort2"), fort3 = scene->getFortByName(u"fort3");
    ASSERT_TRUE(fort1 && fort2 && fort3);
    ASSERT_TRUE(settle([&] { return fort1->alpha() == 1 && fort2->alpha() == 1 && scene->selectFortsId() != 0; }));
    EXPECT_TRUE(fort1->visible());
    EXPECT_TRUE(fort2->visible());
    EXPECT_FALSE(fort3->visible());
    EXPECT_NE(namePath(*scene->targetList).indexOf(u"story.targetList"), -1) << namePath(*scene->targetList).toUtf8();

    // fort2's targets in the column.
    advance(1000);
    input.clickOn(namePath(*fort2));
    ASSERT_TRUE(settle([&] { return scene->currentFortId == 2; }));
    ASSERT_EQ(scene->targetList->data()->length(), 2);
    auto first = rt::as<TargetItem>(scene->targetList->getChildByName(u"targetItem0"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->data().as<game::vo::story::TargetVO>()->target_id, 3u);
    // The cell's head: the picture its target names in the static table, shown.
    EXPECT_NE(first->portrait()->url().indexOf(u"assets/img/ships/target_3_wn.png"), -1) << first->portrait()->url().toUtf8();
    EXPECT_TRUE(settle([&] { return first->portrait()->bitmap && first->portrait()->bitmap->bitmapData(); }))
        << "the head picture loads";

    // The reward chest: the treasure movie, its click takes the chest, the chest to buy follows.
    ASSERT_TRUE(scene->chestBox());
    EXPECT_TRUE(scene->chestBox()->getChildByName(u"story.icon.RewardChest"));
    EXPECT_NE(namePath(*scene->chestBox()).indexOf(u"storyTopBar.chestBox"), -1);
    // A tap at the chest's point: the HUD's marquee lies clear of the top bar.
    const auto chestAt = testsupport::centreOnStage(*scene->chestBox());
    input.click(chestAt.x, chestAt.y);
    ASSERT_TRUE(settle([&] { return scene->chestMc->stage() != nullptr; }));
    advance(500);
    input.clickOn(namePath(*scene->chestMc));
    ASSERT_TRUE(settle([&] { return count(server, "story/take_story_chest") == 1; }));
    auto vo = game::common::StaticData::getInstance()->storyStaticData()->getValueByKey(rt::Value(1))
                  .as<game::vo::story::StorySimpleVO>();
    ASSERT_TRUE(settle([&] { return vo->story_chest_state && vo->story_chest_state->reward_chest_taked; }));
    ASSERT_TRUE(settle([&] { return scene->chestBox() && scene->chestBox()->getChildByName(u"story.icon.BuyChest"); }));
    ASSERT_TRUE(settle([&] { return !scene->chestMc->stage(); }));
    // The reward the chest's list names lands as the take's result.
    ASSERT_TRUE(settle([&] { return stripped(u"COINS", u"+500"); })) << "the reward chest's coins";

    // The chest to buy: its purchase question, the check, the movie, the take and its rewards.
    const auto buyAt = testsupport::centreOnStage(*scene->chestBox());
    input.click(buyAt.x, buyAt.y);
    using game::module::PayPanel;
    ASSERT_TRUE(settle([] { return PayPanel::exists() && PayPanel::existing()->isShow(); })) << "the purchase question";
    EXPECT_NE(PayPanel::existing()->infoText->text().indexOf(u"VIP 1"), -1) << PayPanel::existing()->infoText->text().toUtf8();
    EXPECT_EQ(count(server, "story/take_story_chest"), 1u) << "a chest to buy is not taken as the reward chest";
    input.clickOn(namePath(*PayPanel::existing()->okBtn));
    ASSERT_TRUE(settle([&] { return count(server, "story/take_buy_chest") == 1 && scene->chestMc->stage(); }));
    advance(500);
    input.clickOn(namePath(*scene->chestMc));
    ASSERT_TRUE(settle([&] { return count(server, "story/take_buy_chest") == 2; }));
    ASSERT_TRUE(settle([&] { return vo->story_chest_state->buy_chest_taked && !scene->chestBox(); })) << "both chests taken";
    ASSERT_TRUE(settle([&] { return stripped(u"COINS", u"+2000") && stripped(u"GOLD", u"-50"); })) << "the bought chest's rewards";
    ASSERT_TRUE(settle([&] { return !scene->chestMc->stage(); }));

    // The first cell's attack: the story cool-down's offer, then the attack with is_tail false.
    advance(1000);
    input.clickOn(namePath(*first->attackBtn));
    auto offer = game::module::gameUI::BuyCDPanel::existing();
    ASSERT_TRUE(settle([&] { return (offer = game::module::gameUI::BuyCDPanel::existing()) && offer->isShow(); }));
    input.clickOn(namePath(*offer->okBtn));
    ASSERT_TRUE(settle([&] { return count(server, "story/attack") == 1; }));
    const auto& movies = game::module::story::StoryMovieManager::getInstance();
    ASSERT_TRUE(settle([&] { return movies->data().isObject(); }));
    const auto& kept = game::model::StoryModelLocator::getInstance()->responesData;
    EXPECT_EQ(rt::toString(rt::getProperty(kept, u"battle_id")), u"story-1-1");
    EXPECT_EQ(rt::toString(rt::getProperty(movies->data(), u"battle_id")), u"story-1-1");
    EXPECT_FALSE(first->_is_tail);
}

// The quick attack of fort2's last target and then the first target's attack with its movie.
TEST_F(StoryFortMapTest, TheQuickAttackRunsOnTheAnswersIntervalAndTheAttackPlaysItsMovieBeforeTheFight) {
    LocalServer server(bundledServer());
    auto client = start(server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    auto& input = player();
    rt::Ref<TargetItem> first, last;
    ASSERT_TRUE(openFort2Targets(first, last));
    const auto& story = game::model::StoryModelLocator::getInstance()->story;

    // The quick-attack panel with the count preset (3 story tokens), and its run.
    auto panel = openQuickAttack(*last);
    ASSERT_TRUE(panel) << "the won target offers its quick attack";
    EXPECT_EQ(panel->inputTxt()->text().toUtf8(), "3");
    EXPECT_EQ(panel->targetVO()->target_id, 4u);
    // Each further attack 2 s (the answers' interval) after the answer before it, on the client's
    // clock: the answers as the story model takes them, the attacks as the panel sends them.
    std::vector<double> answered, sent;
    auto answers = game::utils::bind::BindUtils::bindSetter(
        [&](const rt::Value&) { answered.push_back(rt::EventLoop::current().now()); }, story, u"StoryQuickAttack");
    const auto storyChannel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MN_STORY);
    storyChannel->addEventListener(game::events::story::GetStoryQuickAttackEvent::EVENT_ID, this, u"sent",
                                   [&](rt::Event&) { sent.push_back(rt::EventLoop::current().now()); }, false, 100);
    struct Unhook {
        std::function<void()> off;
        ~Unhook() { off(); }
    } unhook{[&] {
        answers->clear();
        storyChannel->removeEventListener(game::events::story::GetStoryQuickAttackEvent::EVENT_ID, this, u"sent");
    }};
    input.clickOn(namePath(*panel->attackBtn));
    ASSERT_TRUE(settle([&] { return answered.size() == 3; }));
    ASSERT_TRUE(settle([&] { return !panel->isAttack && rt::Http::activeTransfers() == 0; }));
    EXPECT_FALSE(panel->attackScheduled());
    advance(3000);
    EXPECT_EQ(count(server, "story/quick_attack"), 3u) << "three attacks, no fourth";
    ASSERT_EQ(sent.size(), 3u);
    for (std::size_t k = 1; k < 3; ++k) {
        EXPECT_GE(sent[k] - answered[k - 1], 2000) << k;
        EXPECT_LT(sent[k] - answered[k - 1], 2100) << k;
    }
    const auto last_answer = story->StoryQuickAttack();
    ASSERT_TRUE(last_answer);
    EXPECT_EQ(last_answer->left_tokens, 0u);
    EXPECT_EQ(last_answer->attack_interval, 2u);
    ASSERT_TRUE(panel->list());
    std::vector<std::uint32_t> kinds;
    for (std::int32_t i = 0; i < panel->lines()->length(); ++i)
        kinds.push_back(panel->lines()->getValueByIndex(i).as<game::vo::story::StoryQuickAttackVO>()->overClass);
    EXPECT_EQ(kinds, (std::vector<std::uint32_t>{0, 0, 0, 2})) << "three answers and the end line";
    auto line = rt::as<game::module::story::AttackResultItem>(panel->list()->getChildByName(u"attackResultItem0"));
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->getChildByName(u"Gtext0")) << "the answer's gains";
    EXPECT_TRUE(line->getChildByName(u"Licon1")) << "and its losses";
    EXPECT_EQ(panel->inputTxt()->text().toUtf8(), "3") << "the field holds the count again";
    input.clickOn(namePath(*panel->cancelBtn));
    ASSERT_TRUE(settle([&] { return !panel->stage(); }));

    // The first target's attack: its reply names movie 9001; the bars come in and the first
    // line types out; taps run the lines to the end, then the fight of its battle_id.
    advance(1000);
    input.clickOn(namePath(*first->attackBtn));
    auto offer = game::module::gameUI::BuyCDPanel::existing();
    ASSERT_TRUE(settle([&] { return (offer = game::module::gameUI::BuyCDPanel::existing()) && offer->isShow(); }));
    input.clickOn(namePath(*offer->okBtn));
    ASSERT_TRUE(settle([&] { return count(server, "story/attack") == 1; }));
    const auto& movies = game::module::story::StoryMovieManager::getInstance();
    ASSERT_TRUE(settle([&] { return movies->movie() && movies->movie()->m_id == 9001 && movies->isTalking(); }));
    EXPECT_TRUE(movies->topLine()->stage());
    EXPECT_EQ(movies->topLine()->y(), 0);
    const auto dialog = movies->dialog();
    EXPECT_TRUE(dialog->visible());
    EXPECT_EQ(dialog->roleNametext->text(), game::model::MainModelLocator::getInstance()->main->role()->nickname)
        << "the first line is the player's";
    EXPECT_EQ(count(server, "battle/show"), 0u);
    const rt::String path = namePath(*dialog);
    EXPECT_NE(path.indexOf(u"storyMovieDialog"), -1) << path.toUtf8();
    for (int i = 0; i < 40 && dialog->visible(); ++i) {
        input.clickOn(path);
        advance(600);
    }
    EXPECT_FALSE(dialog->visible());
    ASSERT_TRUE(settle([&] { return count(server, "battle/show") == 1; }));
    EXPECT_FALSE(movies->topLine()->stage());
}

// The top bar's title line, in each build and language, names the open story and its consumption
// rate: story 1's title and rate in the bundled text, whole in its field.
class FortMapTitleTest : public StoryFortMapTest, public ::testing::WithParamInterface<testsupport::BuildLanguage> {};

TEST_P(FortMapTitleTest, TheTitleLineNamesTheStoryAndItsRate) {
    const std::map<std::string, std::string> shown = {{"en", "The first voyage (consumption x1)"},
                                                      {"zh_cn", "The first voyage（消耗倍率x1）"}};
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    ASSERT_TRUE(openFortMap());
    const auto title = rt::as<rt::TextField>(Story::existing()->nameTextField);
    ASSERT_TRUE(title && title->stage());
    EXPECT_EQ(title->text().toUtf8(), shown.at(GetParam().language));
    EXPECT_NE(namePath(*title).indexOf(u"storyTopBar.nameTextField"), -1) << namePath(*title).toUtf8();
    look::check(*Story::existing()->storyTopBar, "the fort map's top bar", GetParam().language, look::stageFrame());
}

INSTANTIATE_TEST_SUITE_P(BuildsAndLanguages, FortMapTitleTest, ::testing::ValuesIn(testsupport::everyBuildAndLanguage()),
                         testsupport::buildLanguageName);

// The quick attack's result lines, in both builds, after a run of three: the list stands where
// the panel's layout puts it (its "list" entry) at the x and, less what the bar has scrolled it
// to show the run's end, at the y; the last line, the end line, shows within the scroll height
// below that place. The panel then reads as a player sees it.
class QuickAttackLinesTest : public StoryFortMapTest, public ::testing::WithParamInterface<testsupport::Build> {};

TEST_P(QuickAttackLinesTest, TheResultLinesStandWhereTheLayoutPutsThem) {
    LocalServer server(bundledServer());
    auto client = startBuild(GetParam(), server);
    ASSERT_TRUE(client->summary().ok) << client->summary().error;
    rt::Ref<TargetItem> first, last;
    ASSERT_TRUE(openFort2Targets(first, last));
    const auto panel = openQuickAttack(*last);
    ASSERT_TRUE(panel);
    player().clickOn(namePath(*panel->attackBtn));
    ASSERT_TRUE(settle([&] {
        return count(server, "story/quick_attack") == 3 && !panel->isAttack && rt::Http::activeTransfers() == 0;
    }));
    ASSERT_EQ(panel->lines()->length(), 4) << "three answers and the end line";
    const auto& list = panel->list();
    ASSERT_TRUE(list && list->stage());

    const auto layout = game::ui::Layout::of(game::common::Constants::UIC_STORY(), u"quickAttackPanel");
    const rt::Value place = layout.entry(u"list").json(u"property");
    const double listX = rt::toNumber(rt::getProperty(place, u"x")), listY = rt::toNumber(rt::getProperty(place, u"y"));
    const double shown = layout.entry(u"config").integer(u"scrollHeight");
    const rt::Point at = list->localToGlobal(rt::Point(0, panel->scrollBar->scrolled()));
    const rt::Point laidOut = panel->localToGlobal(rt::Point(listX, listY));
    EXPECT_NEAR(at.x, laidOut.x, 0.01);
    EXPECT_NEAR(at.y, laidOut.y, 0.01);
    EXPECT_GT(panel->scrollBar->scrolled(), 0) << "four lines do not fit: the bar shows the end";
    const auto end = rt::as<game::module::story::AttackResultItem>(list->getChildByName(u"attackResultItem3"));
    ASSERT_TRUE(end);
    const rt::Rectangle endTitle = end->titleText->getBounds(rt::Stage::getInstance().get());
    const rt::Point bottom = panel->localToGlobal(rt::Point(listX, listY + shown));
    EXPECT_GE(endTitle.y, laidOut.y - 0.01) << "the end line below the list's place";
    EXPECT_LE(endTitle.y + endTitle.height, bottom.y + 0.01) << "and above the scroll height's end";
    look::check(*panel, "QuickAttackPanel", "after a run", look::ownBox(*panel).value_or(look::stageFrame()));
}

INSTANTIATE_TEST_SUITE_P(Builds, QuickAttackLinesTest, ::testing::Values(testsupport::Build::App, testsupport::Build::Web),
                         testsupport::buildName);

}  // namespace
