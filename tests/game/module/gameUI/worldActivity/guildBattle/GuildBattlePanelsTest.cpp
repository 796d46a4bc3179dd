// The guild battle's schedule and bid panels: the week plans, the title and introduction of the
// entry that opened the schedule, the count-downs and the warning for members without the bid
// right, the level and guild checks of the two buttons, the proposed bid, and the one reading of
// the amount that is checked, asked about and sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/corps/CorpsEnterEvent.h"
#include "game/events/guild/GuildBidEvent.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/WindowFixture.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleApplyPanel.h"
#include "game/module/gameUI/worldActivity/guildBattle/GuildBattleInfoPanel.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "game/vo/guild/GuildBidVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildRightVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/main/WorldGameVO.h"
#include "rt/Array.h"
#include "rt/Connections.h"
#include "rt/MouseEvent.h"
#include "rt/TextField.h"
#include "rt/XML.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"
#include "support/FeedbackLog.h"

namespace {

using game::module::gameUI::worldActivity::guildBattle::GuildBattleApplyPanel;
using game::module::gameUI::worldActivity::guildBattle::GuildBattleInfoPanel;
using game::vo::assistent::AssistentGameSimpleVO;
using Lines = std::vector<std::string>;


// The days go into weekly in the order given, without sorting, so a caller can pass 5, 1, 3 and
// check that the panel orders them. The introduction may be left out where only the time matters.
rt::Ref<AssistentGameSimpleVO> plan(const char* category, std::vector<int> days, const char* time,
                                    const char* introduction = "") {
    auto p = rt::make<AssistentGameSimpleVO>();
    p->category = rt::String::fromUtf8(category);
    p->time = rt::String::fromUtf8(time);
    p->introduction = rt::String::fromUtf8(introduction);
    p->weekly = rt::make<rt::Array>();
    for (int d : days) p->weekly->push(d);
    return p;
}

class GuildBattlePanelsTest : public WindowFixture {
protected:
    // Uses the bundled layout rather than a cut-down one, so the panels are built from the nodes
    // the game itself has. The role, texts and listeners are ready before a test opens a panel.
    void SetUp() override {
        WindowFixture::SetUp();
        defineSymbols(R"([{"name": "gameUI.scrollBar", "kind": "MovieClip", "bounds": [0, 0, 10, 10], "children": [
                            {"name": "Up", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
                            {"name": "BG", "type": "MovieClip", "bounds": [0, 0, 10, 100]},
                            {"name": "Down", "type": "MovieClip", "bounds": [0, 0, 10, 10]},
                            {"name": "Bar", "type": "MovieClip", "bounds": [0, 0, 10, 30]}]}])");
        // Texts resolve to their own id in brackets, so an expected string names exactly which
        // message the panel chose.
        for (const char* id : {"3000006", "3000033", "2700031", "2700017", "3000127", "3000128", "3000107", "3000106",
                               "3000108", "3000064", "3000109", "3000015", "3000021", "3000028"})
            setText(id, std::string("[") + id + "]");
        // The two placeholders let a test see which number lands where: {0} takes the guild's
        // coins and {1} the current bid.
        setText("3000013", "[coins {0} bid {1}]");
        setText("010308", "[0000]");
        // The bundled layout: the two panels and the payment panel.
        game::common::Constants::UIC_GAME_UI() =
            rt::XML::parseUtf8(testsupport::readFileBytes(testsupport::bundledContent() / "assets/xml/UIConfigs/GameUI.xml"));
        // The flag is static and remembers which entry opened the last schedule, so it is reset
        // for each test.
        GuildBattleInfoPanel::flag = 0;
        role = rt::make<game::vo::main::RoleVO>();
        // 31 is the lowest level the buttons accept, and the guild title is not empty, so this
        // role passes both checks until a test changes it.
        role->level = 31;
        role->guild_title = u"Sea Wolves";
        main()->role(role);
        auto channel = game::mvc::control::MvcEventDispatcher::getInstance(game::common::Constants::MAIN);
        // Each event becomes one line in sent, in order of arrival. Bids and fort entries carry
        // their number after a colon: a bid of 12000 coins reads guildBidEvent:12000.
        for (const char16_t* type : {u"guildGetGamesEvent", u"guildGetBidInfoEvent", u"guildBidEvent", u"corpsEnterEvent"})
            listeners.add(*channel, type, [this](rt::Event& e) {
                std::string line = e.type().toUtf8();
                if (auto* bid = dynamic_cast<game::events::guild::GuildBidEvent*>(&e)) line += ":" + std::to_string(static_cast<long long>(bid->coins));
                if (auto* enter = dynamic_cast<game::events::corps::CorpsEnterEvent*>(&e)) line += ":" + std::to_string(enter->fort_id);
                sent.push_back(line);
            });
    }
    // The handlers write into this fixture's members, so they go before the base class closes
    // down.
    void TearDown() override {
        listeners.clear();
        WindowFixture::TearDown();
    }
    static rt::Ref<game::vo::main::MainVO> main() { return game::model::MainModelLocator::getInstance()->main; }
    static rt::Ref<game::vo::guild::GuildVO> guild() { return game::model::GuildModelLocator::getInstance()->guildVO; }
    // Opened, or closed, once the show or hide effect has run.
    void openSchedule(const rt::Value& value = rt::null) {
        GuildBattleInfoPanel::show(value);
        advance(1000);
    }
    // A missing button is reported as a failure and nothing is dispatched to it. The second on the
    // clock lets whatever the click opened or closed finish its effect before the caller looks.
    void click(const rt::Ref<game::components::Button>& b) {
        ASSERT_TRUE(b);
        b->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        advance(1000);
    }
    // Sends the same kind of event the HUD icons send on their ticks, so the panels can be tested
    // without an icon or a timer. The value is in milliseconds for the battle and in seconds for
    // the bidding.
    static void countDown(const char16_t* type, double value) {
        game::mvc::control::MvcEventDispatcher::dispatchEvent(game::common::Constants::MAIN,
                                                              rt::make<game::mvc::control::MvcEvent>(type, rt::Value(value)));
    }
    static std::string html(const rt::Ref<game::display::GameTextField>& t) { return t->htmlText().toUtf8(); }
    // Replaces the player's whole guild role, not just the one right, so anything set on an
    // earlier role, such as its guild id, is gone afterwards.
    static void bidRight(bool on) {
        auto r = rt::make<game::vo::guild::GuildRoleInfoVO>();
        r->guildRightVO = rt::make<game::vo::guild::GuildRightVO>();
        r->guildRightVO->bid = on;
        guild()->role_guild(r);
    }
    // Setting the bid data also refreshes an open bid panel, including its proposed amount, so a
    // test that types its own amount has to do so after this call.
    static void bidData(double coins, double current, double history) {
        auto b = rt::make<game::vo::guild::GuildBidVO>();
        b->guild_coins = coins;
        b->current_coins = current;
        b->history_coins = history;
        guild()->guildBidVO(b);
    }
    static rt::Ref<game::vo::main::WorldGameVO> running(const char16_t* category) {
        auto r = rt::make<game::vo::main::WorldGameVO>();
        r->category = category;
        r->left = 1;
        r->left_seconds = 100;
        return r;
    }

    rt::Ref<game::vo::main::RoleVO> role;
    rt::Connections listeners;
    Lines sent;
    testsupport::FeedbackLog feedback;
};

