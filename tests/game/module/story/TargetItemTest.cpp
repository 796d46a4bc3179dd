// The target cells and the ship's voyages on the manual clock: the reward line, icons, marks and
// the quick-attack button with its grey rule, the attack checks of a cell, and the voyage's path,
// route order, headings and line cache.
#include <gtest/gtest.h>

#include "StoryFixture.h"
#include "game/common/AppConfig.h"
#include "game/common/StaticData.h"
#include "game/common/UIManager.h"
#include "game/components/GameLoader.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/mainHarbor/NavigateShipSprite.h"
#include "game/module/story/QuickAttackPanel.h"
#include "QuickAttackSkins.h"
#include "game/module/story/StoryManager.h"
#include "game/module/story/StoryRaiderInfoPanel.h"
#include "game/module/story/TargetItem.h"
#include "com/norrik/utils/SuperCopy.h"
#include "game/utils/HashMap.h"
#include "game/utils/SharedObjectManager.h"
#include "rt/DynObject.h"
#include "rt/Weakly.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/story/StorySimpleVO.h"
#include "game/vo/story/TargetVO.h"
#include "rt/ColorMatrixFilter.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/Point.h"
#include "rt/Capabilities.h"
#include "rt/SimpleButton.h"
#include "rt/Stage.h"

namespace {

using game::module::story::StoryManager;
using game::module::story::TargetItem;
using game::vo::story::TargetVO;

// Supplies target cells outside any story window: cell() merges a static target with a player's
// state, fills a TargetItem and puts it on the stage, and the tests then read its parts or click
// them.
class TargetItemTest : public storytest::StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // The multiplier is a percentage added on top: 50 turns a military reward of 100 into 150.
        states(R"([{"story_id": 1, "progress": 10, "military_multiply": 50}])");
    }
    // A cell of the target of story 1 with the player's state.
    rt::Ref<TargetItem> cell(std::uint32_t targetId, const std::string& state = "{}", int index = 0) {
        // Looks the target up in the static table. When it is unknown, the state alone makes up
        // the target, with story 1 and fort 11 as its place.
        auto st = game::common::StaticData::getInstance()->storyTargetStaticData()->getValueByKey(rt::Value(targetId)).as<TargetVO>();
        auto t = TargetVO::getInstanceByObject(testsupport::json(state), st ? st->story_id : 1, st ? st->fort_id : 11);
        if (st) {
            // The state is laid over a copy, so that one test's victory or fight flag does not end
            // up in the shared static table and reach the next cell.
            auto merged = com::norrik::utils::SuperCopy::getInstance()->copy(rt::Value(st)).as<TargetVO>();
            auto over = testsupport::json(state).as<rt::DynObject>();
            // Only victory and is_allow_fight are taken over for a known target, and only when the
            // state names them; other keys in the state have no effect there.
            if (over && over->hasOwn(u"victory")) merged->victory = rt::toBoolean(over->get(u"victory"));
            if (over && over->hasOwn(u"is_allow_fight")) merged->is_allow_fight = rt::toBoolean(over->get(u"is_allow_fight"));
            t = merged;
        }
        auto c = rt::make<TargetItem>();
        // The index is set before the data, so whatever the cell derives from it while filling
        // already sees the right place.
        c->index = index;
        c->setData(rt::Value(t));
        stage()->addChild(c);
        return c;
    }
    // As in the story list, any colour matrix filter counts as grey, whatever its values.
    static bool grey(const rt::DisplayObject& d) {
        for (const auto& f : d.filterList())
            if (rt::as<rt::ColorMatrixFilter>(f)) return true;
        return false;
    }
    // Finds a mark by its name in the cell's head box. The callers use the result directly, so the
    // name must exist in the layout.
    static rt::Ref<rt::DisplayObject> head(const TargetItem& c, const char16_t* name) { return c.headBox()->getChildByName(name); }
};

