// The fort map scene on the manual clock at 1280 x 800: the story id and start-up, the centring,
// the getters before a map, the map build and the reveal of a fort list (seen forts, line
// drawing, fade-in, the story-over movie, the selection after a fight), the selection with the
// column and the glows, the guide's points (also after a resize), the attack from the map, and
// the attack counter, chest box and treasure movie.
#include <gtest/gtest.h>

#include <cmath>

#include "StoryFixture.h"
#include "game/common/AppConfig.h"
#include "game/common/UIPositionManager.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/module/PayPanel.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/guide/GuideManager.h"
#include "support/GuideWatch.h"
#include "game/module/story/StoryManager.h"
#include "game/module/story/TargetItem.h"
#include "game/utils/SharedObjectManager.h"
#include "game/utils/WorldGameActivityManager.h"
#include "game/vo/main/CartsVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "game/vo/story/ChestSimpleVO.h"
#include "game/vo/story/StoryChestSimpleVO.h"
#include "game/vo/story/StoryChestStateVO.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/TargetVO.h"
#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "rt/Dictionary.h"
#include "rt/GlowFilter.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Stage.h"
#include "rt/Singletons.h"
#include "rt/Weakly.h"
#include "rt/TextField.h"

namespace storytest {
RT_DEFINE_CLASS(PictureResource, "tests.story.PictureResource") {}
}  // namespace storytest

namespace {

using game::common::Common;
using game::module::story::StoryManager;
using game::module::story::TargetItem;
using rt::MovieClip;

class StoryTest : public storytest::StoryFixture {
protected:
    rt::Ref<MovieClip> fortClip(Story& s, const char16_t* name) { return s.getFortByName(name); }
    static void click(const rt::Ref<MovieClip>& mc) { mc->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }
    static void doubleClick(const rt::Ref<MovieClip>& mc) {
        mc->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::DOUBLE_CLICK));
    }
    static std::vector<rt::Ref<TargetItem>> cells(Story& s) {
        std::vector<rt::Ref<TargetItem>> out;
        for (int k = 0; k < s.targetList->numChildren(); ++k)
            if (auto c = rt::as<TargetItem>(s.targetList->getChildAt(k))) out.push_back(c);
        return out;
    }
    static void seen(int fortId) {
        game::utils::SharedObjectManager::write(Common::sharedObjectKey(), Common::uid(), u"storyForts",
                                                rt::numberToString(fortId), rt::Value(true));
    }
    static double glowAlpha(const MovieClip& mc) {
        for (const auto& f : mc.filterList())
            if (auto g = rt::as<rt::GlowFilter>(f)) return g->alpha;
        return -1;
    }
    static std::uint32_t glowColor(const MovieClip& mc) {
        for (const auto& f : mc.filterList())
            if (auto g = rt::as<rt::GlowFilter>(f)) return g->color;
        return 0;
    }
    // Story 1 shown with the player's state of it, then the fort list, revealed.
    rt::Ref<Story> opened(const std::string& status) {
        states(R"([{"story_id": 1, "progress": 10}])");
        auto s = shown();
        s->storyID(1);
        fortList(status);
        advance(3000);
        return s;
    }
    static std::string twoForts() {
        return "[" + fort(11, target(101) + "," + target(102), true) + "," + fort(12, target(103) + "," + target(104)) + "]";
    }
};

