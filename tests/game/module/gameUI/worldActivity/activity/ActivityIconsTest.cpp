// The column's other timed icons on the manual clock: the carrier's share and its click, the
// story event's tip, click and deadline count, the contest's step table, the shop and
// consume-reward icons' level gate, pictures and counts, the tryout's click handler, and the
// one time-left rule across icons.
#include <gtest/gtest.h>

#include <string>

#include "ActivityFixture.h"
#include "game/module/WindowSkins.h"
#include "game/common/StaticData.h"
#include "game/events/kuafu/KuafuBillboardEvent.h"
#include "game/events/kuafu/KuafuResultEvent.h"
#include "game/events/kuafu/KuafuSignUpInfoEvent.h"
#include "game/events/story/GetStoryEvent.h"
#include "game/module/exchange/ShopPanel.h"
#include "game/module/gameUI/worldActivity/activity/KuafuActivity.h"
#include "game/module/gameUI/worldActivity/carrier/CarrierActivity.h"
#include "game/module/gameUI/worldActivity/consumeReward/ConsumeRewardActivity.h"
#include "game/module/gameUI/worldActivity/interservice/KuafuPlayoffsPanel.h"
#include "game/module/gameUI/worldActivity/operate/ArenaActivity.h"
#include "game/module/gameUI/worldActivity/shop/ShopActivity.h"
#include "game/module/gameUI/worldActivity/story/StoryActivity.h"
#include "game/module/gameUI/worldActivity/tryout/TryoutPartner.h"
#include "game/module/task/TaskGuideManager.h"
#include "game/components/GameLoader.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/task/DictGuideConfigVO.h"
#include "game/vo/task/DictKeySimpleVO.h"
#include "rt/Connections.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::module::gameUI::worldActivity::activity::ActivityIcon;
using game::module::gameUI::worldActivity::activity::KuafuActivity;
using game::module::gameUI::worldActivity::carrier::CarrierActivity;
using game::module::gameUI::worldActivity::consumeReward::ConsumeRewardActivity;
using game::module::gameUI::worldActivity::shop::ShopActivity;
using game::module::gameUI::worldActivity::story::StoryActivity;
using game::module::gameUI::worldActivity::tryout::TryoutPartner;

// Each test puts a game record on the main model, moves the manual clock where time matters, and
// reads the icon's texts and visibility back. A touch is judged by openerCalls() for panels and
// the assistant, by sent for the contest and story events, or by a new feedback line, so a test
// clears the one it is about to judge.
class ActivityIconsTest : public testsupport::ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        // Each text is its own id in brackets, so an assertion can tell which id was used without
        // real wording.
        for (const char* id : {"2800003", "2501018", "3200002", "3200003", "3200004", "3400030", "3400037", "30001591"})
            setText(id, std::string("[") + id + "]");
        // Parts are picked by contest level: levels 1, 2, 3, 5, 7, 9 and 11 take these seven in
        // order, and 4, 6, 8 and 10 take the four of 3400036. Reordering the parts breaks the
        // names expected in TheContestActsByItsStep.
        setText("3400028", "SignUp|Playoffs|Prep16|Prep8|Prep4|PrepF|Board");
        setText("3400036", "M16|M8|M4|MF");
        res = testsupport::JsonResource::install();
        res->json[u"HarborsStaticData"] = testsupport::json(R"([{"harbor_id": 2, "title": "Havana", "region_id": 1}])");
        channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        for (const char16_t* type : {game::events::kuafu::KuafuSignUpInfoEvent::EVENT_ID,
                                     game::events::kuafu::KuafuBillboardEvent::EVENT_ID,
                                     game::events::kuafu::KuafuResultEvent::EVENT_ID, game::events::story::GetStoryEvent::EVENT_ID})
            listeners.add(*channel, type, [this](rt::Event& e) { sent.push_back(e.type().toUtf8()); });
    }
    void TearDown() override {
        // The handlers capture this and write to sent, so they are disconnected before the base
        // fixture is taken down.
        listeners.clear();
        ActivityFixture::TearDown();
    }
    void playerIn(std::uint32_t harbour) {
        auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
        h->harbor_id = harbour;
        main()->harbor(h);
    }

    rt::Ref<testsupport::JsonResource> res;
    rt::Ref<rt::EventDispatcher> channel;
    rt::Connections listeners;
    std::vector<std::string> sent;
};

