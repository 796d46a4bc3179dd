// The inn's sailors tab in the inn window on the manual clock: the enlist button against the
// fleet's maximum, the mode the "volunteers" cool-down preselects, what an enlist click sends,
// the "sailor" count-down's texts, styles and purchase buttons, the count-down below zero, the
// guide point, and a tab dropped with its count-downs registered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../WindowFixture.h"
#include "game/common/Constants.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/display/GameTextField.h"
#include "game/events/inn/EnlistSailorEvent.h"
#include "game/model/InnModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/inn/Inn.h"
#include "game/module/inn/SailorsTab.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/utils/MyTimerManager.h"
#include "game/utils/ToolTipUtil.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/vo/inn/InnInfoVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/InputDriver.h"
#include "rt/Point.h"
#include "rt/XML.h"
#include "support/FeedbackLog.h"
#include "support/Json.h"
#include "support/JsonResource.h"

namespace {

using game::common::Constants;
using game::module::inn::Inn;
using game::module::inn::SailorsTab;
using game::vo::main::CoolDownSimpleVO;
namespace FN = game::module::feature;

// Drives the sailors tab from outside: the tests write role, cool-down and inn records into the
// shared model locators and read the tab's widgets back. Enlist requests are caught by a listener
// on the inn's dispatcher and kept as strings in enlists. SetUp puts texts, layouts and static
// data in place before a tab is built, and the manual clock moves only when a test advances it, so
// a count-down's value can be known exactly. Most tests take the tab from the opened inn window,
// while the last one makes a bare tab to check its destruction.
class SailorsTabTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // The tests compare against these short texts with their placeholders filled in: "{0}
        // coins" with 150 reads "150 coins", and "{0} Lv.{1}" with the skill title and level reads
        // "Rigging Lv.3".
        for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
                 {"810010", "Full"}, {"810002", "Free"}, {"810003", "{0} coins"}, {"810319", "CD "},
                 {"810320", "Ready"}, {"810323", "Not yet"}, {"810318", "Sailors"}, {"200602", "{0} Lv.{1}"},
                 {"1500126", "every {0}"}, {"1500118", "every {0}, {1} more"}})
            setText(id, text);
        // The name must match the view attribute of clearCDBtn in the cdList layout below.
        defineSymbols(R"([{"name": "gameUI.btn.ClearCD", "kind": "SimpleButton", "bounds": [0, 0, 16, 16]}])");
        // The name attributes match the tab members the tests read. sailorTimeText gets a real
        // position and size because the purchase buttons are placed relative to it.
        Constants::UIC_INN() = rt::XML::parse(
            u"<Inn><npc name='npc_innkeeper'/><sailors>"
            u"<text style='gameTextField' name='silorsNumText'/><text style='gameTextField' name='upsilorsNumText'/>"
            u"<text style='gameTextField' name='leverText'/><text style='gameTextField' name='upText'/>"
            u"<text style='gameTextField' name='sailorTokenText'/><text style='gameTextField' name='volunteerTokenText'/>"
            u"<text style='gameTextField' name='volunteerTimeText'/>"
            u"<text style='gameTextField' name='sailorTimeText' property='{\"x\":100,\"y\":50,\"width\":200,\"height\":20}'/>"
            u"<button style='button1' name='sailorRaisedBtn' property='{\"x\":40,\"y\":200}'/>"
            u"<button style='button1' name='cancelBtn'/>"
            u"<volunteerRaido property='{\"x\":10,\"y\":100}'/><drinkingRaido property='{\"x\":10,\"y\":130}'/>"
            u"</sailors></Inn>");
        Constants::UIC_GAME_UI() = rt::XML::parse(
            u"<GameUI><cdList><normal style1='{\"size\":11}' style2='{\"size\":12}' style3='{\"size\":13}'/>"
            u"<sailor><displayObject view='gameUI.btn.ClearCD' name='clearCDBtn'/><button style='button1' name='clearToken'/>"
            u"</sailor></cdList></GameUI>");
        auto res = testsupport::JsonResource::install();
        res->json[u"SkillsStaticData"] = testsupport::json(R"([{"skill_id": 7, "title": "Rigging"}])");
        open({FN::FeatureName::INN_PARTNERS, FN::FeatureName::INN_SAILORS}, {});
        // 10 sailors of 100 leaves room in the fleet, so the enlist button starts enabled for the
        // tests that click it.
        role(10, 100);
        enlists.clear();
        // The listener is registered under this fixture and the key "enlist"; TearDown has to pass
        // the same pair to take it off.
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_INN)
            ->addEventListener(game::events::inn::EnlistSailorEvent::EVENT_ID, this, u"enlist", [this](rt::Event& e) {
                auto& ev = static_cast<game::events::inn::EnlistSailorEvent&>(e);
                // The suffix records auto_cd, so "FREE/plain" is a free enlistment sent without
                // it.
                enlists.push_back(ev.mode.toUtf8() + (ev.auto_cd ? "/auto" : "/plain"));
            });
    }
    // The handler captures this fixture, and the dispatcher is not owned by it, so the listener
    // must go before the fixture is destroyed.
    void TearDown() override {
        game::mvc::control::MvcEventDispatcher::getInstance(Constants::MN_INN)
            ->removeEventListener(game::events::inn::EnlistSailorEvent::EVENT_ID, this, u"enlist");
        WindowFixture::TearDown();
    }
    // Fills a fresh role record completely before handing it to the model, since the tab reads
    // both numbers as soon as the record is set.
    static void role(std::int32_t sailors, std::uint32_t max) {
        auto r = rt::make<game::vo::main::RoleVO>();
        r->sailors = sailors;
        r->max_sailors = max;
        game::model::MainModelLocator::getInstance()->main->role(r);
    }
    // Times are in seconds, so 30 left shows as "00:30". The total of 5 is fixed, which is why the
    // token texts end in "/5".
    static rt::Ref<CoolDownSimpleVO> record(std::int32_t left, std::uint32_t bound, std::uint32_t tokens) {
        auto cd = rt::make<CoolDownSimpleVO>();
        cd->left_time = left;
        cd->bound_time = bound;
        cd->tokens = tokens;
        cd->token_total = 5;
        cd->token_price = 2;
        return cd;
    }
    static void sailorCD(std::int32_t left, std::uint32_t bound, std::uint32_t tokens) {
        game::model::MainModelLocator::getInstance()->coolDown->sailor(record(left, bound, tokens));
    }
    // The bound stays at 100 because the volunteers tests vary only the time left and the tokens.
    static void volunteersCD(std::int32_t left, std::uint32_t tokens) {
        game::model::MainModelLocator::getInstance()->coolDown->volunteers(record(left, 100, tokens));
    }
    // Opens the shared inn window on its sailors page and lets a second pass. Callers set their
    // cool-down records after this call; otherwise that second would already be taken off them.
    rt::Ref<SailorsTab> shown() {
        auto inn = Inn::instance();
        ui->openWindow(inn, game::common::WindowName::INN_SAILORS_TAB);
        advance(1000);
        return inn->sailorsTab();
    }
    // One second of the manual clock, which is one step of a running count-down.
    void tick() { advance(1000); }
    // With no radio button selected the value is nullish, and this gives an empty string instead.
    static std::string mode(const rt::Ref<SailorsTab>& tab) {
        const rt::Value v = tab->group()->selectedValue();
        return v.isNullish() ? "" : rt::toString(v).toUtf8();
    }
    std::vector<std::string> enlists;
};