// Seven days give the daily text. Fewer are listed in ascending order, so 5, 1, 3 reads 1/3/5. A
// time of 00:00-00:00 is left out, an empty week leaves the time alone, and a null plan gives an
// empty string.
TEST_F(GuildBattlePanelsTest, TheWeekPlanNamesTheDaysAndTheTime) {
    struct Case {
        std::vector<int> days;
        const char* time;
        const char* text;
    };
    const std::vector<Case> cases = {
        {{1, 2, 3, 4, 5, 6, 7}, "20:00-21:00", "[2700031] 20:00-21:00"},
        {{5, 1, 3}, "20:00-21:00", "[2700017]1/3/5 20:00-21:00"},
        {{5, 1, 3}, "00:00-00:00", "[2700017]1/3/5"},
        {{2}, "12:00", "[2700017]2 12:00"},
        {{}, "12:00", "12:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GuildBattleInfoPanel::getTimeStringByWorldGameVO(plan("GAME_CATEGORY_CORPS", c.days, c.time)).toUtf8(),
                  c.text);
    }
    EXPECT_EQ(GuildBattleInfoPanel::getTimeStringByWorldGameVO(nullptr), u"");
}

// Both plans are supplied each time, so only the entry decides which introduction appears: value 1
// picks the bidding, no value picks the battle. The two time lines show both plans either way.
TEST_F(GuildBattlePanelsTest, TheEntryThatOpensTheScheduleChoosesTitleAndIntroduction) {
    auto plans = rt::make<game::utils::HashMap>();
    plans->add(rt::Value(plan("GAME_CATEGORY_CORPS_BID", {1}, "10:00", "bidding intro")));
    plans->add(rt::Value(plan("GAME_CATEGORY_CORPS", {2}, "20:00", "battle intro")));
    openSchedule(1);
    auto panel = GuildBattleInfoPanel::instance();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->title(), u"[3000033]");
    EXPECT_EQ(sent, Lines{"guildGetGamesEvent"});
    // The plans arrive after the panel is open, as an answer to the request it sent on opening, so
    // the texts must be filled in by the model's change.
    main()->guildGameHashMap(plans);
    EXPECT_EQ(html(panel->introductionText), "bidding intro");
    EXPECT_EQ(html(panel->applyTimeText), "[2700017]1 10:00");
    EXPECT_EQ(html(panel->startTimeText), "[2700017]2 20:00");
    click(panel->cancelBtn);
    EXPECT_FALSE(GuildBattleInfoPanel::instance());
    // The local reference keeps the closed panel alive, so its button can still be read after
    // instance() has become empty.
    EXPECT_FALSE(panel->goToBattleBtn->visible());

    openSchedule();
    panel = GuildBattleInfoPanel::instance();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->title(), u"[3000006]");
    // A copy gives the model a different map object with the same plans, so the assignment is a
    // real change of value.
    main()->guildGameHashMap(rt::make<game::utils::HashMap>(*plans));
    EXPECT_EQ(html(panel->introductionText), "battle intro");
}