TEST_F(TargetItemTest, TheRewardLineScalesMilitaryAndTheIconsFollowCoinsAndChest) {
    struct Case {
        std::uint32_t target;
        const char* tip;
        bool chest, military, coins;
    };
    // 101: military 100 (x 1.5), coins 50 and a chest; 102: military 3 (4.5 down to 4), no coins
    // and no chest: the icons as the layout made them.
    for (const Case& c : {Case{101, "military 150;coins 50;", true, false, true}, Case{102, "military 4;", true, true, true}}) {
        auto item = cell(c.target);
        // The whole reward line hangs on the military icon. For target 101 that icon is hidden,
        // yet its tip still lists military and coins, so text and visibility are separate results.
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(item->militaryIcon())->toolTip().toUtf8(), c.tip) << c.target;
        EXPECT_EQ(item->chestIcon()->visible(), c.chest) << c.target;
        EXPECT_EQ(item->militaryIcon()->visible(), c.military) << c.target;
        EXPECT_EQ(item->coinsIcon()->visible(), c.coins) << c.target;
    }
    auto item = cell(101);
    EXPECT_EQ(item->nameText->text().toUtf8(), "Sloop");
    EXPECT_EQ(item->itemLeve->text().toUtf8(), "3");
    // The name ends in the cell's index, which is 0 when cell() is called without one.
    EXPECT_EQ(item->name().toUtf8(), "targetItem0");
}

TEST_F(TargetItemTest, MarksAndTheQuickAttackButtonByBeatenAndFightable) {
    // The feature has to be open before setQuickAttackBtn() runs, or the button column would test
    // the closed feature and not the flags.
    open({game::module::feature::FeatureName::QUICK_ATTACK}, {});
    struct Case {
        const char* state;
        bool fail, miss, grey, button;
    };
    // The four rows cover every pair of flags. The fail mark and the button need a target that is
    // both beaten and fightable, the miss mark follows from not being fightable alone, and the
    // portrait is grey whenever one of the marks shows.
    for (const Case& c : {Case{R"({"victory": true, "is_allow_fight": true})", true, false, true, true},
                          Case{R"({"victory": true, "is_allow_fight": false})", false, true, true, false},
                          Case{R"({"victory": false, "is_allow_fight": true})", false, false, false, false},
                          Case{R"({"victory": false, "is_allow_fight": false})", false, true, true, false}}) {
        auto item = cell(103, c.state);
        EXPECT_EQ(head(*item, u"failIcon")->visible(), c.fail) << c.state;
        EXPECT_EQ(head(*item, u"missIcon")->visible(), c.miss) << c.state;
        EXPECT_EQ(grey(*item->portrait()), c.grey) << c.state;
        // The button is made by this separate call and not by filling the cell, so it is asked for
        // after the marks have been checked.
        item->setQuickAttackBtn();
        // Tests whether the button exists, not whether it is visible.
        EXPECT_EQ(static_cast<bool>(item->quickAttackBtn()), c.button) << c.state;
    }
}