TEST_F(SailorsTabTest, TheEnlistButtonFollowsTheFleetsSailors) {
    struct Case {
        std::int32_t sailors;
        std::uint32_t max;
        bool enabled;
        const char* tip;
        const char* shown;
    };
    auto tab = shown();
    ASSERT_TRUE(tab && tab->sailorRaisedBtn && tab->upsilorsNumText);
    // Reaching the maximum counts as full, so 100/100, 120/100 and even 0/0 disable the button,
    // and the text shows the real numbers without clamping. The 99/100 case follows a full one, so
    // it also checks that the "Full" tip is taken away again.
    for (const Case& c : {Case{100, 100, false, "Full", "100 / 100"}, Case{99, 100, true, "", "99 / 100"},
                          Case{120, 100, false, "Full", "120 / 100"}, Case{0, 0, false, "Full", "0 / 0"}}) {
        SCOPED_TRACE(c.shown);
        role(c.sailors, c.max);
        EXPECT_EQ(tab->sailorRaisedBtn->enabled(), c.enabled);
        EXPECT_EQ(tab->upsilorsNumText->text().toUtf8(), c.shown);
        EXPECT_EQ(game::utils::ToolTipUtil::getInstance(tab->sailorRaisedBtn)->toolTip().toUtf8(), c.tip);
    }
}