TEST_F(ActivityIconsTest, TheCarrierShowsTheShareLeftAndLeadsToItsHarbour) {
    struct Share {
        std::int32_t left;
        std::uint32_t capacity;
        const char* text;
        const char* colour;
    };
    auto icon = ActivityIcon::make<CarrierActivity>();
    // The share is left over capacity in percent: 15 of 100 gives 15, and 1 of 3 gives 33.3 with
    // one decimal. A capacity of 0 gives 0 instead of a division. The colour turns from red to
    // green somewhere between 9 and 15 percent; these rows do not fix the exact border.
    for (const auto& c : {Share{15, 100, "15", "5ce44e"}, Share{9, 100, "9", "ff1e00"}, Share{1, 3, "33.3", "5ce44e"},
                          Share{5, 0, "0", "ff1e00"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CarrierActivity::share(c.left, c.capacity).toUtf8(), c.text);
        auto g = game(u"GAME_CATEGORY_CARRIER", 3600000, c.left);
        g->capacity = c.capacity;
        g->harbor_id = 2;
        main()->carrierWorldGameSimpleVO(g);
        advance(1000);
        EXPECT_NE(html(icon->titleText).find(std::string("<font color='#") + c.colour + "'>[2800003]" + c.text + "%</font>"),
                  std::string::npos)
            << html(icon->titleText);
    }
    EXPECT_TRUE(icon->visible());
    struct Click {
        const char* name;
        std::uint32_t harbour;
        const char* then;
    };
    // The carrier's game still has harbor_id 2 from the last share row. A player in 2 gets the
    // exchange, a player in 1 is sent to 2.
    for (const auto& c : {Click{"in the harbour", 2, "showExchange:exchangeTab"}, Click{"elsewhere", 1, "showNavigate:2"}}) {
        SCOPED_TRACE(c.name);
        playerIn(c.harbour);
        testsupport::openerCalls().clear();
        fire(icon->activity, rt::MouseEvent::CLICK);
        ASSERT_EQ(testsupport::openerCalls().size(), 2u);
        EXPECT_EQ(testsupport::openerCalls()[0], "showAssistent:activityWeekTab|GAME_CATEGORY_CARRIER");
        EXPECT_EQ(testsupport::openerCalls()[1].rfind(c.then, 0), 0u) << testsupport::openerCalls()[1];
    }
    // Left 0 on a refresh: hidden, the column laid out.
    hud->calls.clear();
    // Only a field of the current record changes, which assigns nothing to the model, so show() is
    // called by hand.
    main()->carrierWorldGameSimpleVO()->left = 0;
    icon->show();
    EXPECT_FALSE(icon->visible());
    EXPECT_EQ(hudCount("onReview:null"), 1);
    // After the end: the assistant and the tip only.
    main()->carrierWorldGameSimpleVO(game(u"GAME_CATEGORY_CARRIER", 500));
    // One second passes the 500 ms end, and the model's property becomes null. The contest
    // differs: its record stays after the end.
    advance(1000);
    EXPECT_FALSE(main()->carrierWorldGameSimpleVO()) << "closed";
    testsupport::FeedbackLog feedback;
    testsupport::openerCalls().clear();
    fire(icon->activity, rt::MouseEvent::CLICK);
    advance(100);
    EXPECT_EQ(testsupport::openerCalls(), std::vector<std::string>{"showAssistent:activityWeekTab|GAME_CATEGORY_CARRIER"});
    ASSERT_FALSE(feedback.lines.empty());
    EXPECT_NE(feedback.lines.back().find("[2501018]"), std::string::npos);
}

// The fort id in target_id is looked up in the static story tables to find its story. The tip, the
// guide link and the event all rest on that lookup, so the test runs it with the tables absent,
// with them present, and with a fort of story 0.
TEST_F(ActivityIconsTest, TheStoryEventNamesItsFortAndLeadsThere) {
    auto icon = ActivityIcon::make<StoryActivity>();
    // No static story tables yet: no tip, and a click does nothing.
    auto g = game(u"GAME_CATEGORY_STORY", 3600000);
    g->target_id = 70;
    main()->storyActivityWorldGameSimpleVO(g);
    EXPECT_TRUE(game::utils::ToolTipUtil::getInstance(icon->activity)->toolTip().isEmpty());
    fire(icon->activity, rt::MouseEvent::CLICK);
    EXPECT_TRUE(sent.empty());

    // Fort 70 belongs to story 7. Fort 71 sits under story_id 0, which counts as no story in the
    // last part of the test.
    res->json[u"StoryStaticData"] = testsupport::json(
        R"([{"story_id": 7, "title": "Bay", "forts": [{"fort_id": 70, "story_id": 7, "title": "Cove", "targets": []}]},
            {"story_id": 0, "title": "None", "forts": [{"fort_id": 71, "story_id": 0, "title": "Rock", "targets": []}]}])");
    game::common::StaticData::getInstance()->initStaticData();
    advance(10);
    // The record and the icon are the ones from before the tables were loaded, so the click has to
    // look the fort up when it happens and not keep the earlier miss.
    fire(icon->activity, rt::MouseEvent::CLICK);
    EXPECT_EQ(sent, std::vector<std::string>{"getStoryEvent"}) << "works once the tables are there";
    const auto link = game::module::task::TaskGuideManager::getInstance()->currentDictKeySimpleVO();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->dictGuideConfigVO->fortId, u"70");
    EXPECT_EQ(link->dictGuideConfigVO->storyId, u"7");

    main()->storyActivityWorldGameSimpleVO(game(u"GAME_CATEGORY_STORY", 3600000));
    main()->storyActivityWorldGameSimpleVO()->target_id = 70;
    // The target above was set on a record already on the model. A fresh record with the same
    // target is assigned before the tip is read, so the tip is built with the tables loaded.
    g = game(u"GAME_CATEGORY_STORY", 3600000);
    g->target_id = 70;
    main()->storyActivityWorldGameSimpleVO(g);
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(icon->activity)->toolTip(),
              u"[3200002]Bay\n[3200003]Cove\n[3200004]");

    // A fort without a story: the click does nothing, the count works.
    sent.clear();
    g = game(u"GAME_CATEGORY_STORY", 3600000);
    g->target_id = 71;
    main()->storyActivityWorldGameSimpleVO(g);
    fire(icon->activity, rt::MouseEvent::CLICK);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(timerHeld(StoryActivity::KEY));
}

