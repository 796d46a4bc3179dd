// The popular-goods activity: the HUD widget (title, quantity and time lines, its count on the
// shared timer and the "popularCDUpdate" it publishes, the progress notices' queue, the end by a
// step to 0) and the column's icon (its quantity colour, the count it hears, the end at 0), and
// the click on either: the exchange in the activity's harbour, else the way there.
#include <gtest/gtest.h>

#include "ActivityFixture.h"
#include "game/common/StaticData.h"
#include "game/module/gameUI/worldActivity/activity/WorldActivity.h"
#include "game/module/gameUI/worldActivity/popular/Popular.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::module::gameUI::worldActivity::activity::ActivityIcon;
using game::module::gameUI::worldActivity::activity::WorldActivity;
using game::module::gameUI::worldActivity::popular::Popular;

// Puts one Popular widget on the stage before each test and drives it through the main model:
// popular() makes a game current, and the tests then read the widget's lines, its timer key and
// the recorded HUD calls without calling the widget first. The icon tests make their own icon and
// feed it counts through publish(), which sends the same event the widget sends.
class PopularActivityTest : public testsupport::ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        for (const char* id : {"2800002", "200879", "2501008", "2501018", "2501035", "2800003"})
            setText(id, std::string("[") + id + "]");
        // Has to follow the loop, which has just set this id to "[2800002]". The title needs both
        // slots, the harbour's name in {0} and the commodity's in {1}.
        setText("2800002", "{0} buys {1}");
        auto res = testsupport::JsonResource::install();
        // The "<bon>" in the first title shows whether a name is escaped before it goes into html
        // text: the title test expects "Lis&lt;bon&gt;". No harbour 9 is listed, and the tests use
        // that number for an unknown harbour.
        res->json[u"HarborsStaticData"] =
            testsupport::json(R"([{"harbor_id": 1, "title": "Lis<bon>", "region_id": 1}, {"harbor_id": 2, "title": "Havana", "region_id": 1}])");
        res->json[u"CommoditiesStaticData"] = testsupport::json(R"([{"id": 1, "title": "Tea"}])");
        // The tables above must be installed by now, since the names the widget writes are looked
        // up in them.
        game::common::StaticData::getInstance()->initStaticData();
        advance(10);
        widget = Popular::create();
        stage()->addChild(widget);
        // Drops the calls recorded while the widget was made and added, so a test counts from
        // zero.
        hud->calls.clear();
    }
    void TearDown() override {
        // gtest destroys the fixture's members after TearDown, so without this the fixture would
        // still hold the widget while the base class takes its surroundings down.
        widget = nullptr;
        ActivityFixture::TearDown();
    }
    // The popular game: harbour 1, commodity 1, stored under its id in the world-game list.
    rt::Ref<game::vo::main::WorldGameVO> popular(double ms, std::int32_t left = 5000, std::uint32_t capacity = 8000,
                                                  std::uint32_t harbour = 1) {
        // ms is the time left in milliseconds, and a negative one gives a game already over. The
        // defaults leave 5000 of 8000 goods.
        auto g = game(u"GAME_CATEGORY_POPULAR", ms, left);
        g->capacity = capacity;
        g->harbor_id = harbour;
        g->target_id = 1;
        auto list = rt::make<game::utils::HashMap>();
        list->add(rt::Value(g));
        // The list goes in before the current game, so whatever reacts to the second assignment
        // already finds the game stored.
        main()->worldGameHashMap(list);
        main()->currentWorldGameSimpleVO(g);
        // The caller gets the object the model holds, so a test can watch left and left_seconds
        // change in place.
        return g;
    }
    // Gives the icon a time left without moving the clock, which lets a test send exact values
    // such as 599999 or 0.
    void publish(double ms) {
        auto e = rt::make<game::mvc::control::MvcEvent>(Popular::CD_UPDATE, rt::Value(ms));
        game::mvc::control::MvcEventDispatcher::dispatchEvent(game::common::Constants::MAIN, e);
    }
    void playerIn(std::uint32_t harbour) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = harbour;
        main()->harbor(h);
    }

    rt::Ref<Popular> widget;
};

TEST_F(PopularActivityTest, AGameWithNothingLeftOrOverWritesItsLinesAndHides) {
    struct Case {
        const char* name;
        double ms;
        std::int32_t left;
    };
    // Each row breaks one condition: the first has an hour left but no goods, the second has 10
    // goods but ended a second ago. Both must still write their lines before hiding, as the texts
    // are checked on the hidden widget.
    for (const auto& c : {Case{"nothing left", 3600000, 0}, Case{"its end in the past", -1000, 10}}) {
        SCOPED_TRACE(c.name);
        popular(c.ms, c.left);
        EXPECT_EQ(html(widget->titleText).find("Lis&lt;bon&gt; buys Tea") != std::string::npos, true) << html(widget->titleText);
        EXPECT_EQ(html(widget->leftText), "[200879]" + std::to_string(c.left) + " / 8000");
        // An exact match: the label stands alone, with no time behind it.
        EXPECT_EQ(html(widget->timeText), "[2501008]");
        EXPECT_FALSE(timerHeld(Popular::KEY));
        EXPECT_FALSE(widget->isShow());
    }
    // A harbour or commodity the tables do not know: its name is left empty.
    popular(3600000, 10, 8000, 9);
    EXPECT_NE(html(widget->titleText).find(" buys Tea"), std::string::npos);
    // With 10 goods and an hour left the game runs, so the missing name does not keep the count
    // from starting.
    EXPECT_TRUE(timerHeld(Popular::KEY));
}