TEST_F(StoryTest, TheStoryIdAskForDataKeepsItsBackgroundAndTitleOnceAndWaitsWhileHidden) {
    auto s = Story::instance();
    // Hidden: only marked; the start-up sends it.
    s->storyID(1);
    EXPECT_TRUE(getdata.empty());
    ASSERT_EQ(res->asked.size(), 1u);
    EXPECT_EQ(res->asked[0].toUtf8(), "storyBg1");
    EXPECT_EQ(rt::as<rt::TextField>(s->nameTextField)->text().toUtf8(), "First voyage (consumption x2)") << "its title and rate";
    shown();
    EXPECT_EQ(getdata, (std::vector<std::uint32_t>{1}));
    // The big title 500 ms after the background.
    ASSERT_TRUE(s->_storyNameMc);
    EXPECT_EQ(s->_storyNameMc->parent().get(), s.get());
    EXPECT_EQ(s->_storyNameMc->x(), game::common::CommonNew::gameStageWidth() / 2 - 257);
    EXPECT_EQ(s->_storyNameMc->y(), game::common::CommonNew::gameStageHeight() / 2 - 206);
    auto background = s->_bgLayer->getChildByName(u"storyBg");
    ASSERT_TRUE(background);
    // The same id again: cleared and asked again, background and title kept, no new big title.
    s->storyID(1);
    advance(1000);
    EXPECT_EQ(getdata, (std::vector<std::uint32_t>{1, 1}));
    EXPECT_EQ(res->asked.size(), 1u);
    EXPECT_EQ(s->_bgLayer->getChildByName(u"storyBg").get(), background.get());
    EXPECT_FALSE(s->_storyNameMc->parent());
    EXPECT_FALSE(s->targetList->visible());
    // A new id: a new background, one big title for the newest id only.
    s->storyID(7);
    s->storyID(9);
    advance(1000);
    EXPECT_EQ(res->asked.back().toUtf8(), "storyBg9");
    auto text = rt::as<rt::TextField>(rt::as<rt::DisplayObjectContainer>(s->_storyNameMc->getChildByName(u"namemc"))
                                          ->getChildByName(u"storyTxt"));
    EXPECT_EQ(text->text().toUtf8(), "Ninth");
}

TEST_F(StoryTest, GettersAnswerNullBeforeAMapAndTheCentringJumpsOrGlides) {
    auto s = shown();
    EXPECT_FALSE(s->getFortByName(u"fort1"));
    EXPECT_FALSE(s->getFortByName(rt::String()));
    EXPECT_FALSE(s->getFortsById(11));
    EXPECT_FALSE(s->getStoryMC());
    EXPECT_FALSE(s->getFortPoint());
    EXPECT_FALSE(s->getFortsPointById(11));
    EXPECT_FALSE(s->getTargetPointById(101));
    s->storyID(1);
    seen(11);
    seen(12);
    fortList(twoForts());
    advance(1000);
    ASSERT_EQ(s->selectFortsId(), 11u);
    // The map is 1280 x 800 on a 1280 x 800 stage: both bounds are 0.
    s->_bgLayer->setX(-50);
    s->moveToCenter(false);
    EXPECT_EQ(s->_bgLayer->x(), 0);
    // Wider stage than the scaled map: the lower bound exceeds 0, the upper bound 0 wins.
    setStageSize(1600, 900);
    s->_bgLayer->setX(-30);
    s->moveToCenter();
    advance(500);
    EXPECT_LT(s->_bgLayer->x(), 0);  // still gliding
    advance(600);
    EXPECT_EQ(s->_bgLayer->x(), 0);
    EXPECT_EQ(s->_bgLayer->y(), 0);
}