TEST_F(ActivityIconsTest, TheLocalCountsFollowTheDeadlineThroughSkippedTicks) {
    auto story = ActivityIcon::make<StoryActivity>();
    auto consume = ActivityIcon::make<ConsumeRewardActivity>();
    main()->storyActivityWorldGameSimpleVO(game(u"GAME_CATEGORY_STORY", 3600000));
    main()->consumeRewardGameSimpleVO(game(u"GAME_CATEGORY_CONSUME_REWARD", 3600000));
    // Three ticks lost (the clock jumps 4 s inside one handler): the next tick shows the true time.
    clock().set(clock().now() + 3000);
    advance(1000);
    // 3000 ms set on the clock plus the 1000 ms tick make 4000, so 3596000 is left. A count that
    // took 1000 off per tick would read 3599000 here.
    EXPECT_DOUBLE_EQ(StoryActivity::TIME_LEFT, 3600000 - 4000);
    EXPECT_DOUBLE_EQ(ConsumeRewardActivity::TIME_LEFT, 3600000 - 4000);
    EXPECT_NE(html(story->titleText).find("Title\n"), std::string::npos);
}

// Runs every row twice, once with an hour left and once a second past the end, and reduces what
// the touch caused to one word that is compared with the table. Closed steps answer with the
// notice, except level 11, which asks for its results either way, and level 0, which does nothing.
TEST_F(ActivityIconsTest, TheContestActsByItsStep) {
    auto icon = ActivityIcon::make<KuafuActivity>();
    using Panel = game::module::gameUI::worldActivity::interservice::KuafuPlayoffsPanel;
    struct Case {
        std::uint32_t level;
        const char* name;
        const char* open;    // what a touch does while open ("" nothing, "notice", "panel", or an event)
        const char* closed;  // and while not open
    };
    const Case cases[] = {
        {1, "SignUp", "kuafuSignUpInfoEvent", "notice"}, {2, "Playoffs", "panel", "notice"},
        {3, "Prep16", "kuafuBillboardEvent", "notice"},   {4, "M16", "notice", "notice"},
        {5, "Prep8", "kuafuBillboardEvent", "notice"},    {6, "M8", "notice", "notice"},
        {7, "Prep4", "kuafuBillboardEvent", "notice"},    {8, "M4", "notice", "notice"},
        {9, "PrepF", "kuafuBillboardEvent", "notice"},    {10, "MF", "notice", "notice"},
        {11, "Board", "kuafuResultEvent", "kuafuResultEvent"}, {0, "", "", ""},
    };
    testsupport::FeedbackLog feedback;
    testsupport::defineWindowSkins(*config);  // the playoffs notice's
    for (const auto& c : cases) {
        for (bool open : {true, false}) {
            SCOPED_TRACE(std::to_string(c.level) + (open ? " open" : " not open"));
            auto g = game(u"GAME_CATEGORY_KUAFU", open ? 3600000 : -1000);
            g->level = c.level;
            main()->interServerGameSimpleVO(g);
            if (c.level != 11) {
                EXPECT_EQ(icon->isOpen(), open);
            }
            icon->show();
            // The blank after the colour value is part of the icon's markup and must match
            // exactly. Level 0 has no name, but the font tag is still written.
            EXPECT_EQ(html(icon->titleText), std::string("Title\n<font color='#5ce44e '>") + c.name + "</font>");
            sent.clear();
            // A panel opened by an earlier row would make this row read as panel, so it is closed
            // and given a second to leave the stage.
            if (const auto panel = Panel::existing(); panel && panel->stage()) {
                panel->closePanel();
                advance(1000);
            }
            // The log keeps growing over the rows; the count taken here lets the later check
            // accept only a notice added by this touch.
            const auto notices = feedback.lines.size();
            fire(icon->activity, rt::MouseEvent::CLICK);
            advance(5000);
            const std::string expected = open ? c.open : c.closed;
            const bool panelShown = Panel::exists() && Panel::existing()->stage();
            // The first match wins: an event, then the panel, then a new notice whose last line
            // holds text 3400030, else an empty string. A touch that did two of these would show
            // only the earlier one.
            std::string got = !sent.empty() ? sent[0] : panelShown ? "panel"
                              : feedback.lines.size() > notices && feedback.lines.back().find("[3400030]") != std::string::npos ? "notice"
                                                                                                                      : "";
            EXPECT_EQ(got, expected);
        }
    }
    // The results board counts nothing; a step's end leaves the icon with its closing line.
    auto board = game(u"GAME_CATEGORY_KUAFU", 3600000);
    board->level = 11;
    main()->interServerGameSimpleVO(board);
    EXPECT_FALSE(timerHeld(KuafuActivity::KEY));
    EXPECT_EQ(html(icon->timeText), "");
    auto prep = game(u"GAME_CATEGORY_KUAFU", 1500);
    prep->level = 3;
    main()->interServerGameSimpleVO(prep);
    advance(2000);
    EXPECT_FALSE(icon->isOpen());
    EXPECT_EQ(html(icon->timeText), "<font color='#5ce44e'>[3400037]</font>");
    EXPECT_TRUE(main()->interServerGameSimpleVO()) << "not closed";
    // Without a contest game a touch does nothing; a step text with too few parts names nothing.
    main()->interServerGameSimpleVO(nullptr);
    sent.clear();
    fire(icon->activity, rt::MouseEvent::CLICK);
    EXPECT_TRUE(sent.empty());
    // Level 6 needs the second part of this text. With only M16 left there is no such part, and
    // getStr() has to give an empty string.
    setText("3400036", "M16");
    auto match = game(u"GAME_CATEGORY_KUAFU", 3600000, 1, 3600, false);
    match->level = 6;
    main()->interServerGameSimpleVO(match);
    EXPECT_EQ(icon->getStr().toUtf8(), "");
    icon->show();
    EXPECT_EQ(html(icon->titleText), "\n<font color='#5ce44e '></font>") << "no calendar entry: an empty first line";
}

