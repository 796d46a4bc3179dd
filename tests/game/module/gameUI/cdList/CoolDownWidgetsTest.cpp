// The cool-down widgets on a manual clock: their lines by state, the shared tick, LEFT_TIME, the
// token button and its purchase, the tips, the two-record and queue widgets, bad records, and a
// widget gone while it ticks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoolDownFixture.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/module/feature/FeatureViewKey.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/cdList/CdlistItem.h"
#include "game/module/gameUI/cdList/DiscoverCD.h"
#include "game/vo/main/CoolDownQueuesVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/module/gameUI/cdList/EnhanceCD.h"
#include "game/module/gameUI/cdList/ExchangeCD.h"
#include "game/module/gameUI/cdList/NavigateCD.h"
#include "game/module/gameUI/cdList/SkillBattleCD.h"
#include "game/module/gameUI/cdList/SkillCD.h"
#include "game/module/gameUI/cdList/StoryCD.h"
#include "game/module/gameUI/cdList/UpgradeCD.h"
#include "game/module/gameUI/cdList/VoyageCD.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ServerTimeManager.h"
#include "game/utils/SystemManager.h"
#include "rt/Connections.h"
#include "rt/EventLoop.h"
#include "rt/InputDriver.h"
#include "rt/MouseEvent.h"

using namespace game::module::gameUI::cdList;
using game::module::feature::FeatureManager;
using game::module::feature::FeatureViewKey;

namespace {

// Puts cool-down widgets on a screen under a manual clock, applies records to the shared model and
// reads back each widget's line, colour, buttons and timer registration. A record travels from
// cd() into the model, from there to the widgets, and a widget with time left then counts down by
// itself as tick() moves the clock. The model, the timer manager with its keys and the LEFT_TIME
// values are shared by all widgets, so what one case leaves ticking can be seen by the next. The
// widget is usually made before its record, because it shows nothing until a record arrives; the
// queue row is the exception and is filled through setdata.
class CoolDownWidgetsTest : public CoolDownFixture {
protected:
    // The screen keeps its own reference to the widget, so dropping the returned one does not
    // destroy it; a test that wants it gone must also remove it from the screen.
    template <class W>
    rt::Ref<W> widget() {
        auto w = rt::make<W>();
        screen->addChild(w);
        return w;
    }
    // The raw text with its markup, so a clickable line compares equal only to a string wrapped by
    // link().
    static std::string text(const CDWidget& w) { return w.cdText->text().toUtf8(); }
    // The anchor a line carries while it can be clicked; an expected line without it stands for
    // the full state.
    static std::string link(const std::string& s) { return "<a href='event:#'>" + s + "</a>"; }
    // Moves the clock by n seconds, given to advance in milliseconds: tick(4) lets a widget count
    // down four times.
    void tick(int n = 1) { advance(1000.0 * n); }
};

// The bound splits the cases: 65 is below 100, so the line is a green link, while 100 is not below
// 100, so it is plain and red. Times are shown as minutes and seconds: 65 gives 01:05 and 100
// gives 01:40. Zero, negative and unreadable times all give the ready line, with no clear button
// and no timer.
TEST_F(CoolDownWidgetsTest, TheLineByTimeLeftAndBoundTime) {
    struct Case {
        const char* name;
        const char* record;
        std::string line;
        std::uint32_t color;
        bool clearButton;
        bool ticking;
    } cases[] = {
        {"no time: ready", R"({"left_time": 0, "bound_time": 100})", link("[200423][200424]"), GREEN, false, false},
        {"below the bound: a link", R"({"left_time": 65, "bound_time": 100})", link("[200423][200400]01:05"), GREEN, true, true},
        {"at the bound: full", R"({"left_time": 100, "bound_time": 100})", "[200423][200400]01:40", RED, true, true},
        {"token counts", R"({"left_time": 0, "tokens": 2, "token_total": 5})", link("[200423] 2/5 [200424]"), GREEN, false, false},
        {"negative time", R"({"left_time": -3})", link("[200423][200424]"), GREEN, false, false},
        {"not a number", R"({"left_time": "soon", "queues": 7})", link("[200423][200424]"), GREEN, false, false},
        {"null record", "null", link("[200423][200424]"), GREEN, false, false},
    };
    // Widgets of earlier rounds stay on the screen; each round checks a new one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = widget<NavigateCD>();
        // From the second round on the model already holds a navigate record, so this also shows
        // that a new widget waits for the next update and does not read the model when it is made.
        EXPECT_EQ(text(*w), "") << "nothing before the first record";
        // The record as the model holds it: the last two are what a record made of junk would
        // show, which the common update refuses before a widget sees it.
        coolDown()->navigate(game::vo::main::CoolDownSimpleVO::getInstanceByObject(testsupport::json(c.record)));
        EXPECT_EQ(text(*w), c.line);
        EXPECT_EQ(colorOf(*w->cdText), c.color);
        EXPECT_EQ(w->clearCDBtn->visible(), c.clearButton);
        // The timer entry is keyed by the class name, not by the widget.
        EXPECT_EQ(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(u"NavigateCD"), c.ticking);
        // 4 is the left padding from the layout, so a greater x means the button was moved behind
        // the text.
        if (c.clearButton) { EXPECT_GT(w->clearCDBtn->x(), 4) << "after the text"; }
        // A zero time takes the timer key away again; without it a ticking case would leave
        // "NavigateCD" registered and spoil the check of the next one.
        cd(R"({"navigate": {"left_time": 0}})");
    }
}