TEST_F(TargetItemTest, TheQuickAttackButtonsPlaceAndGreyRule) {
    open({game::module::feature::FeatureName::QUICK_ATTACK}, {});
    // A reference to the model's own cool-down records, so what is set through it below is what
    // the cells see.
    auto& cd = game::model::MainModelLocator::getInstance()->coolDown;
    struct Place {
        const char* hard;
        int index;
        double x, y;
    };
    // Only index 4 on the "other" class moves the button out to the side, to (-120, 14). Index 3
    // there, and index 4 on "pad", both leave it at (0, 82).
    for (const Place& p : {Place{"other", 4, -120, 14}, Place{"other", 3, 0, 82}, Place{"pad", 4, 0, 82}}) {
        // The hardware class of an app screen: 960 x 640 Android is "other", 1024 x 768 iOS "pad".
        const bool other = std::string(p.hard) == "other";
        // Version, app flag and screen size together decide the hardware class, so all three are
        // set before setHardType() works it out.
        rt::Capabilities::setVersion(other ? u"AND 13,1,5,1" : u"IOS 13,1,5,1");
        game::common::AppConfig::isApp() = true;
        rt::Stage::getInstance()->setFullScreenSize(other ? 960 : 1024, other ? 640 : 768);
        game::common::AppConfig::setHardType(rt::Stage::getInstance());
        // Stops here if the class came out differently, since the positions below would then be
        // compared for the wrong screen.
        ASSERT_EQ(game::common::AppConfig::hardType().toUtf8(), p.hard);
        // A new cell for each row, so no button placed for an earlier screen is carried over.
        auto item = cell(103, R"({"victory": true, "is_allow_fight": true})", p.index);
        item->setQuickAttackBtn();
        ASSERT_TRUE(item->quickAttackBtn());
        EXPECT_EQ(item->quickAttackBtn()->x(), p.x) << p.hard << p.index;
        EXPECT_EQ(item->quickAttackBtn()->y(), p.y) << p.hard << p.index;
    }
    // No tokens: grey with the tip; a later record with tokens clears both through the binding.
    cd->story(cdOf(R"({"tokens": 0, "token_total": 5})"));
    auto item = cell(103, R"({"victory": true, "is_allow_fight": true})");
    item->setQuickAttackBtn();
    EXPECT_TRUE(grey(*item->quickAttackBtn()));
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(item->quickAttackBtn())->toolTip().toUtf8(), "t110651");
    cd->story(cdOf(R"({"tokens": 2, "token_total": 5})"));
    // Nothing was called on the item after the new record was set, so the change can only have
    // come from the cell watching it.
    EXPECT_FALSE(grey(*item->quickAttackBtn()));
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(item->quickAttackBtn())->toolTip().toUtf8(), "");
    // The activity at the cell's fort without tokens greys it; without a game_fort record it does not.
    activity(12);
    // The story record still holds 2 tokens from above. Without a record for the activity the
    // button therefore stays usable.
    cd->game_fort(nullptr);
    item->setQuickAttackBtn();
    EXPECT_FALSE(grey(*item->quickAttackBtn()));
    // Now the two records disagree: 2 tokens for the story and 0 for the activity. The grey
    // expected below shows that the activity's record decides at its own fort.
    cd->game_fort(cdOf(R"({"tokens": 0, "token_total": 5})"));
    // Called again on a cell that already has its button, to apply the rule to the changed record.
    item->setQuickAttackBtn();
    EXPECT_TRUE(grey(*item->quickAttackBtn()));
    // The guide's point: only for task 938.
    EXPECT_FALSE(item->getQuickButton());
    // The button has been there all along; only the task number decides whether getQuickButton()
    // hands it out.
    game::model::MainModelLocator::getInstance()->main->taskID(938);
    EXPECT_TRUE(item->getQuickButton());
    // Its click opens the quick-attack panel with the cell's target.
    testsupport::defineQuickAttackSkins();
    // The skins must be defined before this click, because the click opens the panel that uses
    // them.
    item->quickAttackBtn()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    const auto panel = game::module::story::QuickAttackPanel::existing();
    ASSERT_TRUE(panel && panel->targetVO());
    EXPECT_EQ(panel->targetVO()->target_id, 103u);
}

TEST_F(TargetItemTest, TheCellsAttackGoesThroughTheChecksWithItsTail) {
    auto& cd = game::model::MainModelLocator::getInstance()->coolDown;
    // Three tokens are left, so the attack is not held back for lack of them.
    cd->story(cdOf(R"({"tokens": 3, "token_total": 5})"));
    auto item = cell(103, R"({"is_allow_fight": true})");
    // Set on the cell after it was filled, and expected to arrive unchanged in the recorded
    // attack.
    item->_is_tail = true;
    item->attackBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(attacks[0].target, 103u);
    // The state passed to cell() names no fort; 12 comes from the static record of target 103.
    EXPECT_EQ(attacks[0].fort, 12u);
    EXPECT_TRUE(attacks[0].tail);
    // The fire button attacks the same way; the embattle link opens the raider panel.
    item->fireBtn()->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    // Only the count is checked for the second button; the first entry already proved what an
    // attack carries.
    EXPECT_EQ(attacks.size(), 2u);
    item->embattleBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    const auto raiders = game::module::story::StoryRaiderInfoPanel::existing();
    ASSERT_TRUE(raiders);
    EXPECT_EQ(raiders->target_id, 103u);
}

