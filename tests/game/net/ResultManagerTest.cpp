// The reward and feedback queue: flattening, capture, the drop and church rules and the pacing;
// the placement and the three motions; the follow-up panels, notices and the task banner.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/common/CommonNew.h"
#include "game/common/Version.h"
#include "game/model/MainModelLocator.h"
#include "game/model/RequestPointManager.h"
#include "game/module/church/BlessTab.h"
#include "game/module/gameUI/RoleInfo.h"
#include "game/module/gameUI/result/FlyResultItemPanel.h"
#include "game/module/gameUI/result/ResultItem.h"
#include "game/module/gameUI/result/ResultItemMiracleNotifyTipPanel.h"
#include "game/module/gameUI/result/ResultItemNotifyTipPanel.h"
#include "game/net/ResultManager.h"
#include "game/utils/MyJson.h"
#include "game/utils/SystemManager.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "rt/MovieClip.h"
#include "rt/kit/ObjectPool.h"
#include "rt/tween/TweenMax.h"
#include "support/SingletonChecks.h"
#include "game/net/ResultFixture.h"

using game::net::ResultManager;
using game::module::gameUI::result::ResultItem;
using Lines = std::vector<std::string>;

// Checked while compiling, so a breach stops the build before a test can run.
static_assert(ClosedSingleton<ResultManager>);

namespace {

class ResultManagerTest : public testsupport::ResultFixture {
protected:
    // Fetches the instance on each call, so code after rt::Singletons::reset() does not go on
    // using the old manager.
    static const rt::Ref<ResultManager>& rm() { return ResultManager::getInstance(); }
    // W and H are read when called, so an expectation written after setStageSize follows the new
    // size.
    static double W() { return game::common::CommonNew::gameStageWidth(); }
    static double H() { return game::common::CommonNew::gameStageHeight(); }
    static rt::Value json(const char* text) { return game::utils::MyJson::parse(rt::String::fromUtf8(text)); }
    // The strips on the rim layer now.
    std::vector<rt::Ref<ResultItem>> items() const {
        // Follows the layer's child order, so the last entry is the topmost strip; other children
        // are skipped because the cast gives null.
        std::vector<rt::Ref<ResultItem>> out;
        for (std::int32_t i = 0; i < ui->rimLayer->numChildren(); ++i)
            if (auto item = rt::as<ResultItem>(ui->rimLayer->getChildAt(i))) out.push_back(item);
        return out;
    }
    // Strips are pooled under their class's qualified name, so the count covers this class alone.
    static std::size_t pooledItems() { return rt::kit::ObjectPool::pooled(ResultItem::staticClassInfo().qualifiedName()); }
    // Swaps in a whole new role with just the level set. Call it after a reset and SetUp, as the
    // role hangs on a singleton.
    static void role(std::uint32_t level) {
        auto r = rt::make<game::vo::main::RoleVO>();
        r->level = level;
        game::model::MainModelLocator::getInstance()->main->role(r);
    }
    // Starts one change at the touch point (400, 400) and brings it to the end of its fade-in.
    rt::Ref<ResultItem> started(const rt::Ref<game::vo::common::ResourceResultVO>& c) {
        // The queue must be idle here, or the change would wait and back() would give an older
        // strip. Calls in a row meet this, since the 750 ms below outlast the 525 ms pace.
        rm()->addSingleData(rt::Value(c), u"");
        auto all = items();
        // EXPECT rather than ASSERT, because ASSERT cannot leave a function that returns a value;
        // hence the null result for an empty layer.
        EXPECT_FALSE(all.empty());
        advance(750);
        return all.empty() ? nullptr : all.back();
    }
};

// Timeline: gold at 0 ms, coins at 525, the tip at 1050, idle at 1575. The JSON lists coins first,
// so the order seen comes from the queue's sorting and not from the reply.
TEST_F(ResultManagerTest, AReplyStartsItsEntriesOnePaceApartInOrder) {
    rm()->addResultData(json(R"({"changes": [{"type": "COINS", "amount": 50, "is_add": true, "title": "c"},
                                             {"type": "GOLD", "amount": 100, "is_add": true, "title": "g"}],
                                 "tips": ["well done"]})"),
                        u"role/x");
    ASSERT_EQ(lines().size(), 1u) << "the first starts at once";
    EXPECT_NE(lines()[0].find("\"type\":\"GOLD\""), std::string::npos) << "gold comes first, by its key";
    // Stopping 1 ms short and then stepping 1 ms pins the pace from both sides.
    advance(524);
    EXPECT_EQ(lines().size(), 1u);
    advance(1);
    ASSERT_EQ(lines().size(), 2u) << "0.525 s later";
    EXPECT_NE(lines()[1].find("\"type\":\"COINS\""), std::string::npos);
    advance(525);
    ASSERT_EQ(lines().size(), 3u);
    EXPECT_EQ(lines()[2], "feedback:well done|role/x");
    advance(525);
    EXPECT_FALSE(rm()->isDoing()) << "idle once the last pace has passed";
}

