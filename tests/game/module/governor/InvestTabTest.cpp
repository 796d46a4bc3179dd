// The investment tab on the manual clock: the invested total's count-up and flash, the
// shareholders' window of ten, the fill-in link, the typed amount, the cool-down check before
// the request (token and clear dialogs), the cool-down row and its token button, the shareholder
// rows, and a tab destroyed with its timers running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BuyPanelFixture.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/components/velmarComponents/List.h"
#include "game/display/GameTextField.h"
#include "game/events/governor/GetInvestEvent.h"
#include "game/events/governor/InvestEvent.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/model/GovernorModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/governor/InvestItem.h"
#include "game/module/governor/InvestTab.h"
#include "game/module/rank/RankUserInfoWindow.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/HashMap.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/governor/HarborEconomyVO.h"
#include "game/vo/governor/InvestVO.h"
#include "game/vo/governor/InvestmentVO.h"
#include "game/vo/governor/ShareholderSimpleVO.h"
#include "game/vo/harbor/HarborSimpleVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Array.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"
#include "rt/Weakly.h"
#include "rt/XML.h"
#include "rt/tween/TweenMax.h"
#include "support/Json.h"
#include "support/SeenViews.h"

namespace {

using game::common::Constants;
using game::module::governor::InvestItem;
using game::module::governor::InvestTab;
using game::vo::governor::InvestmentVO;

// These equal style2 and style3 of the cdList layout below: the countdown's colour under the
// bound, and its colour at or above it.
constexpr std::uint32_t kFree = 0xffff99, kBlocked = 0xff6600;

// The models are shared instances the tab is bound to. Storing a record through a helper redraws
// the tab at once, so tests set a record and read the tab's fields without a separate draw call.
// Requests that pass the cool-down check end up in sent as text.
class InvestTabTest : public BuyPanelFixture {
protected:
    void SetUp() override {
        BuyPanelFixture::SetUp();
        // The bar has 100 frames, so its frame number reads as a percentage of the way to the next
        // scale.
        defineSymbols(R"([{"name": "gov.Clear", "kind": "Sprite", "bounds": [0, 0, 16, 16]},
            {"name": "gov.Bar", "kind": "MovieClip", "frames": 100},
            {"name": "gov.Line", "kind": "Sprite", "bounds": [0, 0, 400, 1]},
            {"name": "gov.Input", "kind": "MovieClip", "bounds": [0, 0, 130, 26], "children": [
              {"name": "inputTxt", "type": "TextField", "input": true, "bounds": [5, 3, 120, 20]}]}])");
        Constants::UIC_GOVERNOR() = rt::XML::parse(uR"(<Governor><investTab>
            <displayObject view="gov.Input" name="inputBox" property='{"x": 20, "y": 300}'/>
            <bloodBar><view>gov.Bar</view></bloodBar><rewardIcon/>
            <text name="occupancyText"/><text name="scopeText"/><text name="developmentalText"/>
            <text name="totalInvestedText"/><text name="nextNeedText"/><text name="maxCoins"/><text name="prerogativeLink"/>
            <text name="timesText" property='{"x": 20, "y": 370, "width": 100}'/>
            <text name="cdText" property='{"x": 160, "y": 370}'/>
            <button style="button1" name="investedBtn" property='{"x": 20, "y": 335}'/>
            <button style="button1" name="rankBtn"/><button style="button1" name="cancelBtn"/>
            <list/><fullLink/></investTab>
            <investItem><displayObject view="gov.Line" name="linebg"/><displayObject view="gov.Line" name="bg1"/>
            <text name="rankText"/><text name="nicknameText"/><text name="coinsText"/><text name="equityText"/></investItem>
            </Governor>)");
        // The cool-down layout is appended to the game UI's existing one, so what is already there
        // stays in place.
        Constants::UIC_GAME_UI()->appendChild(rt::XML::parse(uR"(<cdList><invest>
            <displayObject view="gov.Clear" name="clearCDBtn"/><button style="button1" name="clearToken"/></invest>
            <normal style1='{"color":"0x33ff33"}' style2='{"color":"0xffff99"}' style3='{"color":"0xff6600"}'/></cdList>)"));
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"200912", "{0}/{1}"}, {"200214", "Mine"}, {"200216", "Top"}, {"040111", "Coins: "}, {"200913", "Max"}})
            setText(id, text);
        // Later checks rest on these values: "me" marks the player's own shareholder entry, 80000
        // coins exceed the maximum of 50000, harbour 7 leads each recorded request, and VIP 4 is
        // the lowest level that shows the token button.
        role()->uid = u"me";
        role()->coins = 80000;
        role()->harbor_id = 7;
        role()->vip = 4;
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GOVERNOR)
            ->addEventListener(game::events::governor::InvestEvent::EVENT_ID, this, u"sent", [this](rt::Event& e) {
                // The listener is registered for this one event id, so the static cast holds. An
                // entry reads harbour, coins, then the flags that are set, as in "7 5000 cd
                // token".
                const auto& i = static_cast<game::events::governor::InvestEvent&>(e);
                sent.push_back(std::to_string(i.harbor_id) + " " + std::to_string(i.coins) + (i.auto_cd ? " cd" : "") +
                               (i.auto_token ? " token" : ""));
            });
        tab = rt::make<InvestTab>();
        stage()->addChild(tab);
        tab->startup();
    }
    void TearDown() override {
        // The id and key must match the registration in SetUp, because the listener captures this
        // fixture and the dispatcher is shared.
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_GOVERNOR)
            ->removeEventListener(game::events::governor::InvestEvent::EVENT_ID, this, u"sent");
        tab = nullptr;
        BuyPanelFixture::TearDown();
    }
    static const rt::Ref<game::vo::governor::InvestVO>& invest() {
        return game::model::GovernorModelLocator::getInstance()->investVO;
    }
    // The coins are the new total, not an added amount; the tab works out the difference from what
    // it shows. Each call stores a fresh record object.
    static void investment(std::uint32_t coins) {
        auto r = rt::make<InvestmentVO>();
        r->coins = coins;
        r->reward_require = u"3000";
        invest()->investmentVO(r);
    }
    static void coolDown(const std::string& json) {
        game::model::MainModelLocator::getInstance()->coolDown->invest(
            game::vo::main::CoolDownSimpleVO::getInstanceByObject(testsupport::json(json)));
    }
    // n shareholders ranked 1..n; the player at index mine (-1: absent).
    static void shareholders(int n, int mine) {
        auto list = rt::make<rt::Array>();
        // Ranks count from 1 but indexes and user ids from 0, so the player at index 14 has rank
        // 15. With mine at -1 no entry gets the player's id.
        for (int i = 0; i < n; ++i)
            list->push(testsupport::json(R"({"rank": )" + std::to_string(i + 1) + R"(, "user_id": ")" +
                                         (i == mine ? std::string("me") : "u" + std::to_string(i)) + R"(", "coins": "10"})"));
        invest()->updataShareholders(rt::Value(list));
    }
    // Reads the ranks in the order of the map the tab currently shows. A tab without a map gives
    // an empty vector.
    std::vector<std::uint32_t> shownRanks() const {
        std::vector<std::uint32_t> ranks;
        const auto& d = tab->myDate();
        for (int i = 0; d && i < d->length(); ++i)
            ranks.push_back(d->getValueByIndex(i).as<game::vo::governor::ShareholderSimpleVO>()->rank);
        return ranks;
    }
    static void click(rt::EventDispatcher& target) { target.dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK)); }
    std::string total() const { return tab->totalInvestedText->text().toUtf8(); }

    rt::Ref<InvestTab> tab;
    std::vector<std::string> sent;
};