TEST_F(SailorsTabTest, TheVolunteersRecordPreselectsTheMode) {
    struct Case {
        std::int32_t left;
        std::uint32_t tokens;
        const char* mode;
        const char* text;
    };
    auto tab = shown();
    ASSERT_TRUE(tab && tab->volunteerTimeText && tab->volunteerTokenText);
    EXPECT_EQ(mode(tab), "FREE") << "before any record";
    // FREE needs both no time left and at least one token. With 30 seconds left, 3 tokens do not
    // help; with no time left and no tokens the text says "Ready" but the mode is still COINS. The
    // last case checks that the selection also switches back to FREE.
    for (const Case& c : {Case{30, 3, "COINS", "CD 00:30"}, Case{0, 2, "FREE", "Ready"}, Case{0, 0, "COINS", "Ready"},
                          Case{0, 1, "FREE", "Ready"}}) {
        SCOPED_TRACE(std::to_string(c.left) + "/" + std::to_string(c.tokens));
        volunteersCD(c.left, c.tokens);
        EXPECT_EQ(mode(tab), c.mode);
        EXPECT_EQ(tab->volunteerTimeText->text().toUtf8(), c.text);
        EXPECT_EQ(tab->volunteerTokenText->text().toUtf8(), std::to_string(c.tokens) + "/5");
    }
}

TEST_F(SailorsTabTest, AnEnlistClickSendsTheModeOrRefuses) {
    auto tab = shown();
    ASSERT_TRUE(tab && tab->sailorRaisedBtn);
    testsupport::FeedbackLog feedback;
    volunteersCD(30, 3);  // preselects COINS
    // Overrides the preselected COINS, which is the way to reach the refusal with 30 seconds still
    // running.
    tab->volunteerRaido->setSelected(true);
    input().clickOn(*tab->sailorRaisedBtn);
    EXPECT_TRUE(enlists.empty()) << "free while the volunteers cool down";
    EXPECT_EQ(feedback.lines, (std::vector<std::string>{"feedback:Not yet|"}));
    // With no time left and tokens in hand this record preselects FREE, so the next click goes
    // through as a free enlistment.
    volunteersCD(0, 3);
    input().clickOn(*tab->sailorRaisedBtn);
    // Coins draw on the "sailor" record, which needs tokens for the request to be sent; its 2
    // tokens allow the second click.
    sailorCD(0, 600, 2);
    tab->drinkingRaido->setSelected(true);
    input().clickOn(*tab->sailorRaisedBtn);
    EXPECT_EQ(enlists, (std::vector<std::string>{"FREE/plain", "COINS/plain"}));
    // Coins with the "sailor" tokens spent: the token purchase instead of the request.
    sailorCD(0, 600, 0);
    input().clickOn(*tab->sailorRaisedBtn);
    EXPECT_EQ(enlists.size(), 2u);
    auto tokens = game::module::gameUI::BuyTokenPanel::existing();
    ASSERT_TRUE(tokens && tokens->value);
    EXPECT_EQ(tokens->value->cd_name.toUtf8(), "sailor");
    // Nothing selected: nothing happens.
    tab->group()->clearSelected();
    volunteersCD(0, 3);
    // The record set just above preselects a mode again, so the selection is cleared once more
    // before the click.
    tab->group()->clearSelected();
    input().clickOn(*tab->sailorRaisedBtn);
    EXPECT_EQ(enlists.size(), 2u);
}