// Table of independent cases. The lambdas capture nothing because the helpers they call are
// static; an ASSERT inside one leaves that lambda, and the loop still checks the lines afterwards.
TEST_F(ResultManagerTest, QueueRules) {
    struct Case {
        const char* name;
        std::function<void()> act;
        Lines shown;  // within the calls and three paces after them
    };
    using game::module::church::BlessTab;
    const std::vector<Case> cases = {
        {"a captured reply shows nothing and the next is shown",
         [] {
             // The flag diverts a single reply into main->unchartedResult and is cleared by doing
             // so, which is why the second reply is shown normally.
             rm()->isCatchResult = true;
             rm()->addResultData(json(R"({"tips": ["captured"]})"), u"uncharted/move");
             EXPECT_FALSE(rm()->isCatchResult) << "one block";
             auto held = game::model::MainModelLocator::getInstance()->main->unchartedResult;
             ASSERT_TRUE(held);
             EXPECT_EQ(held->tips->length(), 1u);
             rm()->addResultData(json(R"({"tips": ["next"]})"), u"a/b");
         },
         {"feedback:next|a/b"}},
        {"a captured block shown later, with the empty action; null shows nothing",
         [] {
             // Null goes first, so the line that follows also shows that it left the queue usable.
             rm()->ShowUnchartedResult(nullptr);
             rm()->ShowUnchartedResult(game::vo::common::ResultVO::getInstanceByObject(json(R"({"tips": ["later"]})")));
         },
         {"feedback:later|"}},
        {"church pickup while skipping: the tips only",
         [] {
             // With the flag set, the BLESSING change under church/pickup_all adds no line, while
             // the tip of the same reply still does.
             BlessTab::isSikpChurchMc() = true;
             rm()->addResultData(json(R"({"changes": [{"type": "BLESSING", "is_add": true, "title": "b"}],
                                          "tips": ["picked"]})"),
                                 u"church/pickup_all");
         },
         {"feedback:picked|church/pickup_all"}},
        {"a dropped skill change lets the next start at once",
         [] {
             // A coin loss under skills/upgrade is not shown, yet the action is still written onto
             // the change before it is dropped.
             auto skill = change(u"COINS", false);
             rm()->addSingleData(rt::Value(skill), u"skills/upgrade");
             EXPECT_EQ(skill->action.toUtf8(), "skills/upgrade");
             rm()->addSingleData(rt::Value(u"after"), u"");
         },
         {"feedback:after|"}},
        {"a change keeps its own action under an empty one",
         [] {
             // The empty action passed in does not overwrite the one already set. Under that
             // action the coin gain adds no line either, so just "next" is expected.
             auto own = change(u"COINS", true);
             own->action = u"items/strengthen_confim";
             rm()->addSingleData(rt::Value(own), u"");
             EXPECT_EQ(own->action.toUtf8(), "items/strengthen_confim");
             rm()->addSingleData(rt::Value(u"next"), u"");
         },
         {"feedback:next|"}},
        {"the report's item changes: chest and fragment only",
         [] {
             // Four candidates go in, and the gold and the tip must be left out; the two that
             // remain keep their order.
             auto block = game::vo::common::ResultVO::getInstanceByObject(json(R"({"changes": [
                 {"type": "GOLD", "is_add": true, "title": "g"}, {"type": "CHEST", "is_add": true, "title": "c", "id": 1},
                 {"type": "FRAGMENT", "is_add": true, "title": "f", "id": 2}], "tips": ["tip"]})"));
             rm()->parseResultAddTip(rt::Value(block));
         },
         {"CHEST", "FRAGMENT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset comes before SetUp, since SetUp writes the stage, HUD and features' surroundings
        // into the fresh instances. Swapped, the case would run without them.
        rt::Singletons::reset();
        SetUp();
        c.act();
        // 1575 ms is room for entries at 0, 525 and 1050 ms, so a surplus entry would show up in
        // the size check. That check is an ASSERT because the loop below indexes by the expected
        // size.
        advance(3 * 525);
        ASSERT_EQ(lines().size(), c.shown.size());
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            // An expectation starting with "feedback:" is a complete line; otherwise it is a
            // change type to be found within the logged JSON.
            if (c.shown[i].rfind("feedback:", 0) == 0) {
                EXPECT_EQ(lines()[i], c.shown[i]);
            } else {
                EXPECT_NE(lines()[i].find("\"type\":\"" + c.shown[i] + "\""), std::string::npos) << lines()[i];
            }
        }
    }
}