TEST_F(TargetItemTest, ATargetOfAnUnknownStoryShowsNameAndLevelOnly) {
    // Story 77 is not in the static table, and the target is built directly because cell() would
    // fall back to story 1 for an unknown id.
    auto t = TargetVO::getInstanceByObject(testsupport::json(R"({"target_id": 7, "target_name": "Ghost", "level": 2, "coins": 5})"), 77, 1);
    auto c = rt::make<TargetItem>();
    c->setData(rt::Value(t));
    EXPECT_EQ(c->nameText->text().toUtf8(), "Ghost");
    EXPECT_EQ(c->itemLeve->text().toUtf8(), "2");
    // The data does hold 5 coins, so the empty tip shows that the reward line is left out when the
    // story is unknown, not that there was nothing to list.
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(c->coinsIcon())->toolTip().toUtf8(), "");
}

TEST_F(TargetItemTest, ACellDroppedReleasesItsListenerAndBinding) {
    open({game::module::feature::FeatureName::QUICK_ATTACK}, {});
    rt::Weak<TargetItem> weak;
    {
        // The local reference lives only within this block. Once the cell is off the stage and the
        // block ends, nothing in the test holds it any more.
        auto item = cell(103, R"({"victory": true, "is_allow_fight": true})");
        item->setQuickAttackBtn();
        weak = item;
        stage()->removeChild(item);
    }
    // The weak reference can be locked for as long as any strong one is left, so this fails if the
    // cell's listener or its binding still keeps it alive.
    EXPECT_FALSE(weak.lock());
    auto& cd = game::model::MainModelLocator::getInstance()->coolDown;
    // Changes the record and then sends the event, so both ways of reaching a cell are tried after
    // its end. A callback left behind would run on a destroyed cell.
    cd->story(cdOf(R"({"tokens": 0})"));
    game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN)
        ->dispatchEvent(rt::make<game::mvc::control::MvcEvent>(u"STORYCD_CHANGE", rt::Value(cd->story())));
}

// ---- voyages ----

class VoyageTest : public storytest::StoryFixture {
protected:
    // Shows story 1 with three forts of one target each, and ends with the ship ready at its
    // current fort. The saved marks are written first, so they are there when the map is filled.
    rt::Ref<Story> map() {
        for (int id : {11, 12, 13})
            game::utils::SharedObjectManager::write(game::common::Common::sharedObjectKey(), game::common::Common::uid(),
                                                    u"storyForts", rt::numberToString(id), rt::Value(true));
        auto s = shown();
        // The UI manager is given the map by hand, as the tests put it up without the manager
        // opening it.
        ui->manager->modules().story = s;
        s->storyID(1);
        // Each fort gets a single target, paired as 11 with 101, 12 with 103 and 13 with 105.
        fortList("[" + fort(11, target(101)) + "," + fort(12, target(103)) + "," + fort(13, target(105)) + "]");
        advance(1000);
        return s;
    }
    void TearDown() override {
        // The manager outlasts the map of one test, so its reference is cleared before the base
        // fixture tears down.
        ui->manager->modules().story = nullptr;
        StoryFixture::TearDown();
    }
    // Sends the click straight to the fort, with no pointer position or hit test involved. The
    // fort must exist on the map.
    static void click(Story& s, const char16_t* fort) {
        s.getFortByName(fort)->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    }
};