TEST_F(ActivityIconsTest, TheShopIconsShowFromLevelFortyWithTheirPictures) {
    auto shop = ActivityIcon::make<ShopActivity>();
    auto consume = ActivityIcon::make<ConsumeRewardActivity>();
    main()->shopWorldGameSimpleVO(game(u"GAME_CATEGORY_SHOP", 3600000));
    main()->consumeRewardGameSimpleVO(game(u"GAME_CATEGORY_CONSUME_REWARD", 3600000));
    // Level 39 hides both and 40 shows both, with the same running games. The level is changed on
    // the role in place, so each icon is refreshed by show().
    for (const auto& [level, shown] : {std::pair{39u, false}, std::pair{40u, true}}) {
        SCOPED_TRACE(level);
        main()->role()->level = level;
        shop->show();
        consume->show();
        EXPECT_EQ(shop->visible(), shown);
        EXPECT_EQ(consume->visible(), shown);
    }
    const auto picture = [](const ActivityIcon& icon) {
        return rt::as<game::components::GameLoader>(icon.activity->getChildByName(u"picture"));
    };
    ASSERT_TRUE(picture(*shop) && picture(*consume));
    EXPECT_EQ(shop->activity->numChildren(), 1) << "the clip's old content goes";
    EXPECT_EQ(picture(*shop)->url(), u"assets/img/activity/SHOP.png");
    EXPECT_EQ(picture(*consume)->url(), u"assets/img/activity/CONSUME.png");
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(consume)->toolTip(), u"[30001591]");
    EXPECT_EQ(game::utils::ToolTipUtil::getInstance(shop)->toolTip(), u"About");

    testsupport::openerCalls().clear();
    fire(consume->activity, rt::MouseEvent::CLICK);
    EXPECT_EQ(testsupport::openerCalls(), std::vector<std::string>{"showAssistent:activityTab|GAME_CATEGORY_CONSUME_REWARD"});

    // A chest game on the shop property hides and stops the count.
    main()->shopWorldGameSimpleVO(game(u"GAME_CATEGORY_CHEST", 3600000));
    // The role is still at level 40 and the game has an hour left, so only the category can be
    // what hides it.
    EXPECT_FALSE(shop->visible());
    EXPECT_FALSE(timerHeld(ShopActivity::KEY));
    // Without a calendar entry: an empty first caption line, the count goes on.
    main()->consumeRewardGameSimpleVO(game(u"GAME_CATEGORY_CONSUME_REWARD", 3600000, 1, 3600, false));
    // A caption that starts with the line break has an empty title before it; the game was made
    // with false as its last argument, which leaves out the calendar entry.
    EXPECT_EQ(html(consume->titleText).rfind("\n<font", 0), 0u) << html(consume->titleText);
    EXPECT_TRUE(timerHeld(ConsumeRewardActivity::KEY));
}