TEST_F(ResultManagerTest, EntriesAddedWhileOneStartsWait) {
    rm()->addSingleData(rt::Value(u"one"));
    rm()->addSingleData(rt::Value(u"two"));
    EXPECT_EQ(lines(), Lines{"feedback:one|"});
    // The entry that has started is no longer counted, so just "two" is waiting.
    EXPECT_EQ(rm()->waiting(), 1u);
    advance(525);
    // The inner parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(lines(), (Lines{"feedback:one|", "feedback:two|"}));
    // Lets the pace after "two" run out. Without it "three" would wait instead of starting at
    // once.
    advance(525);
    rm()->addSingleData(rt::Value(u"three"));
    EXPECT_EQ(lines().size(), 3u) << "an idle, empty queue starts at once";
}

TEST_F(ResultManagerTest, BadDataIsQueuedOrSkippedWithoutThrowing) {
    // The payloads are valid JSON of the wrong shape: first values that are not objects, then
    // lists with unknown types, odd amounts and bare values, then strings where lists belong.
    for (const char* result : {R"("text")", "[1, 2]", "null", "17",
                               R"({"changes": [{"type": "NOPE", "is_add": true}, {"amount": "many"}, 5, null,
                                               {"type": "CHEST", "is_add": true}, {"type": "SHIP", "is_add": true, "id": 99}],
                                   "tips": [7, null, {"a": 1}]})",
                               R"({"changes": "x", "tips": "y"})"}) {
        SCOPED_TRACE(result);
        EXPECT_NO_THROW(rm()->addResultData(json(result), u"a/b"));
        // 15.5 s lets a payload's entries start and finish before the next one. There is no reset
        // between payloads, so the final check for leftover strips covers them together.
        EXPECT_NO_THROW(advance(20 * 525 + 5000));
    }
    EXPECT_NO_THROW(rm()->addSingleData(rt::Value(rt::make<rt::DynObject>())));
    EXPECT_NO_THROW(rm()->parseResultAddTip(rt::Value(u"not a block")));
    EXPECT_NO_THROW(advance(5000));
    EXPECT_TRUE(items().empty()) << "every strip went back to the pool";
}