TEST_F(StoryTest, TheRevealShowsSeenFortsAtOnceDrawsNewLinesAndFadesStartingFortsIn) {
    auto s = shown();
    s->storyID(1);
    // An empty list: nothing shown, nothing selected.
    fortList("[]");
    advance(2000);
    ASSERT_TRUE(s->getStoryMC());
    EXPECT_FALSE(fortClip(*s, u"fort1")->visible());
    EXPECT_EQ(s->selectFortsId(), 0u);
    EXPECT_EQ(s->getStoryMC()->parent().get(), s->_fortsLayer.get());

    // fort1 seen before, fort2 new with its line: fort1 at once; fort2 after its line.
    seen(11);
    fortList(twoForts());
    auto f1 = fortClip(*s, u"fort1"), f2 = fortClip(*s, u"fort2"), f3 = fortClip(*s, u"fort3");
    auto line = rt::as<MovieClip>(s->getStoryMC()->getChildByName(u"fort1_fort2"));
    EXPECT_TRUE(f1->visible());
    EXPECT_EQ(f1->currentLabel().toUtf8(), "killed");
    EXPECT_FALSE(f3->visible());
    EXPECT_TRUE(s->isShowLineMovie());
    EXPECT_TRUE(Common::IS_SHOW_LINE_MOVIE_IN_STORY());
    EXPECT_EQ(f2->alpha(), 0);
    EXPECT_EQ(s->showComplete(), 1u);
    EXPECT_EQ(s->revealLength(), 2u);
    pulses(12);  // the line drawn to its last frame
    EXPECT_FALSE(s->isShowLineMovie());
    EXPECT_FALSE(Common::IS_SHOW_LINE_MOVIE_IN_STORY());
    EXPECT_TRUE(line->visible());
    advance(1000);
    EXPECT_EQ(f2->alpha(), 1);
    EXPECT_EQ(s->showComplete(), 2u);
    // Both revealed: fort1 (the first starting fort) selected, both marked seen.
    EXPECT_EQ(s->selectFortsId(), 11u);
    EXPECT_EQ(s->currentFortId, 11u);
    EXPECT_TRUE(s->targetList->visible());
    // Not seen: no story state of story 1 in the list model yet.
    EXPECT_FALSE(rt::toBoolean(game::utils::SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(),
                                                                     u"storyForts", u"12", 0)));
    // A rebuild drops the earlier map clip and its fort clips.
    auto oldMap = s->getStoryMC();
    states(R"([{"story_id": 1, "progress": 10}])");
    fortList(twoForts());
    EXPECT_FALSE(oldMap->parent());
    EXPECT_EQ(s->storyItems().size(), 3u);
    advance(3000);
    EXPECT_TRUE(rt::toBoolean(game::utils::SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(),
                                                                    u"storyForts", u"12", 0)));
}

TEST_F(StoryTest, AStartingFortFadesInFromTwoTenthsToEightTenths) {
    auto s = shown();
    s->storyID(1);
    fortList("[" + fort(11, target(101)) + "]");
    auto f1 = fortClip(*s, u"fort1");
    EXPECT_TRUE(f1->visible() == false || f1->alpha() == 0);
    advance(150);
    EXPECT_EQ(f1->alpha(), 0);
    advance(400);
    EXPECT_GT(f1->alpha(), 0);
    EXPECT_LT(f1->alpha(), 1);
    EXPECT_EQ(s->showComplete(), 0u);
    advance(300);
    EXPECT_EQ(f1->alpha(), 1);
    EXPECT_EQ(s->showComplete(), 1u);
}

TEST_F(StoryTest, AFortWithoutClipKeepsTheRevealShortAndMarksNothing) {
    res->json[u"StoryStaticData"] = testsupport::json(R"([{"story_id": 1, "title": "T", "view": "test.Map", "name": "1",
        "forts": [{"fort_id": 11, "name": "fort1", "targets": [{"target_id": 101}]},
                  {"fort_id": 14, "name": "fort9", "pre_fort_id": 11, "targets": []}]}])");
    states(R"([{"story_id": 1, "progress": 10}])");
    seen(11);
    auto s = shown();
    s->storyID(1);
    fortList("[" + fort(11, target(101)) + "," + fort(14, "") + "]");
    advance(2000);
    EXPECT_EQ(s->showComplete(), 1u);
    EXPECT_EQ(s->revealLength(), 2u);
    EXPECT_EQ(s->selectFortsId(), 0u);
    EXPECT_FALSE(rt::toBoolean(game::utils::SharedObjectManager::read(Common::sharedObjectKey(), Common::uid(),
                                                                     u"storyForts", u"14", 0)));
}