TEST_F(CoolDownWidgetsTest, OneTickAFewRecordsAndTheCountBelowZero) {
    auto w = widget<NavigateCD>();
    // A value no record gives, so that the 9 below can only come from the record.
    NavigateCD::LEFT_TIME() = 77;
    cd(R"({"navigate": {"left_time": 9, "bound_time": 100}})");
    EXPECT_EQ(NavigateCD::LEFT_TIME(), 9) << "written by the record, not only by the tick";
    // A second record while the first is still counting must not register a second tick: 5 then
    // goes to 4 after one second, not to 3.
    cd(R"({"navigate": {"left_time": 5, "bound_time": 100}})");
    tick();
    EXPECT_EQ(NavigateCD::LEFT_TIME(), 4) << "one tick, not two";
    // The remaining 4 seconds bring the count to 0, where the line turns to ready although no
    // record has come.
    tick(4);
    EXPECT_EQ(text(*w), link("[200423][200424]"));
    // The tick goes on past zero, from 0 to -2, and LEFT_TIME follows it; only the record with
    // zero time below ends it.
    tick(2);
    EXPECT_EQ(w->_leftTime, -2);
    EXPECT_EQ(NavigateCD::LEFT_TIME(), -2);
    cd(R"({"navigate": {"left_time": 0}})");
    EXPECT_EQ(NavigateCD::LEFT_TIME(), 0);
    EXPECT_FALSE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(u"NavigateCD"));
}

TEST_F(CoolDownWidgetsTest, ClicksOpenTheWindowOutsideTheFullStateAndTheClearDialog) {
    // The view state is set to SHOW before the clicks, as the navigation window is a feature with
    // its own state.
    states({{FeatureViewKey::CD_NAVIGATE, FeatureManager::SHOW}});
    auto w = widget<NavigateCD>();
    advance(500);
    // 100 of 100 is the full state: the text does not react, but the clear button still opens its
    // dialog.
    cd(R"({"navigate": {"left_time": 100, "bound_time": 100, "queues": []}})");
    input().clickOn(*w->cdText);
    EXPECT_TRUE(ui->calls("showNavigate").empty()) << "the full state";
    input().clickOn(*w->clearCDBtn);
    auto dialog = game::module::gameUI::BuyCDPanel::existing();
    ASSERT_TRUE(dialog && dialog->value);
    EXPECT_EQ(dialog->value->cd_name, u"navigate");
    EXPECT_EQ(dialog->value->ordinal, 0u) << "no queue: the slot a new record holds";
    EXPECT_EQ(dialog->value->leftTime, 100);
    // 30 is below 100, so the text is a link again. The record now has a queue, and its ordinal 3
    // replaces the 0 in the dialog that is already open, which is why the pointer taken above can
    // be read again.
    cd(R"({"navigate": {"left_time": 30, "bound_time": 100, "queues": [{"ordinal": 3}]}})");
    input().clickOn(*w->clearCDBtn);
    EXPECT_EQ(dialog->value->ordinal, 3u);
    input().clickOn(*w->cdText);
    EXPECT_EQ(ui->calls("showNavigate").size(), 1u);
}