TEST_F(ResultManagerTest, ClampingKeepsItemsOnTheStage) {
    struct Case {
        double v, size, stage;
        // One row feeds both functions, which differ at the far edge: fixX leaves the size plus
        // 10, fixY one and a half sizes plus 10. For size 30 on a stage of 640 that is 600 against
        // 585.
        std::int32_t x, y;  // fixX and fixY of (v, size, stage)
    };
    const Case cases[] = {
        {880, 100, 960, 850, 800},  // overflows the right (bottom) edge: 960 - 100 - 10, 960 - 150 - 10
        {-5, 100, 960, 10, 150},    // left of the stage: 10; above 150: 150
        {100, 30, 640, 100, 150},   // a touch at y 100: 150
        {400, 30, 640, 400, 370},   // lifted by its own height
        {630, 30, 640, 600, 585},   // overflows the bottom: 640 - 45 - 10
        {20, 1200, 960, 0, 0},      // wider (taller) than the stage: 0, no wrap
        {200, 700, 640, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.v) + " " + std::to_string(c.size));
        EXPECT_EQ(ResultManager::fixX(c.v, c.size, c.stage), c.x);
        EXPECT_EQ(ResultManager::fixY(c.v, c.size, c.stage), c.y);
    }
    // Placed at a touch point, clamped; without one, centred.
    game::model::RequestPointManager::getInstance()->setPointByAction(u"a/b");
    // The point was recorded under a/b while this line carries another action, so no point is
    // found for it. A strip 200 wide would land at x 380.
    rm()->addSingleData(rt::Value(u"centred"), u"none/such");
    // at() throws on an empty list, so a missing strip fails the test instead of reading past the
    // end.
    auto item = items().at(0);
    EXPECT_NEAR(item->x(), (960 - item->width()) / 2, 1);
}

TEST_F(ResultManagerTest, TextLinesAndLossesRiseAndFadeBackIntoThePool) {
    for (bool loss : {false, true}) {
        SCOPED_TRACE(loss ? "a gold loss" : "a text line");
        rt::Singletons::reset();
        SetUp();
        if (loss) {
            rm()->addSingleData(rt::Value(change(u"GOLD", false)));
        } else {
            rm()->addSingleData(rt::Value(u"1@@done"));
        }
        // The reference keeps the strip readable after it has left the layer.
        auto item = items().at(0);
        advance(750);  // faded in
        const double y0 = item->y();
        // 1499 ms and then 1 ms: the strip must still be on the layer just before 1.5 s and off it
        // at 1.5 s.
        advance(1499);
        EXPECT_NEAR(item->y(), y0 - 150, 1) << "risen 150";
        EXPECT_TRUE(item->parent());
        advance(1);
        EXPECT_FALSE(item->parent()) << "gone 1.5 s after its fade-in";
        // Exactly one, because the reset at the top of the loop also starts the pool count afresh.
        EXPECT_EQ(pooledItems(), 1u);
        // Strips are reused, so a tween left running would go on changing the next user. The text
        // layer is a tween target of its own and needs its own check.
        EXPECT_TRUE(rt::tween::TweenMax::getTweensOf(item).empty());
        EXPECT_TRUE(rt::tween::TweenMax::getTweensOf(item->_textLayer).empty()) << "nothing of it reaches the next strip";
    }
}

TEST_F(ResultManagerTest, AGoldGainRisesThenFliesToTheGoldIcon) {
    auto item = started(change(u"GOLD", true));
    const double y0 = item->y();
    // Taken from the HUD's role panel, so the expectation follows the real icon position instead
    // of a fixed number.
    auto target = hud->roleInfo->getGoldIconPoint();
    // Its text fades from 1 s to 3.25 s after the fade-in (or until the flight ends).
    const auto textFade = rt::tween::TweenMax::getTweensOf(item->_textLayer);
    ASSERT_EQ(textFade.size(), 1u);
    EXPECT_EQ(textFade[0]->delay(), 1);
    EXPECT_EQ(textFade[0]->duration(), 2.25);
    // 975 ms is just inside the 1 s delay; the next 525 ms complete the 1.5 s rise, by when the
    // fade has run for half a second.
    advance(975);
    EXPECT_EQ(item->_textLayer->alpha(), 1) << "its text lingers for 1 s";
    advance(525);
    EXPECT_NEAR(item->y(), y0 - 150, 1) << "risen for 1.5 s";
    EXPECT_LT(item->_textLayer->alpha(), 1) << "fading from 1 s on";
    // The flight: along the curve to the icon, over distance / 400 s.
    const rt::Point c(item->x() > target->x ? W() / 4 : 3 * W() / 4, 50);
    // The time depends on the distance from the curve's point c to the icon, not from the strip.
    // Dividing by 600 and multiplying by 1.5 is the same as dividing by 400: a distance of 400
    // gives 1000 ms.
    const double flight = rt::Point::distance(c, *target) / 600 * 1.5 * 1000;
    ASSERT_GT(flight, 0);
    advance(flight - 60);  // a frame short of its end
    EXPECT_TRUE(item->parent());
    // point1 holds the destination of the flight, here the gold icon.
    EXPECT_EQ(rm()->point1().x, target->x);
    EXPECT_EQ(rm()->point1().y, target->y);
    // 120 ms from 60 short of the end leads 60 past it, a margin for frame steps. The strip keeps
    // its last position after leaving the layer, so the arrival can still be read.
    advance(120);
    EXPECT_FALSE(item->parent()) << "back in the pool after its flight";
    EXPECT_NEAR(item->x(), target->x, 1);
    EXPECT_NEAR(item->y(), target->y, 1);
}