TEST_F(VoyageTest, PathsRunForwardsAndBackwardsAndLonelyFortsHaveNone) {
    map();
    auto m = StoryManager::getInstance();
    using V = std::vector<rt::String>;
    // A line is named after the two forts it joins, so the way from fort1 to fort3 is the chain of
    // lines through fort2.
    EXPECT_EQ(m->getPointList(1, u"fort1", u"fort3"), (V{u"fort1_fort2", u"fort2_fort3"}));
    // From order digit 3 to 1: backwards, along the lines whose second name holds the fort.
    EXPECT_EQ(m->getPointList(1, u"fort3", u"fort1"), (V{u"fort2_fort3", u"fort1_fort2"}));
    // An empty list is the answer both for a voyage to the same fort and for a fort that no line
    // reaches.
    EXPECT_TRUE(m->getPointList(1, u"fort1", u"fort1").empty());
    EXPECT_TRUE(m->getPointList(1, u"fort1", u"fort7").empty());
    EXPECT_EQ(StoryManager::orderDigit(u"fort3"), 3u);
    EXPECT_EQ(StoryManager::orderDigit(u"fortX"), 0u);
    // "f3" ends in a digit too but gives 0, so it is not enough for a name to have a digit at its
    // end.
    EXPECT_EQ(StoryManager::orderDigit(u"f3"), 0u);
    // A line with n children (three points and the arrow) caches n - 1 points.
    ASSERT_TRUE(m->getStoryLinePointList(1, u"fort1_fort2"));
    EXPECT_EQ(m->getStoryLinePointList(1, u"fort1_fort2")->size(), 3u);
}

TEST_F(VoyageTest, AVoyageSailsTheLinesInOrderAndEndsAtTheTargetsAnchor) {
    auto s = map();
    auto m = StoryManager::getInstance();
    ASSERT_EQ(s->getCurrentFortName().toUtf8(), "fort1");
    // The ship is fetched once and kept, so the position read at the end belongs to the same
    // object that set out.
    auto ship = m->ship();
    ASSERT_TRUE(ship);
    click(*s, u"fort3");
    // The route: the ship, then fort1_fort2's and fort2_fort3's points by ascending x.
    const auto& r = m->route();
    // One entry for the ship and three points for each of the two lines: 1 + 3 + 3 = 7.
    ASSERT_EQ(r.size(), 7u);
    // Starts at 2 so that the first comparison is between two line points. Entry 0 is the ship,
    // whose x need not fit the order.
    for (std::size_t k = 2; k < r.size(); ++k) EXPECT_LE(r[k - 1].x, r[k].x);
    // A short step shows the ship under way; the long one below is generous enough for the whole
    // voyage to end.
    advance(100);
    EXPECT_TRUE(m->sailing());
    advance(20000);
    EXPECT_FALSE(m->sailing());
    // The last line point is not the goal: the ship must end on the anchor worked out from the
    // fort's own clip.
    auto anchor = StoryManager::anchorOf(*s->getFortByName(u"fort3"));
    EXPECT_NEAR(ship->x(), anchor.x, 0.01);
    EXPECT_NEAR(ship->y(), anchor.y, 0.01);
    ASSERT_FALSE(m->headings().empty());
    // Only the first heading is fixed, since the later ones depend on where the points of the
    // lines lie.
    EXPECT_EQ(m->headings()[0], 0);
    // Back to fort1: a line whose start lies right of its end sails x descending.
    click(*s, u"fort1");
    const auto& back = m->route();
    // Makes sure there are line points to compare; with two entries or fewer the loop below would
    // pass without checking anything.
    ASSERT_GT(back.size(), 2u);
    for (std::size_t k = 2; k < back.size(); ++k) EXPECT_GE(back[k - 1].x, back[k].x);
}