TEST_F(StoryTest, TheStoryOverMoviePlaysOncePerStoryAndOffersTheRewardChest) {
    res->json[u"StoryStaticData"] = testsupport::json(storytest::stories());
    auto vo = game::common::StaticData::getInstance()->storyStaticData()->getValueByKey(rt::Value(1))
                  .as<game::vo::story::StorySimpleVO>();
    vo->story_chest_state = game::vo::story::StoryChestStateVO::getInstanceByObject(
        testsupport::json(R"({"reward_chest_taked": false, "buy_chest_taked": false, "buy_chest_gold": 40})"));
    seen(11);
    auto s = shown();
    s->storyID(1);
    auto story = game::model::StoryModelLocator::getInstance()->story;
    const std::string won = "[" + fort(11, target(101) + "," + target(102, true, true, 1)) + "]";
    // The current list carries the win counts the static targets take.
    story->storyFortsList(story->getFortsList(testsupport::json(won), 1));
    fortList(won);
    ASSERT_TRUE(s->storyCompletMc);
    EXPECT_EQ(s->storyCompletMc->parent().get(), s.get());
    EXPECT_FALSE(s->chestMc->parent());
    advance(1100);
    EXPECT_TRUE(s->chestMc->parent());
    // Once per story and user: a later list shows no new movie.
    s->storyCompletMc->parent()->removeChild(s->storyCompletMc);
    auto first = s->storyCompletMc;
    fortList(won);
    EXPECT_EQ(s->storyCompletMc.get(), first.get());
    EXPECT_FALSE(first->parent());
}

TEST_F(StoryTest, RowsOfOneFortAreOneClipShowingTheLastRowAndTheLastWinCountListed) {
    // The check point (target 102) won once is the story's end; its movie plays once, so the
    // case that shows it comes last.
    struct Case {
        const char* name;
        std::string rows;  // the last one won (the clip's "killed" frame) or not
        bool over;
        int frame;
    };
    const std::vector<Case> cases = {
        {"a later row counts no win", "[" + fort(11, target(102, true, true, 1)) + "," + fort(11, target(102)) + "," +
                                          fort(11, target(101), true) + "]",
         false, 2},
        {"later rows without the check point", "[" + fort(11, target(102, true, true, 1)) + "," + fort(11, target(101)) +
                                                   "," + fort(11, target(101)) + "]",
         true, 1},
    };
    seen(11);
    auto s = shown();
    s->storyID(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fortList(c.rows);
        EXPECT_EQ(s->storyCompletMc != nullptr, c.over);
        EXPECT_TRUE(s->getFortsById(11)->visible());
        EXPECT_EQ(s->getFortsById(11)->currentFrame(), c.frame);
        EXPECT_EQ(s->revealLength(), 1u) << "the rows of one fort are one reveal";
    }
}

TEST_F(StoryTest, RightAfterAFightTheRevealSelectsNothingAndTheNextOneSelects) {
    seen(11);
    seen(12);
    auto s = shown();
    s->storyID(1);
    Common::IS_FIGHT_STORY_UPDATE() = false;
    fortList(twoForts());
    advance(1000);
    EXPECT_FALSE(s->targetList->visible());
    EXPECT_TRUE(Common::IS_FIGHT_STORY_UPDATE());
    fortList(twoForts());
    advance(1000);
    EXPECT_TRUE(s->targetList->visible());
    // After a raider battle the extra selection step selects at once.
    Common::IS_FIGHT_STORY_UPDATE() = false;
    s->setSsRaiderBattle(true);
    fortList(twoForts());
    EXPECT_TRUE(Common::IS_FIGHT_STORY_UPDATE());
    advance(1000);
    EXPECT_TRUE(s->targetList->visible());
    s->hide();
    advance(1000);
    EXPECT_FALSE(s->isRaiderBattle());
}