TEST_F(SailorsTabTest, TheSailorCountDownPlacesItsPurchaseButtons) {
    struct Case {
        std::int32_t left;
        std::uint32_t bound, tokens;
        const char* text;
        bool clearCD, token;
        std::int32_t style;
    };
    auto tab = shown();
    ASSERT_TRUE(tab && tab->sailorTimeText && tab->clearCDBtn && tab->clearToken && tab->sailorTokenText);
    const auto& t = tab->sailorTimeText;
    // With tokens left, the style follows the time: 30 is over the bound of 10 and gives 3, 5 is
    // within it and gives 2, and 0 gives 1. Time left also brings up the clear button. Without
    // tokens the style is 3 and the token button replaces the clear button, even with 5 seconds
    // still running.
    for (const Case& c : {Case{30, 10, 2, "CD 00:30", true, false, 3}, Case{5, 10, 2, "CD 00:05", true, false, 2},
                          Case{0, 10, 2, "Ready", false, false, 1}, Case{0, 10, 0, "Ready", false, true, 3},
                          Case{5, 10, 0, "CD 00:05", false, true, 3}}) {
        SCOPED_TRACE(std::string(c.text) + " tokens " + std::to_string(c.tokens));
        sailorCD(c.left, c.bound, c.tokens);
        EXPECT_EQ(t->text().toUtf8(), c.text);
        EXPECT_EQ(tab->clearCDBtn->visible(), c.clearCD);
        EXPECT_EQ(tab->clearToken->visible(), c.token);
        EXPECT_EQ(tab->sailorStyle(), c.style);
        EXPECT_EQ(tab->sailorTokenText->text().toUtf8(), std::to_string(c.tokens) + "/5");
        if (c.clearCD) {
            // The offset is taken from the measured text, not from the field's width of 200: with
            // the field at x 100, a text 60 wide would put the button at 170. The clear button
            // sits 4 lower than the text, the token button level with it.
            EXPECT_EQ(tab->clearCDBtn->x(), t->x() + t->textWidth() + 10);
            EXPECT_EQ(tab->clearCDBtn->y(), t->y() + 4);
        }
        if (c.token) {
            EXPECT_EQ(tab->clearToken->x(), t->x() + t->textWidth() + 10);
            EXPECT_EQ(tab->clearToken->y(), t->y());
        }
    }
    // The clear button opens the clear dialog for the "sailor" cool-down; without queues, ordinal 0.
    sailorCD(30, 10, 2);
    input().clickOn(*tab->clearCDBtn);
    auto clear = game::module::gameUI::BuyCDPanel::existing();
    ASSERT_TRUE(clear && clear->value);
    EXPECT_EQ(clear->value->cd_name.toUtf8(), "sailor");
    EXPECT_EQ(clear->value->ordinal, 0u);
    EXPECT_EQ(clear->value->leftTime, 30);
}