TEST_F(VoyageTest, TheSameFortWaitsThenSailsStraight) {
    auto s = map();
    auto m = StoryManager::getInstance();
    click(*s, u"fort1");
    // There is no line from a fort to itself, so the route holds nothing but the ship.
    EXPECT_EQ(m->route().size(), 1u);
    // Covers both the wait and the straight leg that follows it.
    advance(5000);
    auto anchor = StoryManager::anchorOf(*s->getFortByName(u"fort1"));
    EXPECT_NEAR(m->ship()->x(), anchor.x, 0.01);
    EXPECT_NEAR(m->ship()->y(), anchor.y, 0.01);
}

TEST_F(VoyageTest, ALonelyFortIsReachedStraightAfterTheWait) {
    // The map has two forts and no line clip between them, so no path can be found from fort1 to
    // fort4.
    defineSymbols(R"([{"name": "test.Lonely", "kind": "MovieClip", "bounds": [0, 0, 1280, 800], "children": [
        {"name": "fort1", "type": "test.LonelyFort", "at": [100, 400]},
        {"name": "fort4", "type": "test.LonelyFort", "at": [700, 100]}]},
      {"name": "test.LonelyFort", "kind": "MovieClip", "frames": 2, "labels": {"killed": 2}, "bounds": [0, 0, 60, 40]}])", "lonely");
    // Fort 24 names 21 as the fort before it, so the two belong together in the data although the
    // map draws no line.
    res->json[u"StoryStaticData"] = testsupport::json(R"([{"story_id": 2, "title": "L", "view": "test.Lonely", "name": "2",
        "forts": [{"fort_id": 21, "name": "fort1", "targets": [{"target_id": 201}]},
                  {"fort_id": 24, "name": "fort4", "pre_fort_id": 21, "targets": [{"target_id": 204}]}]}])");
    for (int id : {21, 24})
        game::utils::SharedObjectManager::write(game::common::Common::sharedObjectKey(), game::common::Common::uid(),
                                                u"storyForts", rt::numberToString(id), rt::Value(true));
    auto s = shown();
    ui->manager->modules().story = s;
    s->storyID(2);
    auto story = game::model::StoryModelLocator::getInstance()->story;
    // The list is built with story id 2 to match the map shown here, and set on the model
    // directly.
    story->storyFortsList(story->getFortsList(
        testsupport::json("[" + fort(21, target(201)) + "," + fort(24, target(204)) + "]"), 2));
    advance(1000);
    auto m = StoryManager::getInstance();
    ASSERT_EQ(s->getCurrentFortName().toUtf8(), "fort1");
    // Copies the coordinates before the click, because the ship itself moves on and could not
    // serve as its own starting point.
    const auto start = rt::Point(m->ship()->x(), m->ship()->y());
    click(*s, u"fort4");
    EXPECT_TRUE(m->getPointList(2, u"fort1", u"fort4").empty());
    EXPECT_EQ(m->route().size(), 1u);
    // The middle leg waits in place (its list holds only the ship), then the last leg sails.
    advance(500);
    // Half a second after the click the ship must still be where it was. Leaving at once would
    // also reach the anchor in the end, so only this check shows the wait.
    EXPECT_NEAR(m->ship()->x(), start.x, 0.01);
    advance(30000);
    auto anchor = StoryManager::anchorOf(*s->getFortByName(u"fort4"));
    EXPECT_NEAR(m->ship()->x(), anchor.x, 0.01);
    EXPECT_NEAR(m->ship()->y(), anchor.y, 0.01);
}

TEST_F(VoyageTest, TheLineWalkDemonstrationTakesNineFrames) {
    auto s = map();
    s->shipMoveInStory();
    // The clip is expected as soon as the call returns, before the first pulse.
    ASSERT_TRUE(s->shipMc);
    EXPECT_TRUE(s->isStartMove);
    // Checks both sides of the limit: still moving after the eighth frame, stopped after the
    // ninth. One frame more or less fails one of the two.
    pulses(8);
    EXPECT_TRUE(s->isStartMove);
    pulses(1);
    EXPECT_FALSE(s->isStartMove);
    EXPECT_EQ(s->i, 0);
}

}  // namespace