TEST_F(StoryTest, SelectionFillsTheColumnSlidesItInAndPulsesTheFort) {
    seen(11);
    seen(12);
    auto s = opened(twoForts());
    auto f1 = fortClip(*s, u"fort1"), f2 = fortClip(*s, u"fort2");
    click(f2);
    auto c = cells(*s);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0]->name().toUtf8(), "targetItem0");
    EXPECT_EQ(c[1]->name().toUtf8(), "targetItem1");
    EXPECT_EQ(c[0]->data().as<game::vo::story::TargetVO>()->target_id, 103u);
    EXPECT_EQ(s->currentFortId, 12u);
    EXPECT_EQ(rt::toUint32(game::model::StoryModelLocator::getInstance()->lastSelectFrotsInStory->get(rt::Value(1))), 12u);
    // The slide-in: from twice the width, staggered by 0.2 s; the last cell is the tail.
    EXPECT_EQ(c[1]->x(), 2 * c[1]->width());
    EXPECT_TRUE(c[1]->_is_tail);
    EXPECT_FALSE(c[0]->_is_tail);
    advance(600);
    EXPECT_EQ(c[0]->x(), 0);
    EXPECT_GT(c[1]->x(), 0);
    testsupport::armGuideCheck();
    advance(200);
    EXPECT_EQ(c[1]->x(), 0);
    EXPECT_TRUE(testsupport::guideAsked()) << "the guide checks once the column rests";
    // The clicked fort pulses yellow; the others lose their glow.
    EXPECT_FALSE(f2->enabled());
    EXPECT_TRUE(f1->enabled());
    EXPECT_EQ(glowAlpha(*f1), 0);
    advance(1000);
    EXPECT_GT(glowAlpha(*f2), 0);
    EXPECT_EQ(glowColor(*f2), 0xFCFF00u);
    // Pointer over: cyan; out: the yellow pulse again.
    f2->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OVER));
    EXPECT_EQ(glowColor(*f2), 0x00FFFFu);
    f2->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::MOUSE_OUT));
    advance(1000);
    EXPECT_EQ(glowColor(*f2), 0xFCFF00u);
    EXPECT_GT(glowAlpha(*f2), 0);
    // The selected fort again: the column anew, the slide-in replayed.
    click(f2);
    auto again = cells(*s);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_NE(again[0].get(), c[0].get());
    EXPECT_EQ(again[0]->x(), 2 * again[0]->width());
}

TEST_F(StoryTest, AFortWithoutTargetsGivesAnEmptyColumnAndAnUnknownServerTargetIsSkipped) {
    seen(11);
    seen(12);
    auto s = opened("[" + fort(11, target(101) + "," + target(999)) + "," + fort(12, "") + "]");
    auto c = cells(*s);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0]->data().as<game::vo::story::TargetVO>()->target_id, 101u);
    click(fortClip(*s, u"fort2"));
    EXPECT_TRUE(cells(*s).empty());
    EXPECT_TRUE(s->targetList->visible());
}

TEST_F(StoryTest, GuidePointsOfTargetsAndFortsAlsoAfterAResize) {
    seen(11);
    seen(12);
    auto s = opened(twoForts());
    click(fortClip(*s, u"fort2"));
    advance(1000);
    auto p = s->getTargetPointById(103);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->x, s->targetList->x() + 65);
    // An unknown target: the highest key's cell (104).
    auto top = s->getTargetPointById(555);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->y, s->getTargetPointById(104)->y);
    EXPECT_GT(top->y, p->y);
    // Forts: an open fort's own point; a hidden one the open fort it is reached from; a hidden
    // starting fort has none.
    auto f2 = s->getFortsPointById(12);
    ASSERT_TRUE(f2);
    auto f3 = s->getFortsPointById(13);
    ASSERT_TRUE(f3);
    EXPECT_EQ(f3->x, f2->x);
    EXPECT_FALSE(s->getFortsPointById(99));
    // A stage width whose rest position is no whole number: the layout floors it too, so the
    // guide still points (mend).
    setStageSize(1001, 800);
    Common::story_target_scale() = 1.5;
    s->initPositionResize();
    EXPECT_EQ(s->targetList->x(), std::floor(1001 - 147 * 1.5));
    EXPECT_TRUE(s->getTargetPointById(103));
    // An empty column: null.
    click(fortClip(*s, u"fort1"));
    advance(1000);
    s->targetList->setData(nullptr);
    EXPECT_FALSE(s->getTargetPointById(101));
}