TEST_F(SailorsTabTest, ACountDownGoesBelowZeroShowingReadyUntilTheNextRecord) {
    auto tab = shown();
    ASSERT_TRUE(tab && tab->sailorTimeText);
    auto timers = game::utils::MyTimerManager::getInstance();
    sailorCD(2, 10, 2);
    // A repeated record must not add a second registration, or one tick could take off two
    // seconds; the next check expects 2 to become 1.
    sailorCD(2, 10, 2);  // registered once
    EXPECT_TRUE(timers->hasEventListenerByKey(u"Sailor"));
    tick();
    EXPECT_EQ(tab->sailorTimeText->text().toUtf8(), "CD 00:01");
    tick();
    EXPECT_EQ(tab->sailorTimeText->text().toUtf8(), "Ready");
    tick();
    // The counter itself passes zero, 2, 1, 0, -1, while the text stays at "Ready" instead of
    // showing a negative time.
    EXPECT_EQ(tab->sailorTime(), -1);
    EXPECT_EQ(tab->sailorTimeText->text().toUtf8(), "Ready");
    EXPECT_FALSE(tab->clearCDBtn->visible());
    EXPECT_TRUE(timers->hasEventListenerByKey(u"Sailor")) << "ticking until a record without time left";
    // A record with no time left is what takes the count-down off the timer.
    sailorCD(0, 10, 2);
    EXPECT_FALSE(timers->hasEventListenerByKey(u"Sailor"));
    // Hiding clears the count-down texts and the clear button; a running count-down goes on.
    volunteersCD(30, 1);
    sailorCD(30, 10, 2);
    ASSERT_TRUE(tab->clearCDBtn->visible());
    const std::int32_t before = tab->volunteerTime();
    // Stopping this count-down first leaves "Ready" in its text, so the empty text after closing
    // comes from hiding the tab, and no later tick writes to it.
    sailorCD(0, 10, 2);
    ui->closeWindow(Inn::instance());
    advance(1000);
    EXPECT_EQ(tab->sailorTimeText->text().toUtf8(), "");
    EXPECT_FALSE(tab->clearCDBtn->visible());
    tick();
    EXPECT_LT(tab->volunteerTime(), before);
}

TEST_F(SailorsTabTest, TheInnValuesFillTheTextsAndTheGuidePoint) {
    auto tab = shown();
    ASSERT_TRUE(tab && tab->silorsNumText && tab->leverText && tab->drinkingRaido);
    const auto& info = game::model::InnModelLocator::getInstance()->innInfo;
    // The skill fields are plain assignments, so they are set before sailors(40), the call after
    // which the texts are read.
    info->skill_id = 7;
    info->skill_level = 3;
    info->sailors(40);
    EXPECT_EQ(tab->silorsNumText->text().toUtf8(), "40");
    EXPECT_EQ(tab->leverText->text().toUtf8(), "Rigging Lv.3");
    EXPECT_EQ(tab->upText->text().toUtf8(), "") << "no second skill";
    // Removes the record so that the coins update meets a model without one.
    game::model::MainModelLocator::getInstance()->coolDown->sailor(nullptr);
    info->coins(150);
    EXPECT_EQ(tab->drinkingRaido->label().toUtf8(), "150 coins");
    EXPECT_TRUE(game::model::MainModelLocator::getInstance()->coolDown->sailor()) << "an empty record is made";
    const auto& b = tab->sailorRaisedBtn;
    const auto p = tab->getSailorRaisedBtn();
    ASSERT_TRUE(p);
    // The guide point is 4 left of the middle of the button's top edge, in global coordinates.
    // With the button at 40,200 and a width of 80, that is 76,200 in the tab's own space.
    const rt::Point expected = tab->localToGlobal(rt::Point(b->x() + b->width() / 2 - 4, b->y()));
    EXPECT_EQ(p->x, expected.x);
    EXPECT_EQ(p->y, expected.y);
}

TEST_F(SailorsTabTest, ATabDroppedWithItsCountDownsLeavesNothingOnTheTimer) {
    auto timers = game::utils::MyTimerManager::getInstance();
    {
        // Built without the window, so this reference is the one that keeps the tab alive and the
        // end of the block destroys it. The records still reach it, which shows that the tab
        // listens to the model without being opened.
        auto tab = rt::make<SailorsTab>();
        sailorCD(30, 10, 2);
        volunteersCD(30, 2);
        ASSERT_TRUE(timers->hasEventListenerByKey(tab->getSailorKey()));
        ASSERT_TRUE(timers->hasEventListenerByKey(tab->getVolunteersKey()));
    }
    // The keys are written out because the tab that supplies them is gone.
    EXPECT_FALSE(timers->hasEventListenerByKey(u"Sailor"));
    EXPECT_FALSE(timers->hasEventListenerByKey(u"Volunteers"));
    // A registration left on the timer or the model would now call into the destroyed tab; the
    // tick and the two model updates each give it the chance.
    tick();
    sailorCD(20, 10, 2);  // the model goes on without it
    game::model::InnModelLocator::getInstance()->innInfo->coins(3);
}

}  // namespace