TEST_F(CoolDownWidgetsTest, TheTokenButtonTakesTheClearButtonsPlaceAndBuys) {
    auto w = widget<DiscoverCD>();
    // No tokens left and a price of 20: the token button appears instead of the clear button. The
    // line is red although 30 is below the bound of 100, yet it stays a link.
    cd(R"({"discover": {"left_time": 30, "bound_time": 100, "tokens": 0, "token_total": 3, "token_price": 20}})");
    EXPECT_EQ(text(*w), link("[200418] 0/3 [200400]00:30"));
    EXPECT_EQ(colorOf(*w->cdText), RED) << "the full style whatever the bound";
    EXPECT_TRUE(w->clearToken->visible());
    EXPECT_FALSE(w->clearCDBtn->visible());
    EXPECT_EQ(w->cdText->name(), u"discoverCDText");

    // Each purchase event is kept as title, cool-down name and count joined by bars, so one
    // comparison covers all three and the number of events.
    std::vector<std::string> sent;
    rt::Connections listen;
    listen.add(*game::mvc::control::MvcEventDispatcher::getInstance(u"main"), u"PurchaseTokenEvent", [&](rt::Event& e) {
        auto& p = dynamic_cast<game::events::role::PurchaseTokenEvent&>(e);
        sent.push_back(p.showTitle.toUtf8() + "|" + p.cd_name.toUtf8() + "|" + std::to_string(p.n));
    });
    // Without the auto-buy setting the click only opens the purchase dialog, and no event is sent
    // until the player confirms.
    w->clearToken->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_TRUE(sent.empty());
    auto dialog = game::module::gameUI::BuyTokenPanel::existing();
    ASSERT_TRUE(dialog && dialog->value);
    EXPECT_EQ(dialog->value->showTitle, u"[200418]");
    // With the setting on, the same click skips the dialog and sends the purchase of one token at
    // once, under a different title text than the dialog had.
    game::module::gameUI::setting::AutoBuySettingManager::getInstance()->setAutoSetting(u"discover", u"token", true);
    w->clearToken->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(sent, (std::vector<std::string>{"[110505]|discover|1"}));

    cd(R"({"discover": {"left_time": 30, "bound_time": 100, "tokens": 0, "token_total": 3, "token_price": 0}})");
    EXPECT_FALSE(w->clearToken->visible()) << "no price: no purchase";
    EXPECT_TRUE(w->clearCDBtn->visible());
}