TEST_F(StoryTest, TheQuickAttackGuideStepPointsTheArrowAtTheLastCellsButton) {
    open({game::module::feature::FeatureName::QUICK_ATTACK}, {});
    seen(11);
    seen(12);
    auto s = opened("[" + fort(11, target(101)) + "," + fort(12, target(103) + "," + target(104, true, true, 1)) + "]");
    game::model::MainModelLocator::getInstance()->main->taskID(938);
    click(fortClip(*s, u"fort2"));
    advance(1000);
    auto c = cells(*s);
    ASSERT_EQ(c.size(), 2u);
    ASSERT_TRUE(c[1]->quickAttackBtn());
    EXPECT_FALSE(c[0]->quickAttackBtn());
    // The scene sets the arrow itself and answers no point.
    testsupport::GuideWatch guide(*ui);
    EXPECT_FALSE(s->getTargetPointById(104));
    advance(game::module::guide::GuideManager::OPERATE_DELAY_MS);
    EXPECT_EQ(guide.arrow(), "040281|4|1");
    // Another target still gets its cell's point.
    EXPECT_TRUE(s->getTargetPointById(103));
}

TEST_F(StoryTest, AHiddenStartingFortHasNoGuidePoint) {
    auto s = opened("[" + fort(12, target(103)) + "]");
    EXPECT_FALSE(s->getFortsPointById(11));
}

TEST_F(StoryTest, ADoubleClickAttacksTheLastFightableTargetAfterTheChecks) {
    seen(11);
    seen(12);
    const std::string list = "[" + fort(11, target(101, true) + "," + target(102, false)) + "," +
                             fort(12, target(103, false) + "," + target(104, false)) + "]";
    auto s = opened(list);
    auto& cd = game::model::MainModelLocator::getInstance()->coolDown;
    // No shared record: an empty one is made and the shared check lets the attack go.
    cd->story(nullptr);
    doubleClick(fortClip(*s, u"fort1"));
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0].target, 101u);
    EXPECT_EQ(attacks[0].fort, 11u);
    EXPECT_FALSE(attacks[0].tail);
    EXPECT_TRUE(cd->story());
    // Both fightable: the last in the fort's static order.
    fortList("[" + fort(11, target(101, true) + "," + target(102, true)) + "," + fort(12, target(103, false)) + "]");
    advance(1000);
    doubleClick(fortClip(*s, u"fort1"));
    ASSERT_EQ(attacks.size(), 2u);
    EXPECT_EQ(attacks[1].target, 102u);
    // At the activity's fort without its tokens: the check of game_fort titled "110659" (its
    // token dialog), nothing sent, even with shared tokens left.
    activity(11);
    cd->game_fort(cdOf(R"({"tokens": 0, "token_total": 5, "token_price": 10})"));
    doubleClick(fortClip(*s, u"fort1"));
    EXPECT_EQ(attacks.size(), 2u);
    auto panel = game::module::gameUI::BuyTokenPanel::existing();
    ASSERT_TRUE(panel && panel->value);
    EXPECT_EQ(panel->value->cd_name.toUtf8(), "game_fort");
    EXPECT_EQ(panel->value->showTitle.toUtf8(), "t110659");
    activity(0);
    attacks.resize(1);
    fortList(list);
    advance(1000);
    // Nothing fightable: nothing sent.
    click(fortClip(*s, u"fort2"));
    doubleClick(fortClip(*s, u"fort2"));
    EXPECT_EQ(attacks.size(), 1u);
}