TEST_F(ResultManagerTest, TargetsOfTheOtherKinds) {
    // Activity floats away while the assistant is hidden, flies to the corner while shown.
    auto floating = started(change(u"ACTIVITY", true));
    advance(1499);
    // Checked as an absolute height of 100, unlike the rise of 150 measured from the strip's start
    // elsewhere.
    EXPECT_NEAR(floating->y(), 100, 1);
    advance(1);
    EXPECT_FALSE(floating->parent());

    // From here on feature 56 is shown, which turns the same change from floating into flying. The
    // order of the blocks matters, as point1 carries over from one to the next.
    showFeatures({56});
    started(change(u"ACTIVITY", true));
    EXPECT_EQ(rm()->point1().x, W() - 47);
    EXPECT_EQ(rm()->point1().y, H() - 120);
    // A kind without a target of its own flies to the previous one.
    started(change(u"SCORE", true));
    // The score leaves point1 as the activity before it set it, so this holds only after that
    // activity.
    EXPECT_EQ(rm()->point1().x, W() - 47);
    // A ship without a main city to read: no stale point, it rises and fades.
    auto ship = started(change(u"SHIP", true, 4));
    const double y0 = ship->y();
    advance(1500);
    EXPECT_NEAR(ship->y(), y0 - 150, 1);
    EXPECT_FALSE(ship->parent());

    // A map sets the discovery refresh, again at every resize while it was the last item.
    auto& refresh = game::model::MainModelLocator::getInstance()->needDiscoverRefurbish;
    started(change(u"MAP", true, 1));
    EXPECT_TRUE(refresh);
    // refresh is a reference to the model's own flag. Clearing it here means that the next true
    // can come from the resize alone.
    refresh = false;
    setStageSize(1000, 600);
    EXPECT_TRUE(refresh);
    // W() now gives the resized width, so this shows that the target was worked out again and not
    // kept.
    EXPECT_EQ(rm()->point1().x, W() - 87);
    EXPECT_EQ(rm()->point1().y, 124);
}

TEST_F(ResultManagerTest, ChestAndEquipmentPanels) {
    // A chest: its panel in the lower right, revealed 0.75 + 2.175 s after the start over 1.5 s.
    rm()->addSingleData(rt::Value(change(u"CHEST", true, 1001)));
    auto panel = rm()->flyResultItemPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->parent(), ui->topLayer);
    EXPECT_EQ(panel->x(), W() - 340);
    EXPECT_EQ(panel->y(), H() - 150);
    // The panel exists and is placed as soon as the chest starts, but stays hidden until its
    // reveal.
    EXPECT_FALSE(panel->visible());
    advance(750 + 2175);
    EXPECT_EQ(panel->alpha(), 0);
    // Half way through the 1.5 s reveal. The wide bounds check that it is gradual without fixing
    // the easing; the 800 ms after it end 50 ms past the reveal.
    advance(750);
    EXPECT_GT(panel->alpha(), 0.3);
    EXPECT_LT(panel->alpha(), 0.9);
    advance(800);
    EXPECT_EQ(panel->alpha(), 1);
    setStageSize(1000, 700);
    EXPECT_EQ(panel->x(), W() - 340) << "re-placed on a resize";

    struct Case {
        std::uint32_t level;
        bool revealed;
    };
    // Levels 11 and 12 sit on either side of the limit from which an equipment panel is revealed.
    for (const Case& c : {Case{11, false}, Case{12, true}}) {
        SCOPED_TRACE(c.level);
        rt::Singletons::reset();
        SetUp();
        role(c.level);
        rm()->addSingleData(rt::Value(change(u"EQUIPMENT", true, 7)));
        // Well past the 4425 ms at which the chest's reveal above was complete, so a hidden panel
        // is not merely late.
        advance(6000);
        EXPECT_EQ(rm()->flyResultItemPanel()->visible(), c.revealed);
    }

    // Two pieces in one reply: both reveals address the second panel.
    rt::Singletons::reset();
    SetUp();
    role(20);
    rm()->addResultData(json(R"({"changes": [{"type": "EQUIPMENT", "is_add": true, "id": 1},
                                             {"type": "EQUIPMENT", "is_add": true, "id": 2}]})"));
    // The accessor gives the latest panel, so the first must be taken before the second piece
    // starts 525 ms later.
    auto first = rm()->flyResultItemPanel();
    advance(525);
    auto second = rm()->flyResultItemPanel();
    ASSERT_NE(first.get(), second.get());
    advance(8000);
    EXPECT_FALSE(first->visible());
    EXPECT_TRUE(second->visible());
}