TEST_F(CoolDownWidgetsTest, TheTokenTipTellsWhenTheNextTokenComesBack) {
    auto w = widget<StoryCD>();
    // Read once for all cases: the clock is not moved in the loop, so 65000 ms ahead stays 01:05
    // in every tip.
    const double now = game::utils::ServerTimeManager::getInstance()->serverTime();
    struct Case {
        const char* name;
        double resumeIn;  // ms from now (0: none pending)
        int extras;
        const char* tip;
    } cases[] = {
        {"pending, no extras", 65000, 0, "[every 10min][next 01:05]"},
        {"pending with extras", 65000, 2, "[every 10min extra 2][next 01:05]"},
        {"nothing pending, extras", 0, 2, "[every 10min extra 2]"},
        {"nothing pending", 0, 0, "[every 10min]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The resume time is an absolute server time in milliseconds, with 0 for none pending,
        // while the interval is in seconds: 600 becomes "10min" in the tip.
        cd("{\"story\": {\"tokens\": 1, \"token_total\": 5, \"token_resume_secs\": 600, \"token_extra_resumes\": " +
           std::to_string(c.extras) + ", \"token_resume_time\": " +
           std::to_string(static_cast<long long>(c.resumeIn ? now + c.resumeIn : 0)) + "}}");
        ASSERT_TRUE(w->cdText->functionTip());
        // The first call gives the tip function and the second runs it, so the text is built when
        // it is asked for.
        EXPECT_EQ(w->cdText->functionTip()().toUtf8(), c.tip);
    }
}

// A token widget asks the system notices for the token-back notice only while tokens are missing:
// a full record schedules nothing, a record short of tokens one time-out at its resume time.
TEST_F(CoolDownWidgetsTest, TheTokenBackNoticeIsScheduledOnlyWhileTokensAreMissing) {
    (void)game::utils::SystemManager::getInstance();
    // The system manager is made before the widget, so that it is there to take the notice when
    // the records arrive.
    auto w = widget<StoryCD>();
    auto& loop = rt::EventLoop::current();
    const double now = game::utils::ServerTimeManager::getInstance()->serverTime();
    const std::string resume = std::to_string(static_cast<long long>(now + 65000));
    // Counted after the widget exists, so the differences below come from the records alone.
    const std::size_t before = loop.pendingTimers();
    cd("{\"story\": {\"tokens\": 5, \"token_total\": 5, \"token_resume_secs\": 600, \"token_resume_time\": " +
       resume + "}}");
    EXPECT_EQ(loop.pendingTimers(), before) << "full tokens: nothing scheduled";
    // Same resume time as before; only the token count differs, 1 of 5 instead of 5 of 5, so the
    // one new timer is due to the missing tokens.
    cd("{\"story\": {\"tokens\": 1, \"token_total\": 5, \"token_resume_secs\": 600, \"token_resume_time\": " +
       resume + "}}");
    EXPECT_EQ(loop.pendingTimers(), before + 1) << "a token missing: the notice at its resume time";
}

TEST_F(CoolDownWidgetsTest, TheOtherMembers) {
    std::vector<std::string> announced;
    rt::Connections listen;
    for (const char16_t* type : {u"exchangeCDUpdate", u"upgradeCDUpdate", u"enhanceCDUpdate", u"skillCDUpdate", u"skillBattleCDUpdate"})
        listen.add(*game::mvc::control::MvcEventDispatcher::getInstance(u"main"), type, [&](rt::Event& e) {
            announced.push_back(e.type().toUtf8() + ":" + std::to_string(rt::toInt32(dynamic_cast<game::mvc::control::MvcEvent&>(e).data)));
        });

    auto upgrade = widget<UpgradeCD>();
    // The counts on the upgrade widget come from the "ship" record, while its time comes from
    // "upgrade"; either may arrive first.
    cd(R"({"ship": {"tokens": 1, "token_total": 4}})");
    EXPECT_EQ(text(*upgrade), link("[200432] 1/4 [200433]")) << "a ship record first: ready with counts";
    // 50 is over the bound of 40, so the line is plain, and the 1/4 of the earlier ship record is
    // kept in it.
    cd(R"({"upgrade": {"left_time": 50, "bound_time": 40}})");
    EXPECT_EQ(text(*upgrade), "[200432] 1/4 [200400]00:50");
    EXPECT_EQ(UpgradeCD::LEFT_TIME(), 50);
    EXPECT_FALSE(upgrade->addTokenBtn->visible());

    auto exchange = widget<ExchangeCD>();
    EXPECT_FALSE(exchange->clearCDBtn->visible());
    // 500 is far over the bound of 10 and would be the full state elsewhere; this widget keeps the
    // link and shows no clear button. 500 seconds are 8 minutes and 20 seconds.
    cd(R"({"trade": {"left_time": 500, "bound_time": 10}})");  // the exchange record's key
    EXPECT_EQ(text(*exchange), link("[1500100][1500130]08:20")) << "always a link";
    EXPECT_FALSE(exchange->clearCDBtn->visible());

    auto enhance = widget<EnhanceCD>();
    // Gives the widget a running time only for the announcement checked at the end.
    cd(R"({"enhance": {"left_time": 3}})");

    auto skills = widget<SkillCD>();
    // The line counts free slots against all slots, first for "study" and then for "study2". A
    // slot is free while its time is below its bound: in the second row 5 is below 10 but 50 is
    // not, giving 1/2, and 90 is not, giving 0/1. An empty and a null queue list both count as
    // 0/0.
    struct Row {
        const char* study;
        const char* study2;
        std::string line;
    } rows[] = {
        {R"({"queues": []})", R"({"left_time": 0})", link("[none 0/0 1/1]")},
        {R"({"queues": [{"left_time": 5, "bound_time": 10}, {"left_time": 50, "bound_time": 10}]})",
         R"({"left_time": 90, "bound_time": 10})", link("[no battle 1/2 0/1]")},
        {R"({"queues": [{"left_time": 5, "bound_time": 10}]})", R"({"left_time": 0})", link("[free 1/1 1/1]")},
        {R"({"queues": null})", R"({"left_time": 0})", link("[none 0/0 1/1]")},
    };
    for (const Row& r : rows) {
        cd(std::string("{\"study\": ") + r.study + ", \"study2\": " + r.study2 + "}");
        EXPECT_EQ(text(*skills), r.line) << r.study;
    }
    // 50 and 90 both reach the bound of 10, so no slot is free in either record.
    cd(R"({"study": {"queues": [{"left_time": 50, "bound_time": 10}]}, "study2": {"left_time": 90, "bound_time": 10}})");
    EXPECT_EQ(colorOf(*skills->cdText), RED) << "nothing free: the full style";

    auto battle = widget<SkillBattleCD>();
    // This widget takes the same "study2" record that the skill widget counts, and its clear
    // dialog asks for that name.
    cd(R"({"study2": {"left_time": 30, "bound_time": 100}})");
    battle->clearCDBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(game::module::gameUI::BuyCDPanel::existing()->value->cd_name, u"study2");

    auto voyage = widget<VoyageCD>();
    // The token button shows at zero tokens although this record names no price; one token hides
    // it.
    cd(R"({"voyage": {"tokens": 0, "token_total": 2}})");
    EXPECT_EQ(text(*voyage), link("[voyage 0/2]"));
    EXPECT_TRUE(voyage->clearToken->visible());
    cd(R"({"voyage": {"tokens": 1, "token_total": 2}})");
    EXPECT_FALSE(voyage->clearToken->visible());

    // Drops the announcements made while the records came in, leaving those of a single tick.
    announced.clear();
    tick();
    // Each running time is one lower: 50, 500, 3 and 30. The skill widget's type is listened for
    // as well, so the list also shows that it announces nothing on this tick.
    EXPECT_EQ(announced, (std::vector<std::string>{"upgradeCDUpdate:49", "exchangeCDUpdate:499", "enhanceCDUpdate:2",
                                                   "skillBattleCDUpdate:29"}));
}

TEST_F(CoolDownWidgetsTest, ASecondWidgetOfAClassGetsNoTickAndAWidgetGoneWhileTickingIsHarmless) {
    // The timer key is the class name, so both widgets compete for one entry. Both start at 10 and
    // only one counts down: 9 + 10 = 19.
    auto first = widget<NavigateCD>();
    auto second = widget<NavigateCD>();
    cd(R"({"navigate": {"left_time": 10, "bound_time": 100}})");
    tick();
    EXPECT_EQ(first->_leftTime + second->_leftTime, 19) << "one of the two ticks";
    // Expires only if neither the timer nor the model's listeners hold the widget after the screen
    // and the test have let it go.
    std::weak_ptr<NavigateCD> gone = first.shared();
    screen->removeChild(first);
    screen->removeChild(second);
    first.reset();
    second.reset();
    EXPECT_TRUE(gone.expired());
    // The clock and a new record reach a model without widgets: nothing may touch the dead ones or
    // register the key again.
    tick(3);
    cd(R"({"navigate": {"left_time": 4}})");
    EXPECT_FALSE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(u"NavigateCD"));
}