TEST_F(StoryTest, TheOwnRecordOfStoryNineWithoutTokensOpensThePurchaseAndSendsNothing) {
    res->json[u"StoryStaticData"] = testsupport::json(R"([{"story_id": 9, "title": "N", "view": "test.Map", "name": "9",
        "forts": [{"fort_id": 91, "name": "fort1", "targets": [{"target_id": 901}]}]}])");
    auto& cd = game::model::MainModelLocator::getInstance()->coolDown;
    cd->story_9(cdOf(R"({"tokens": 0, "token_total": 5})"));
    cd->story(cdOf(R"({"tokens": 3, "token_total": 5})"));
    seen(91);
    auto s = shown();
    s->storyID(9);
    auto story = game::model::StoryModelLocator::getInstance()->story;
    story->storyFortsList(story->getFortsList(testsupport::json("[" + fort(91, target(901)) + "]"), 9));
    advance(1000);
    doubleClick(fortClip(*s, u"fort1"));
    EXPECT_TRUE(attacks.empty());
    auto panel = game::module::gameUI::BuyTokenPanel::existing();
    ASSERT_TRUE(panel && panel->value);
    EXPECT_EQ(panel->value->cd_name.toUtf8(), "story_9");
    EXPECT_EQ(panel->value->showTitle.toUtf8(), "t110600");
}

TEST_F(StoryTest, TheCounterFollowsTheOwnRecordAndTheClearButtonTheCarts) {
    auto s = shown();
    auto& cd = game::model::MainModelLocator::getInstance()->coolDown;
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    // Story 7: no record of its own, counter and button hidden.
    s->storyID(7);
    EXPECT_FALSE(s->fightTimes->visible());
    EXPECT_FALSE(s->clearToken->visible());
    EXPECT_FALSE(s->isBuyCDStory());
    s->storyID(5);
    EXPECT_TRUE(s->fightTimes->visible());
    struct Case {
        const char* record;
        int carts;
        bool shown;
    };
    for (const Case& c : {Case{R"({"tokens": 0, "token_total": 5})", 3, true}, Case{R"({"tokens": 0, "token_total": 5})", 0, false},
                          Case{R"({"tokens": 0, "token_total": 0})", 3, false}, Case{R"({"tokens": 1, "token_total": 5})", 3, false}}) {
        auto carts = rt::make<game::vo::main::CartsVO>();
        carts->total = static_cast<std::uint32_t>(c.carts);
        main->cartsVO(carts);
        cd->story_5(cdOf(c.record));
        EXPECT_EQ(s->clearToken->visible(), c.shown) << c.record << " carts " << c.carts;
    }
    EXPECT_EQ(s->fightTimes->text().toUtf8(), "1 / 5");
}

TEST_F(StoryTest, TheChestIconFollowsTheChestStateAndTheTreasureMovieTakesTheChest) {
    auto vo = game::common::StaticData::getInstance()->storyStaticData()->getValueByKey(rt::Value(1))
                  .as<game::vo::story::StorySimpleVO>();
    auto state = [&](const char* json) {
        vo->story_chest_state = game::vo::story::StoryChestStateVO::getInstanceByObject(testsupport::json(json));
    };
    auto s = shown();
    // No state: no icon.
    s->storyID(1);
    EXPECT_FALSE(s->chestBox());
    // Reward not taken: the reward chest; its click plays the movie, whose click takes it.
    state(R"({"reward_chest_taked": false, "buy_chest_taked": false, "buy_chest_gold": 40})");
    s->storyID(1);
    ASSERT_TRUE(s->chestBox());
    EXPECT_TRUE(s->chestBox()->getChildByName(u"story.icon.RewardChest"));
    EXPECT_EQ(s->chestBox()->parent().get(), s->storyTopBar.get());
    s->chestBox()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    ASSERT_TRUE(s->chestMc->parent());
    EXPECT_EQ(s->chestMc->currentFrame(), 1);
    s->chestMc->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(s->chestMc->currentFrame(), 61);
    EXPECT_EQ(takes, (std::vector<std::string>{"story:1"}));
    advance(2600);
    EXPECT_FALSE(s->chestMc->parent());
    // The take reply announces the new state: the buy chest.
    state(R"({"reward_chest_taked": true, "buy_chest_taked": false, "buy_chest_gold": 40})");
    game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
        ->dispatchEvent(rt::make<game::mvc::control::MvcEvent>(u"FRESH_CHEST_CHACKED"));
    ASSERT_TRUE(s->chestBox());
    EXPECT_TRUE(s->chestBox()->getChildByName(u"story.icon.BuyChest"));
    // The purchase question: "{0}" = 6, the price of the state; confirming checks only.
    s->chestBox()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_FALSE(s->chestMc->parent());
    auto pay = game::module::PayPanel::existing();
    ASSERT_TRUE(pay);
    EXPECT_TRUE(takes == (std::vector<std::string>{"story:1"}));
    // Both taken: no icon.
    state(R"({"reward_chest_taked": true, "buy_chest_taked": true, "buy_chest_gold": 40})");
    s->storyID(1);
    EXPECT_FALSE(s->chestBox());
    // Reward taken and no buy chest defined: no icon.
    vo->story_chest->buy_chest = nullptr;
    state(R"({"reward_chest_taked": true, "buy_chest_taked": false, "buy_chest_gold": 40})");
    s->storyID(1);
    EXPECT_FALSE(s->chestBox());
}