TEST_F(InvestTabTest, TheInvestedTotalCountsUpAfterTheFirstRecord) {
    investment(12000);
    EXPECT_EQ(total(), "12000") << "the first record since the show: at once";
    EXPECT_FALSE(tab->counting());

    // The step is the difference over 30, here 3000 / 30 = 100, added every 100 ms. The text stays
    // at the old total until the first tick.
    investment(15000);
    EXPECT_EQ(tab->addCoins(), 100u) << "round(3000 / 30)";
    EXPECT_TRUE(tab->flashing());
    EXPECT_EQ(total(), "12000");
    advance(100);
    EXPECT_EQ(total(), "12100");
    advance(100);
    EXPECT_EQ(total(), "12200");
    // With the two ticks before, this makes 32 where 30 are needed, so a count-up that ran past
    // its total would show more than 15000.
    advance(3000);
    EXPECT_EQ(total(), "15000");
    EXPECT_FALSE(tab->counting()) << "the count-up stops at the total";

    // A fall is not counted down: the first tick jumps straight to the new total and stops.
    investment(14000);
    advance(100);
    EXPECT_EQ(total(), "14000") << "a lower total: on the first tick";
    EXPECT_FALSE(tab->counting());

    // 10 / 30 rounds to 0, and with that step the count-up would never arrive. The step is raised
    // to 1, so ten ticks, one second, reach 14010.
    investment(14010);
    EXPECT_EQ(tab->addCoins(), 1u) << "a difference under 15 still steps";
    advance(2000);
    EXPECT_EQ(total(), "14010");
    EXPECT_FALSE(tab->counting());

    // Hidden and shown again: the next record is drawn at once.
    tab->reset();
    tab->startup();
    investment(900);
    EXPECT_EQ(total(), "900");
}