TEST_F(GuildBattlePanelsTest, CountDownsReplaceThePlansAndWarnMembersWithoutTheBidRight) {
    main()->guildWorldGameSimpleVO(running(u"GAME_CATEGORY_CORPS"));
    main()->guildBidWorldGameSimpleVO(running(u"GAME_CATEGORY_CORPS_BID"));
    openSchedule();
    auto panel = GuildBattleInfoPanel::instance();
    // 5000 ms reads 00:05. The bid event further down passes 65, which is seconds and reads 01:05.
    countDown(u"guildGameCDUpdate", 5000);
    EXPECT_TRUE(panel->goToBattleBtn->visible());
    EXPECT_EQ(html(panel->startTimeText), "<font color='#ff1e00'>00:05</font>");

    // Opening again while the schedule is still up changes the entry on the same panel: the
    // reference taken above is the one checked below, and its battle button is now hidden.
    openSchedule(1);
    struct Case {
        bool right;
        double current;
        bool apply;
        const char* warning;
    };
    // Without the right, the warning depends on whether a bid has been made: 500 gives [3000127]
    // and 0 gives [3000128]. With the right there is no warning and the apply button shows
    // instead.
    for (const Case& c : {Case{false, 500, false, "[3000127]"}, Case{false, 0, false, "[3000128]"}, Case{true, 0, true, ""}}) {
        SCOPED_TRACE(c.warning);
        bidRight(c.right);
        bidData(90000, c.current, 0);
        countDown(u"guildBidGameCDUpdate", 65);
        EXPECT_EQ(panel->applyBtn->visible(), c.apply);
        EXPECT_FALSE(panel->goToBattleBtn->visible()) << "opened from the bid icon";
        EXPECT_EQ(html(panel->warningText), c.warning);
        EXPECT_EQ(html(panel->applyTimeText), "<font color='#ff1e00'>01:05</font>");
    }
    // The bid right from the last case still holds, so it is the 0 alone that takes the button
    // away.
    countDown(u"guildBidGameCDUpdate", 0);
    EXPECT_FALSE(panel->applyBtn->visible());
    EXPECT_EQ(html(panel->warningText), "");
}