TEST_F(ActivityIconsTest, TheTryoutAddsOneClickHandlerAndOpensThePartnerCalendar) {
    auto icon = ActivityIcon::make<TryoutPartner>();
    main()->tryoutPartnerGameSimpleVO(game(u"GAME_CATEGORY_PARTNER", 3600000));
    icon->show();
    // A second show() that added another handler would make the one click below open the assistant
    // twice and fail the comparison with a single entry.
    icon->show();
    EXPECT_EQ(html(icon->titleText), "Title");
    testsupport::openerCalls().clear();
    fire(icon->activity, rt::MouseEvent::CLICK);
    EXPECT_EQ(testsupport::openerCalls(), std::vector<std::string>{"showAssistent:activityTab|GAME_CATEGORY_PARTNER"});
    advance(1000);
    EXPECT_NE(html(icon->timeText).find("5ce44e"), std::string::npos);
}

TEST_F(ActivityIconsTest, OneTimeLeftRuleAcrossTheIcons) {
    auto clock = game::utils::ServerTimeManager::getInstance();
    // The gap is minus eight hours in milliseconds. All three icons must still report exactly the
    // 3600000 ms given to game(); one that applied the gap in its own way would differ by hours.
    clock->gap = -28800000;
    auto arena = ActivityIcon::make<game::module::gameUI::worldActivity::operate::ArenaActivity>();
    auto contest = ActivityIcon::make<KuafuActivity>();
    auto tryout = ActivityIcon::make<TryoutPartner>();
    main()->arenaWorldGameSimpleVO(game(u"GAME_CATEGORY_ARENA", 3600000));
    auto k = game(u"GAME_CATEGORY_KUAFU", 3600000);
    k->level = 1;
    main()->interServerGameSimpleVO(k);
    main()->tryoutPartnerGameSimpleVO(game(u"GAME_CATEGORY_PARTNER", 3600000));
    EXPECT_DOUBLE_EQ(game::module::gameUI::worldActivity::operate::ArenaActivity::TIME_LEFT, 3600000);
    EXPECT_DOUBLE_EQ(KuafuActivity::TIME_LEFT, 3600000);
    EXPECT_DOUBLE_EQ(TryoutPartner::TIME_LEFT, 3600000);
    // The manager is reached through getInstance(), so the gap is put back for later tests. The
    // checks above are EXPECT, not ASSERT, so a failed one still lets this line run.
    clock->gap = 0;
}

}  // namespace