TEST_F(InvestTabTest, TheShareholdersListShowsTenEntriesAroundThePlayer) {
    // n and mine go to shareholders(); first and last are the ranks expected at the ends of the
    // shown part, and length is its number of entries.
    struct Case {
        const char* name;
        int n, mine;
        std::uint32_t first, last;
        int length;
    };
    // The part ends at the player: index 14 starts at 14 - 9 = 5, which is rank 6, and ends at
    // rank 15. Without the player it starts at 25 - 10 = 15, which is rank 16. Six entries are
    // fewer than ten, so the start stays at 0.
    const std::vector<Case> cases = {
        {"the player at index 3 of 25: the whole map", 25, 3, 1, 25, 25},
        {"at index 14: entries 5 to 14", 25, 14, 6, 15, 10},
        {"absent: the last ten", 25, -1, 16, 25, 10},
        {"absent from six: all six", 6, -1, 1, 6, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shareholders(c.n, c.mine);
        const auto ranks = shownRanks();
        // The length is asserted, not just expected, because front and back below are undefined on
        // an empty vector.
        ASSERT_EQ(static_cast<int>(ranks.size()), c.length);
        EXPECT_EQ(ranks.front(), c.first);
        EXPECT_EQ(ranks.back(), c.last);
    }
    // The rank button toggles the whole list; a reply while it is shown goes back to the
    // player's part and keeps the button as it was.
    shareholders(25, 14);
    // The flag and the caption change together: true goes with "Top" and false with "Mine".
    click(*tab->rankBtn);
    EXPECT_TRUE(tab->isInTern());
    EXPECT_EQ(tab->rankBtn->label(), u"Top");
    shareholders(25, 14);
    EXPECT_TRUE(tab->isInTern());
    EXPECT_EQ(tab->rankBtn->label(), u"Top");
    // One click is enough to switch back, which shows that the reply in between left the flag
    // alone.
    click(*tab->rankBtn);
    EXPECT_FALSE(tab->isInTern());
    EXPECT_EQ(tab->rankBtn->label(), u"Mine");
}

TEST_F(InvestTabTest, TheFillInLinkAndTheTypedAmount) {
    invest()->max_coins(50000);
    EXPECT_EQ(tab->maxCoins->text(), u"/ 50000");
    // The link fills in the smaller of the player's coins and the maximum. The second click, with
    // 30000 coins, takes the other side of that choice.
    click(*tab->fullLink);
    EXPECT_EQ(tab->_inputUint->text(), u"50000") << "80 000 coins, a maximum of 50 000";
    role()->coins = 30000;
    click(*tab->fullLink);
    EXPECT_EQ(tab->_inputUint->text(), u"30000");

    struct Case {
        const char16_t* text;
        std::uint32_t amount;
    };
    // Full-width digits count as digits. Leading spaces and a plus are skipped, and reading stops
    // at the first other character, so "  +42x7" gives 42. A minus gives 0, and 99999999999, too
    // large for 32 bits, gives 0 rather than a wrapped or capped amount.
    for (const Case& c : {Case{u"", 0}, Case{u"abc", 0}, Case{u"\uFF11\uFF12\uFF13", 123}, Case{u"  +42x7", 42},
                          Case{u"-5", 0}, Case{u"99999999999", 0}, Case{u"5000", 5000}}) {
        SCOPED_TRACE(rt::String(c.text).toUtf8());
        EXPECT_EQ(InvestTab::amountOf(c.text), c.amount);
    }
}

TEST_F(InvestTabTest, InvestPassesTheCoolDownCheckFirst) {
    using game::module::gameUI::setting::AutoBuySettingManager;
    auto settings = AutoBuySettingManager::getInstance();
    // The typed amount stays the same for every click in this test, so only the cool-down record
    // and the settings decide the outcome.
    tab->_inputUint->setText(u"5000");
    click(*tab->investedBtn);
    EXPECT_TRUE(sent.empty()) << "no cool-down record yet: nothing to check against";

    // No time is left, so the missing tokens alone stop the request.
    coolDown(R"({"left_time": 0, "tokens": 0, "token_total": 5, "token_price": 2, "queues": [{"ordinal": 1}]})");
    click(*tab->investedBtn);
    EXPECT_TRUE(sent.empty()) << "tokens used up, auto-buy off";
    // The assertion guards the dereference below. The name tells the dialog which cool-down the
    // token is bought for.
    ASSERT_TRUE(game::module::gameUI::BuyTokenPanel::existing());
    EXPECT_EQ(game::module::gameUI::BuyTokenPanel::existing()->value->cd_name, u"invest");

    // Tokens are now left, so the time check decides: 700 is above the bound of 600. The ordinal
    // comes from the record's queue entry and tells the dialog which queue to clear.
    coolDown(R"({"left_time": 700, "bound_time": 600, "tokens": 3, "token_total": 5, "queues": [{"ordinal": 2}]})");
    click(*tab->investedBtn);
    EXPECT_TRUE(sent.empty()) << "at the bound, auto-clear off";
    const auto dialog = game::module::gameUI::BuyCDPanel::existing();
    ASSERT_TRUE(dialog && dialog->value);
    EXPECT_EQ(dialog->value->cd_name, u"invest");
    EXPECT_EQ(dialog->value->ordinal, 2u);

    settings->setAutoSetting(u"invest", AutoBuySettingManager::CD, true);
    click(*tab->investedBtn);
    // The whole vector is compared, so this also confirms that none of the three refused clicks
    // sent anything.
    EXPECT_EQ(sent, std::vector<std::string>{"7 5000 cd token"});
    // The settings manager is a shared instance, so the option is put back. The next request must
    // go out on its own merits, with no time left, and without the cd flag.
    settings->setAutoSetting(u"invest", AutoBuySettingManager::CD, false);
    coolDown(R"({"left_time": 0, "tokens": 3, "token_total": 5, "queues": [{"ordinal": 2}]})");
    click(*tab->investedBtn);
    EXPECT_EQ(sent.back(), "7 5000 token") << "auto_token true even without auto-clear";
}

TEST_F(InvestTabTest, TheCoolDownRowCountsDownWithItsStylesAndButtons) {
    auto timers = game::utils::MyTimerManager::getInstance();
    // Starting one second above the bound covers both sides of it: 601 and 600 are blocked, 599 is
    // free. The comparison therefore includes the bound itself.
    coolDown(R"({"left_time": 601, "bound_time": 600, "tokens": 2, "token_total": 5, "queues": [{"ordinal": 1}]})");
    EXPECT_EQ(tab->timesText->text(), u"2/5");
    // The countdown is registered with the shared timer manager under this key, so the key's
    // presence tells whether it is running.
    EXPECT_TRUE(timers->hasEventListenerByKey(u"Invest"));
    EXPECT_EQ(tab->cdText->color(), kBlocked);
    EXPECT_TRUE(tab->clearCDBtn->visible());
    advance(1000);
    EXPECT_EQ(tab->cdText->color(), kBlocked) << "at the bound";
    advance(1000);
    EXPECT_EQ(tab->cdText->color(), kFree) << "below the bound";

    // Three seconds run the countdown to its end, where the clear button hides without a new
    // record arriving.
    coolDown(R"({"left_time": 3, "bound_time": 600, "tokens": 2, "token_total": 5, "queues": [{"ordinal": 1}]})");
    advance(3000);
    EXPECT_EQ(tab->cdText->text(), u"00:00:00");
    EXPECT_FALSE(tab->clearCDBtn->visible());
    // A record with no time left must leave no countdown registered, and the text has to be right
    // without a tick.
    coolDown(R"({"left_time": 0, "tokens": 0, "token_total": 5, "token_price": 2, "queues": [{"ordinal": 1}]})");
    EXPECT_FALSE(timers->hasEventListenerByKey(u"Invest"));
    EXPECT_EQ(tab->cdText->text(), u"00:00:00");
    EXPECT_EQ(tab->cdText->color(), kFree);

    // The token button: only with no token left, at VIP 4 or above.
    struct Case {
        std::uint32_t vip, tokens;
        bool shown;
    };
    for (const Case& c : {Case{4, 0, true}, Case{4, 1, false}, Case{3, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.vip) + " " + std::to_string(c.tokens));
        // The button is hidden by hand before each case, so a visible one was shown by this record
        // and not left over from the case before.
        tab->clearToken->setVisible(false);
        // The level is set before the record because the record's arrival is what decides whether
        // the button shows.
        role()->vip = c.vip;
        coolDown(R"({"left_time": 0, "tokens": )" + std::to_string(c.tokens) + R"(, "token_total": 5, "token_price": 2})");
        EXPECT_EQ(tab->clearToken->visible(), c.shown);
    }
}

TEST_F(InvestTabTest, TheEconomyAndTheEquity) {
    // 450 of 900 is half the way, which is frame 50 of the bar's 100.
    auto e = rt::make<game::vo::governor::HarborEconomyVO>();
    e->scale = 3;
    e->prosperity = 450;
    e->next_scale_prosperity = 900;
    invest()->harborEconomyVO(e);
    EXPECT_EQ(tab->scopeText->text(), u"3");
    EXPECT_EQ(tab->developmentalText->text(), u"450/900");
    EXPECT_EQ(tab->bloodBar->currentFrame(), 50);
    auto top = rt::make<game::vo::governor::HarborEconomyVO>();
    // next_scale_prosperity is left unset, so there is no ratio to draw. The redraw happens inside
    // the setter, so an exception from it would surface in the call below.
    top->prosperity = 450;
    EXPECT_NO_THROW(invest()->harborEconomyVO(top));
    EXPECT_EQ(tab->bloodBar->currentFrame(), 1) << "no next scale: the first frame";

    auto h = rt::make<game::vo::harbor::HarborSimpleVO>();
    // Equity is held in tenths of a percent: 125 is shown as 12.5%.
    h->equity = 125;
    game::model::MainModelLocator::getInstance()->main->harbor(h);
    EXPECT_EQ(tab->occupancyText->text(), u"12.5%");
    game::model::MainModelLocator::getInstance()->main->harbor(nullptr);
    EXPECT_EQ(tab->occupancyText->text(), u"0%") << "no current harbour";
}

TEST_F(InvestTabTest, AShareholderRow) {
    // tip is the coins' tooltip, empty when the amount is written out. line is whether linebg
    // shows, and own whether bg1 marks the player's row.
    struct Case {
        const char* name;
        std::string json;
        int index;
        std::string coins, tip, equity;
        bool line, own;
    };
    // 100000 is still written out and 100001 is the first amount shortened: it becomes 10W, and
    // the tip keeps the exact figure. Equity 120 gives "12.0%", so the decimal stays even when it
    // is zero.
    const std::vector<Case> cases = {
        {"plain coins", R"({"rank": 3, "nickname": "Ana", "coins": "100000", "equity": 120, "user_id": "u1"})", 2,
         "100000", "", "12.0%", true, false},
        {"myriads with the tip", R"({"rank": 4, "nickname": "Bo", "coins": "100001", "equity": 125, "user_id": "me"})", 9,
         "10W", "Coins: 100001", "12.5%", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto row = rt::make<InvestItem>();
        // The index is set before the data, since setData draws the row and linebg depends on the
        // row's place.
        row->index = c.index;
        row->setData(rt::Value(game::vo::governor::ShareholderSimpleVO::getInstanceByObject(testsupport::json(c.json))));
        EXPECT_EQ(row->coinsText->text().toUtf8(), c.coins);
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(row->coinsText)->toolTip().toUtf8(), c.tip);
        EXPECT_EQ(row->equityText->text().toUtf8(), c.equity);
        EXPECT_EQ(row->linebg->visible(), c.line);
        EXPECT_EQ(row->bg1->visible(), c.own);
    }
    // The name is escaped into its link; a user "0" opens nothing.
    auto row = rt::make<InvestItem>();
    row->setData(rt::Value(game::vo::governor::ShareholderSimpleVO::getInstanceByObject(
        testsupport::json(R"({"rank": 1, "nickname": "<b>x</b>", "user_id": "0"})"))));
    EXPECT_EQ(row->nicknameText->htmlText().indexOf(u"<b>"), -1);
    // The watch covers both clicks below, so finding only "u9" at the end also shows that user "0"
    // was never asked for.
    testsupport::ProfileWatch profiles;
    click(*row->nicknameText);
    EXPECT_TRUE(profiles.asked().empty());
    EXPECT_FALSE(testsupport::profileOpen());
    // The same row is filled again, so its link has to follow the new user rather than keep the
    // earlier one.
    row->setData(rt::Value(game::vo::governor::ShareholderSimpleVO::getInstanceByObject(
        testsupport::json(R"({"rank": 1, "nickname": "Cy", "user_id": "u9"})"))));
    click(*row->nicknameText);
    EXPECT_EQ(profiles.asked(), std::vector<std::string>{"u9"});
}

TEST_F(InvestTabTest, ATabGoneLeavesNoTimerTweenOrBindingBehind) {
    // The cool-down starts the countdown, and the second investment starts a count-up of 1000 a
    // tick together with the flash, so all of them are running when the tab goes.
    coolDown(R"({"left_time": 50, "bound_time": 600, "queues": [{"ordinal": 1}]})");
    investment(100);
    investment(30100);
    ASSERT_TRUE(tab->counting());
    // The text field is held on its own so that its tween can still be asked about once the tab is
    // gone.
    const auto text = tab->totalInvestedText;
    advance(100);
    ASSERT_TRUE(rt::tween::TweenMax::isTweening(text));
    const rt::Weak<InvestTab> weak(tab);
    // The stage and the fixture each hold a reference, so both have to go. reset is not called:
    // destroying the tab must by itself stop everything it started.
    if (tab->parent()) tab->parent()->removeChild(tab);
    tab = nullptr;
    // The weak reference proves that the tab is really destroyed. If a timer or binding still
    // owned it, the checks below would be testing a live tab.
    ASSERT_FALSE(weak.lock());
    EXPECT_FALSE(game::utils::MyTimerManager::getInstance()->hasEventListenerByKey(u"Invest"));
    EXPECT_FALSE(rt::tween::TweenMax::isTweening(text));
    // Each bound model is changed once and the clock then runs on, so a binding or timer left
    // behind would fire here on the destroyed tab.
    EXPECT_NO_THROW({
        investment(5);
        shareholders(3, 1);
        coolDown(R"({"left_time": 9})");
        advance(2000);
    });
}

}  // namespace