TEST_F(PopularActivityTest, TheCountPublishesTheTimeLeftAndEndsTheActivity) {
    // Declared before the connections, so it is destroyed after them and the listener's reference
    // to it stays valid.
    std::vector<double> heard;
    rt::Connections listener;
    listener.add(*game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN), Popular::CD_UPDATE,
                 [&](rt::Event& e) { heard.push_back(rt::toNumber(dynamic_cast<game::mvc::control::MvcEvent&>(e).data)); });
    // Deliberately not a whole number of seconds: one second later 1500 is left, and after three
    // seconds the time is 500 past the end. That is why the last value heard is checked as at most
    // 0 and not as exactly 0.
    auto g = popular(2500);
    EXPECT_TRUE(widget->isShow());
    EXPECT_EQ(widget->leftTime(), 2500);
    advance(1000);
    EXPECT_EQ(heard.back(), 1500);
    EXPECT_NE(html(widget->timeText).find("[2501008]"), std::string::npos);
    advance(2000);
    EXPECT_LE(heard.back(), 0);
    EXPECT_EQ(g->left_seconds, 0u) << "over";
    EXPECT_FALSE(timerHeld(Popular::KEY));
    EXPECT_EQ(html(widget->timeText), "");
    // A game of another kind stops the count.
    popular(3600000);
    EXPECT_TRUE(timerHeld(Popular::KEY));
    // The new current game has an hour left too, so it is its category that stops the count.
    main()->currentWorldGameSimpleVO(game(u"GAME_CATEGORY_BOSS", 3600000));
    EXPECT_FALSE(timerHeld(Popular::KEY));
}

TEST_F(PopularActivityTest, ProgressNoticesLowerTheQuantityStepByStep) {
    auto g = popular(3600000);
    // A notice holds the quantity it starts from and then the steps to take off, parted by bars:
    // 5000 less 100 gives 4900, and the next notice takes 4900 less 200 to 4700.
    widget->addLeftText(u"5000|100");
    EXPECT_EQ(html(widget->leftText), "[200879]4900 / 8000");
    widget->addLeftText(u"4900|200");
    EXPECT_EQ(html(widget->leftText), "[200879]4700 / 8000");
    EXPECT_EQ(g->left, 4700);
    // The steps lead to 4900 and then 4700. The first lies above the 4700 now shown and must not
    // raise it again; the second changes nothing.
    widget->addLeftText(u"5000|100|200");
    EXPECT_EQ(g->left, 4700) << "steps above the current quantity are dropped";
    // 6000 less 100 is 5900, also above the current 4700, so the quantity stays and nothing is
    // left waiting.
    widget->addLeftText(u"6000|100");
    EXPECT_EQ(g->left, 4700);
    EXPECT_EQ(widget->queued(), 0u);
    widget->addLeftText(u"");
    widget->addLeftText(u"abc");
    EXPECT_EQ(g->left, 4700) << "a start alone queues nothing";
    EXPECT_EQ(html(widget->leftText), "[200879]4700 / 8000");

    // A step to 0 ends the activity: the stored game gets 0 and becomes current; the rest goes.
    hud->calls.clear();
    // 4700 less 4700 is 0, which ends the activity. The last step would lead to -1, and the empty
    // queue below shows that it was thrown away.
    widget->addLeftText(u"4700|4700|1");
    const auto stored = main()->currentWorldGameSimpleVO();
    // Compares addresses: the current game is the very object made above, changed in place and not
    // replaced by a copy.
    EXPECT_EQ(stored.get(), g.get());
    EXPECT_EQ(g->left, 0);
    EXPECT_EQ(g->left_seconds, 0u);
    EXPECT_FALSE(widget->isShow());
    EXPECT_EQ(hudCount("showGiftBtn"), 1);
    EXPECT_EQ(widget->queued(), 0u);
    EXPECT_FALSE(timerHeld(Popular::KEY));
}

TEST_F(PopularActivityTest, ANoticeWithAFieldThatIsNoNumberIsIgnored) {
    auto g = popular(3600000);
    // 5000 less 300 gives the 4700 that the notices below start from, so they would count if their
    // fields were accepted.
    widget->addLeftText(u"5000|300");
    ASSERT_EQ(g->left, 4700);
    const std::uint32_t seconds = g->left_seconds;
    // Bad fields in either place, empty ones included. If the empty field in "4700||4700" were
    // passed over or read as 0, the last step would reach 0 and end the activity; if "100 coins"
    // were read up to its first letter, the quantity would fall to 4600.
    for (const char16_t* notice : {u"abc|def", u"x|100", u"|", u"4700||4700", u"4700|100 coins", u"4700|y"}) {
        SCOPED_TRACE(rt::String(notice).toUtf8());
        // Cleared per notice, so that the showGiftBtn count below belongs to this one alone.
        hud->calls.clear();
        widget->addLeftText(notice);
        EXPECT_EQ(g->left, 4700);
        EXPECT_EQ(g->left_seconds, seconds) << "the activity goes on";
        EXPECT_TRUE(widget->isShow());
        EXPECT_EQ(html(widget->leftText), "[200879]4700 / 8000");
        EXPECT_EQ(widget->queued(), 0u);
        EXPECT_TRUE(timerHeld(Popular::KEY));
        EXPECT_EQ(hudCount("showGiftBtn"), 0);
    }
    // A well-formed notice still counts.
    widget->addLeftText(u"4700|200");
    EXPECT_EQ(html(widget->leftText), "[200879]4500 / 8000");
}