TEST_F(CoolDownWidgetsTest, AQueueRowCountsItsSlotAndStopsWithItsTab) {
    // The row takes its layout from the skills document, so this is set before the row is made.
    game::common::Constants::UIC_SKILLS() =
        rt::XML::parse(u"<Skills><maniUI><cdText property='{\"x\": 0}' style2='{\"color\": 65280}' style3='{\"color\": 16711680}'/></maniUI></Skills>");
    setText("200425", "[study]");
    cd(R"({"study2": {"queues": [{"ordinal": 3, "left_time": 5, "bound_time": 10}, {"ordinal": 4, "left_time": 0}]}})");
    // The slot carries only its ordinal; the 5 seconds shown below are found in the study2 record
    // under that ordinal, and the ordinal also ends the timer key.
    auto slot = rt::make<game::vo::main::CoolDownQueuesVO>();
    slot->ordinal = 3;
    auto row = rt::make<CdlistItem>();
    screen->addChild(row);
    row->setdata(rt::Value(slot), coolDown()->study2(), true);
    EXPECT_EQ(row->getKey(), u"Study2Cd3");
    EXPECT_EQ(row->cdText->text().toUtf8(), link("[200440][200400]00:05"));
    EXPECT_TRUE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(u"Study2Cd3"));
    row->clearCDBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(game::module::gameUI::BuyCDPanel::existing()->value->cd_name, u"study2");
    EXPECT_EQ(game::module::gameUI::BuyCDPanel::existing()->value->ordinal, 3u);

    // Only ordinal 4 is in this record, so the row does not take over its 9 seconds.
    cd(R"({"study2": {"queues": [{"ordinal": 4, "left_time": 9}]}})");
    EXPECT_EQ(row->_leftTime, 5) << "its slot is not in the record: the state stays";
    // 5 minus 6 is -1, which shows the ready line while the timer keeps running.
    tick(6);
    EXPECT_EQ(row->cdText->text().toUtf8(), link("[200440][200427]"));
    // Stops the tick without clearing the row, and startupMytimer registers it again even though
    // the time has already run out.
    row->resetMytimer();
    EXPECT_FALSE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(u"Study2Cd3"));
    row->startupMytimer();
    EXPECT_TRUE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(u"Study2Cd3")) << "whatever the time";
    row->cdText->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
    EXPECT_EQ(ui->calls("showSkills").size(), 1u);

    // Screen and test both let go of the row, and its timer key must go with it.
    screen->removeChild(row);
    row.reset();
    EXPECT_FALSE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(u"Study2Cd3"));
    tick(2);
}

}  // namespace