TEST_F(ResultManagerTest, FragmentNoticeOnlyForTheFragmentBeingCollected) {
    showFeatures({55});
    // The id being collected is 8 and the fragment's is 9; this mismatch is what the test is
    // about.
    game::utils::SystemManager::getInstance()->integrate_id = u"8";
    started(change(u"FRAGMENT", true, 9));
    // With the 750 ms inside started(), this reaches 2925 ms after the start, the moment at which
    // a chest's panel begins its reveal.
    advance(2175);
    EXPECT_TRUE(rm()->fragment().as<game::vo::common::ResourceResultVO>()) << "kept for a later check";
    EXPECT_FALSE(game::module::gameUI::result::ResultItemNotifyTipPanel::getInstance()->isShow());
    // A fragment that does not match leaves the collected id as it was.
    EXPECT_EQ(game::utils::SystemManager::getInstance()->integrate_id.toUtf8(), "8");
}

TEST_F(ResultManagerTest, MiracleIsHeldForTheSceneSwitch) {
    auto found = change(u"MIRACLE", true, 3);
    rm()->addSingleData(rt::Value(found));
    // The clock is not advanced, so the hand-over happens within addSingleData. Comparing pointers
    // shows that the panel holds the very same change, not a copy.
    EXPECT_EQ(game::module::gameUI::result::ResultItemMiracleNotifyTipPanel::getInstance()->getValue().as<rt::Object>().get(),
              found.get());
    EXPECT_TRUE(game::common::Common::isExitUnchartedShowMiracle());
}

TEST_F(ResultManagerTest, TheTaskBanner) {
    rm()->taskComplete();
    auto banner = rm()->taskCompleteView();
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->parent(), ui->view3Layer);
    EXPECT_EQ(banner->x(), W() / 2 + 30);
    EXPECT_EQ(banner->y(), H() / 2 + 45);
    EXPECT_FALSE(banner->mouseEnabled());
    advance(1500);
    EXPECT_GT(banner->currentFrame(), 1);
    // Called while the banner is still playing: the running instance is rewound instead of a
    // second one being stacked on it.
    rm()->taskComplete();
    EXPECT_EQ(rm()->taskCompleteView().get(), banner.get()) << "the same banner";
    EXPECT_EQ(banner->currentFrame(), 1) << "played again from frame 1";
    setStageSize(1000, 700);
    EXPECT_EQ(banner->x(), W() / 2 + 30);
    EXPECT_EQ(banner->y(), H() / 2 + 45) << "a resize keeps it in the middle";
    advance(3000);
    EXPECT_FALSE(banner->parent()) << "its last frame takes it off";

    rt::Singletons::reset();
    SetUp();
    auto init = rt::make<rt::DynObject>();
    init->set(u"fid", rt::Value(u"r9"));
    // The start data must carry fid before taskComplete is called, as that call decides whether a
    // banner is made. The reset above matters too, or the earlier banner would still be there to
    // find.
    game::common::Version::initData() = init;
    rm()->taskComplete();
    EXPECT_FALSE(rm()->taskCompleteView()) << "a shared report's start shows no banner";
}

}  // namespace