TEST_F(PopularActivityTest, TheIconShowsTheQuantityAndTheCountItHears) {
    auto icon = ActivityIcon::make<WorldActivity>();
    popular(3600000, 10, 100);
    icon->show();
    ASSERT_TRUE(icon->visible());
    // Both values sit on their limits: 10 of 100 is a tenth of the capacity and 600000 ms is ten
    // minutes. Both lines are still green.
    publish(600000);
    EXPECT_NE(html(icon->titleText).find("<font color='#5ce44e'>[2800003]10</font>"), std::string::npos) << html(icon->titleText);
    // The first and the last place of the colour differ, so it occurs at least twice: for the
    // quantity and for the time.
    EXPECT_NE(html(icon->titleText).rfind("5ce44e"), html(icon->titleText).find("5ce44e"));
    popular(3600000, 9, 100);
    // One step below both limits, 9 of 100 and a millisecond under ten minutes. The check that
    // follows looks at the quantity's colour.
    publish(599999);
    EXPECT_NE(html(icon->titleText).find("ff1e00'>[2800003]9"), std::string::npos) << html(icon->titleText);
    // A capacity of 0: no share, drawn red.
    popular(3600000, 9, 0);
    publish(1000);
    EXPECT_NE(html(icon->titleText).find("ff1e00'>[2800003]9"), std::string::npos);
    // Time run out between ticks: a negative update is drawn red, only 0 ends.
    publish(-500);
    EXPECT_TRUE(icon->visible());
    EXPECT_EQ(icon->timeLeftHeard(), -500);
    hud->calls.clear();
    // Exactly 0 is the end signal: the icon hides, asks the HUD once to close the activity and
    // clears the current game.
    publish(0);
    EXPECT_FALSE(icon->visible());
    EXPECT_EQ(hudCount("hideWorldActivity"), 1) << "closed";
    EXPECT_FALSE(main()->currentWorldGameSimpleVO());
    // Hidden, it hears no more.
    publish(5000);
    // A listener still attached would have left 5000 here.
    EXPECT_EQ(icon->timeLeftHeard(), 0);
}

TEST_F(PopularActivityTest, AClickOpensTheExchangeThereOrTheWayThere) {
    auto icon = ActivityIcon::make<WorldActivity>();
    popular(3600000, 10, 100);
    icon->show();
    advance(400);  // the widget's title link comes with its first completed show
    testsupport::FeedbackLog feedback;
    struct Case {
        const char* name;
        std::uint32_t playerHarbour;
        const char* call;
    };
    // In harbour 1, where the activity is, a click opens the exchange; from harbour 2 it opens the
    // way to harbour 1. The call column holds the beginning of the expected opener call.
    for (const auto& c : {Case{"in the harbour", 1, "showExchange:exchangeTab"}, Case{"elsewhere", 2, "showNavigate:1"}}) {
        SCOPED_TRACE(c.name);
        playerIn(c.playerHarbour);
        // The icon and the widget's title must lead to the same place, so each harbour is tried
        // with both.
        for (bool onIcon : {true, false}) {
            testsupport::openerCalls().clear();
            if (onIcon) {
                publish(5000);
                fire(icon->activity, rt::MouseEvent::CLICK);
            } else {
                widget->titleText->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
            }
            // An assertion that stops the test, because the next line reads the first entry.
            ASSERT_EQ(testsupport::openerCalls().size(), 1u);
            // rfind with position 0 is a starts-with test, so further arguments after the expected
            // beginning do not matter.
            EXPECT_EQ(testsupport::openerCalls()[0].rfind(c.call, 0), 0u) << testsupport::openerCalls()[0];
        }
    }
    // An unknown harbour opens nothing; an activity over gives the tip.
    popular(3600000, 10, 100, 9);
    testsupport::openerCalls().clear();
    widget->titleText->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_TRUE(testsupport::openerCalls().empty());
    // With no current game the same click counts as one on an activity that is over.
    main()->currentWorldGameSimpleVO(nullptr);
    widget->titleText->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    advance(100);
    EXPECT_TRUE(testsupport::openerCalls().empty());
    // Guards the back() below, which is undefined on an empty list.
    ASSERT_FALSE(feedback.lines.empty());
    EXPECT_NE(feedback.lines.back().find("[2501018]"), std::string::npos) << feedback.lines.back();
}

}  // namespace