// Each refused row breaks one condition and keeps the others, so its message can come only from
// that check. The last row passes them all at the lowest permitted level.
TEST_F(GuildBattlePanelsTest, TheButtonsNeedALevelAboveThirtyAGuildAndNoChampionship) {
    struct Case {
        const char* name;
        std::uint32_t level;
        const char* guildTitle;
        bool champion;
        Lines feedback;
        bool applyOpened;
    };
    const std::vector<Case> cases = {
        {"level30", 30, "Sea Wolves", false, {"feedback:[3000107]|"}, false},
        {"noGuild", 40, "", false, {"feedback:[3000108]|"}, false},
        {"champion", 40, "Sea Wolves", true, {"feedback:[3000064]|"}, false},
        {"level31", 31, "Sea Wolves", false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        role->level = c.level;
        role->guild_title = rt::String::fromUtf8(c.guildTitle);
        auto own = rt::make<game::vo::guild::GuildRoleInfoVO>();
        own->guild_id = u"g1";
        guild()->role_guild(own);
        auto champion = rt::make<game::vo::guild::GuildInfoVO>();
        // Being champion means that the champion's guild id equals the player's own. g9 is some
        // other guild, which must not block the bid.
        champion->guild_id = c.champion ? u"g1" : u"g9";
        main()->champion(champion);
        feedback.lines.clear();
        openSchedule(1);
        click(GuildBattleInfoPanel::instance()->applyBtn);
        EXPECT_EQ(feedback.lines, c.feedback);
        // exists() is asked first, so getInstance() is called only when there is a bid panel to
        // look at.
        EXPECT_EQ(GuildBattleApplyPanel::exists() && GuildBattleApplyPanel::getInstance()->isShow(), c.applyOpened);
        EXPECT_EQ(!GuildBattleInfoPanel::instance(), c.applyOpened) << "the schedule closes for the bid panel";
        // Whichever panel the row left open is closed and its effect run out, so that the next row
        // starts with neither showing.
        if (auto p = GuildBattleApplyPanel::existing()) p->closePanel();
        if (auto p = GuildBattleInfoPanel::instance()) p->closePanel();
        advance(1000);
    }
    // The battle button has its own refusal text for level 30. Opening the schedule sends
    // guildGetGamesEvent by itself, which is why that line is expected at both levels, and only
    // level 31 adds the entry with fort 0.
    for (std::uint32_t level : {30u, 31u}) {
        SCOPED_TRACE(level);
        role->level = level;
        feedback.lines.clear();
        sent.clear();
        openSchedule();
        click(GuildBattleInfoPanel::instance()->goToBattleBtn);
        EXPECT_EQ(feedback.lines, level == 30 ? Lines{"feedback:[3000106]|"} : Lines{});
        EXPECT_EQ(sent, level == 30 ? Lines{"guildGetGamesEvent"} : (Lines{"guildGetGamesEvent", "corpsEnterEvent:0"}));
        if (auto p = GuildBattleInfoPanel::instance()) p->closePanel();
        advance(1000);
    }
}

// The proposal is the larger of 10000 and the history bid: a history of 8000 still gives 10000,
// while 25000 is taken as it is. Before any data arrives the field already shows 10000.
TEST_F(GuildBattlePanelsTest, TheBidPanelProposesTheHistoryBidFromTenThousand) {
    GuildBattleApplyPanel::show();
    advance(1000);
    auto panel = GuildBattleApplyPanel::getInstance();
    EXPECT_EQ(sent, Lines{"guildGetBidInfoEvent"});
    EXPECT_EQ(panel->nameText->text(), u"10000");
    bidData(150000, 20000, 8000);
    EXPECT_EQ(panel->nameText->text(), u"10000");
    // The label shortens 150000 to 15 followed by the text for four zeros but writes 20000 in
    // full. The tooltip gives both numbers unshortened.
    EXPECT_EQ(html(panel->currentCoinsText), "[coins <font color='#0b7200'>15[0000]</font> bid <font color='#0b7200'>20000</font>]");
    EXPECT_EQ(panel->currentCoinsText->toolTip(), u"[coins 150000 bid 20000]");
    bidData(150000, 20000, 25000);
    EXPECT_EQ(panel->nameText->text(), u"25000");
}

// 9999 is under the minimum and abc yields no usable amount, so neither reaches the question.
// 12000abc is read as 12000, and that same number must be sent. Bidding all 10000 coins is
// allowed, whereas 10001 against 10000 is asked about but never sent.
TEST_F(GuildBattlePanelsTest, TheAmountIsReadOnceCheckedAskedAboutAndSent) {
    struct Case {
        const char* typed;
        double coins;
        Lines feedback;
        bool asked;
        Lines bids;
    };
    const std::vector<Case> cases = {
        {"9999", 90000, {"feedback:[3000109]|"}, false, {}},
        {"abc", 90000, {"feedback:[3000109]|"}, false, {}},
        {"12000abc", 90000, {}, true, {"guildBidEvent:12000"}},
        {"10000", 10000, {}, true, {"guildBidEvent:10000"}},
        {"10001", 10000, {"feedback:[3000021]|"}, true, {}},
    };
    GuildBattleApplyPanel::show();
    advance(1000);
    auto panel = GuildBattleApplyPanel::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        bidData(c.coins, 0, 0);
        // Typed after the bid data, since that data writes its own proposal into the field and
        // would overwrite the amount under test.
        panel->nameText->setText(rt::String::fromUtf8(c.typed));
        feedback.lines.clear();
        sent.clear();
        click(panel->applyBtn);
        auto pay = game::module::PayPanel::existing();
        // Recorded before the OK click, which can close the question and would make the later
        // check read false.
        const bool asked = pay && pay->isShow();
        EXPECT_EQ(asked, c.asked);
        if (asked) click(pay->okBtn);
        EXPECT_EQ(feedback.lines, c.feedback);
        EXPECT_EQ(sent, c.bids);
        // A question still open here would count as asked in the next row, even if that row never
        // raised one.
        if (pay && pay->isShow()) pay->closePanel();
        advance(1000);
    }
    // 20000 is well above the minimum, so the missing bid data is what has to stop the bid.
    // Whether the question appears is left open; if it does, it is confirmed, and still nothing
    // may go out.
    guild()->guildBidVO(nullptr);
    panel->nameText->setText(u"20000");
    sent.clear();
    click(panel->applyBtn);
    if (auto pay = game::module::PayPanel::existing(); pay && pay->isShow()) click(pay->okBtn);
    EXPECT_TRUE(sent.empty()) << "no bid data: nothing is sent";
}

}  // namespace