TEST_F(StoryTest, ABuyChestWithoutVipLimitOpensLikeTheRewardChest) {
    auto vo = game::common::StaticData::getInstance()->storyStaticData()->getValueByKey(rt::Value(1))
                  .as<game::vo::story::StorySimpleVO>();
    vo->story_chest->buy_chest->buy_vip_limit = 0;
    vo->story_chest_state = game::vo::story::StoryChestStateVO::getInstanceByObject(
        testsupport::json(R"({"reward_chest_taked": true, "buy_chest_taked": false, "buy_chest_gold": 40})"));
    auto s = shown();
    s->storyID(1);
    ASSERT_TRUE(s->chestBox());
    s->chestBox()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    ASSERT_TRUE(s->chestMc->parent());
    s->chestMc->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(takes, (std::vector<std::string>{"story:1"}));
}

TEST_F(StoryTest, TheGameFortCounterShowsTheActivityTokensAndLetsGoWhenItEnds) {
    auto& cd = game::model::MainModelLocator::getInstance()->coolDown;
    cd->game_fort(cdOf(R"({"tokens": 2, "token_total": 10})"));
    activity(13);
    seen(11);
    auto s = opened("[" + fort(11, target(101)) + "]");
    EXPECT_EQ(s->gameFortName().toUtf8(), "fort3");
    auto text = rt::as<rt::TextField>(fortClip(*s, u"fort3")->getChildByName(u"game_fort"));
    EXPECT_EQ(text->text().toUtf8(), "2 / 10");
    cd->game_fort(cdOf(R"({"tokens": 3, "token_total": 10})"));
    EXPECT_EQ(text->text().toUtf8(), "3 / 10");
    activity(0);
    cd->game_fort(cdOf(R"({"tokens": 4, "token_total": 10})"));
    cd->game_fort(cdOf(R"({"tokens": 5, "token_total": 10})"));
    EXPECT_EQ(text->text().toUtf8(), "3 / 10");
}

TEST_F(StoryTest, TheSceneDestroyedMidVoyageAndMidRevealLeavesNothingBehind) {
    seen(11);
    seen(12);
    auto s = opened(twoForts());
    click(fortClip(*s, u"fort1"));
    click(fortClip(*s, u"fort2"));  // a voyage starts
    fortList("[" + fort(11, target(101)) + "," + fort(12, target(103)) + "," + fort(13, target(105)) + "]");  // fort3 draws
    EXPECT_TRUE(s->isShowLineMovie());
    rt::Weak<Story> weak(s);
    s->parent()->removeChild(s);
    s = nullptr;
    rt::Singletons::drop<Story>();
    EXPECT_FALSE(weak.lock());
    EXPECT_FALSE(StoryManager::getInstance()->ship());
    EXPECT_FALSE(StoryManager::getInstance()->sailing());
    pulses(20);
    advance(5000);
    fortList(twoForts());
    game::model::MainModelLocator::getInstance()->coolDown->story(cdOf(R"({"tokens": 1})"));
}

}  // namespace
