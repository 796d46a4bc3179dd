// The token purchase dialog: hidden until the offer, the first row bought, sold out, the second
// pass of the cool-down check, "move" leaving the exploration, the move clip on every close in
// the exploration scene, an offer without rows, and the dialog destroyed while bound.
#include <gtest/gtest.h>

#include "PurchaseDialogFixture.h"
#include "../vip/VipSkins.h"
#include "game/module/vip/VipPanel.h"
#include "game/common/CDRequestManager.h"
#include "game/common/CommonNew.h"
#include "game/common/SceneName.h"
#include "game/display/GameTextField.h"
#include "game/events/role/GetTokenInfoEvent.h"
#include "game/events/role/PurchaseTokenEvent.h"
#include "game/module/gameUI/BuyTokenPanel.h"
#include "game/module/uncharted/Uncharted.h"
#include "game/module/uncharted/UnchartedBtnScene.h"
#include "game/vo/main/CartsVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "rt/kit/GBox.h"
#include "support/Json.h"
#include "support/SingletonChecks.h"

using game::events::role::PurchaseTokenEvent;
using game::module::gameUI::BuyTokenPanel;
using game::module::uncharted::Uncharted;

namespace {

// Opens the token purchase dialog for a named cool-down, answers it by putting an offer into the
// main model, and checks the lines shown, the events sent and the effects on the exploration
// scene. An opening asks for the offer with GetTokenInfoEvent and the dialog stays invisible until
// rows arrive, so the tests call open() first and offer() second. The dialog is one shared
// instance bound to the model, which is why later offers must be ignored once it is closed or
// destroyed. The cool-down's name selects the texts, the visible parts and what cancel does.
static_assert(ClosedSingleton<BuyTokenPanel>);

class BuyTokenPanelTest : public PurchaseDialogFixture {
protected:
    void SetUp() override {
        PurchaseDialogFixture::SetUp();
        game::common::Common::uid() = u"u42";
        // The starting state is a build with payment on; SoldOut switches it per case because the
        // recharge link depends on it.
        game::common::CommonNew::is_pay() = true;
        testsupport::defineVipSkins(*config);
    }
    // A cool-down record with a token price, made anew for each call so that no test sees
    // another's changes.
    static rt::Ref<game::vo::main::CoolDownSimpleVO> record() {
        auto r = rt::make<game::vo::main::CoolDownSimpleVO>();
        r->token_total = 3;
        r->token_price = 20;
        r->bound_time = 100;
        return r;
    }
    // Returns the shared instance after the opening has run. At this point the dialog exists but
    // is still invisible, since no offer has come.
    rt::Ref<BuyTokenPanel> open(const char16_t* name) {
        BuyTokenPanel::showPanel(rt::make<PurchaseTokenEvent>(u"Voyage", name, record()));
        advance(1000);
        return BuyTokenPanel::existing();
    }
    // Stands in for the server's answer: assigning cartsVO on the model is what notifies a bound
    // dialog, so no direct call to the panel is needed.
    static void offer(const std::string& json) {
        game::model::MainModelLocator::getInstance()->main->cartsVO(
            game::vo::main::CartsVO::getInstanceByObject(testsupport::json(json)));
    }
    // The first row, 2 tokens for 30 gold, is the one the dialog sells; the second exists to show
    // that it is not picked.
    static constexpr const char* kOffer = R"({"left": 2, "total": 5, "carts": [{"n": 2, "golds": 30}, {"n": 5, "golds": 70}]})";
    // Lists the purchase requests as name/count in the order sent, so "discover/2" means two
    // tokens, the count of the first row.
    std::vector<std::string> purchases() const {
        std::vector<std::string> out;
        for (const auto& e : events)
            if (const auto p = rt::as<PurchaseTokenEvent>(e)) out.push_back(p->cd_name.toUtf8() + "/" + std::to_string(p->n));
        return out;
    }
    // Any scene other than the exploration would do for false; 0 is used as the plain value.
    static void inExploration(bool on) {
        game::model::MainModelLocator::getInstance()->main->nowScene(
            on ? static_cast<std::int32_t>(game::common::SceneName::UNCHARTED) : 0);
    }
};

TEST_F(BuyTokenPanelTest, HiddenUntilTheOfferThenTheFirstRowIsBought) {
    auto panel = open(u"discover");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->visible()) << "until the offer arrives";
    EXPECT_EQ(sent, std::vector<std::string>{"GetTokenInfoEvent"});
    EXPECT_EQ(last<game::events::role::GetTokenInfoEvent>()->cd_name, u"discover");
    offer(kOffer);
    EXPECT_TRUE(panel->visible());
    // The line reads left/total from the offer, here 2 of 5.
    EXPECT_EQ(panel->cdText->text(), u"[22010041]2/5");
    EXPECT_EQ(panel->tokenName->text(), u"[040136 Voyage]");
    EXPECT_EQ(panel->topTitle->text(), u"[200434 Voyage Voyage]");
    EXPECT_EQ(panel->goldText1->text(), u"30");
    EXPECT_TRUE(panel->okBtn->visible());
    EXPECT_TRUE(panel->isShowCheckBox->visible());
    EXPECT_FALSE(panel->vipLinkText->visible());
    // Opened again while open: the other cool-down's offer is asked for and shown.
    sent.clear();
    BuyTokenPanel::showPanel(rt::make<PurchaseTokenEvent>(u"Story", u"story", record()));
    advance(1000);
    EXPECT_EQ(sent, std::vector<std::string>{"GetTokenInfoEvent"});
    EXPECT_FALSE(panel->visible());
    offer(kOffer);
    EXPECT_TRUE(panel->visible());
    EXPECT_EQ(panel->tokenName->text(), u"[040136 Story]");
    // Switches back to "discover" without letting time pass; the offer that follows is still
    // enough to fill the dialog for the click.
    BuyTokenPanel::showPanel(rt::make<PurchaseTokenEvent>(u"Voyage", u"discover", record()));
    offer(kOffer);
    click(panel->okBtn);
    EXPECT_EQ(purchases(), std::vector<std::string>{"discover/2"}) << "the first row's count";
    EXPECT_FALSE(panel->isShow());
    // A further offer after the purchase must neither buy again nor count, so the list keeps its
    // single entry.
    offer(kOffer);
    EXPECT_EQ(purchases().size(), 1u) << "the offer reaches an open dialog only";
}

TEST_F(BuyTokenPanelTest, SoldOut) {
    struct Case {
        bool pay;
        bool link;
    };
    // With payment on, a sold-out offer swaps the price row, question and OK for the recharge
    // link. With payment off those parts stay, and OK merely closes.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        game::common::CommonNew::is_pay() = c.pay;
        // Both cases read purchases(), so events from the previous round have to go first.
        events.clear();
        auto panel = open(u"story");
        // The offer still has a row with a price although left is 0, so it is the remaining count
        // and not a missing row that makes it sold out.
        offer(R"({"left": 0, "total": 5, "carts": [{"n": 1, "golds": 10}]})");
        EXPECT_EQ(panel->vipLinkText->visible(), c.link);
        EXPECT_EQ(panel->okBtn->visible(), !c.link);
        EXPECT_EQ(panel->line1HBox->visible(), !c.link);
        EXPECT_EQ(panel->topTitle->visible(), !c.link);
        if (!c.link) {
            click(panel->okBtn);
            EXPECT_FALSE(panel->isShow()) << "OK closes";
            EXPECT_TRUE(purchases().empty()) << "nothing left to buy";
        } else {
            click(panel->vipLinkText);
            ASSERT_TRUE(game::module::vip::VipPanel::existing());
            EXPECT_TRUE(game::module::vip::VipPanel::existing()->isShow()) << "the recharge link";
            // The VIP window opened by the link is hidden and given time to go, so that the next
            // click reaches this dialog's close button.
            game::module::vip::VipPanel::hidePanel();
            advance(1000);
            click(panel->closeBtn());
        }
    }
}

TEST_F(BuyTokenPanelTest, OpenedByTheCheckOkRunsTheCheckAgainWithoutTheTokenTest) {
    std::vector<bool> continued;
    auto coolDown = record();  // no token left
    // Enters through the cool-down check instead of showPanel. With no token left the check opens
    // the dialog itself and leaves its data set, which marks this opening as one to hand back to
    // the check.
    game::common::CDRequestManager::getInstance()->checkCDDO(u"Voyage", coolDown, 0, u"discover", 4,
                                                             [&](bool autoCD) { continued.push_back(autoCD); });
    advance(1000);
    auto panel = BuyTokenPanel::existing();
    ASSERT_TRUE(panel && panel->data);
    offer(kOffer);
    EXPECT_EQ(panel->topTitle->text(), u"[200454 Voyage Voyage]");
    click(panel->okBtn);
    EXPECT_TRUE(purchases().empty()) << "no purchase of its own";
    // The single false is the value the check passes on when OK lets it run again, now skipping
    // the token test.
    EXPECT_EQ(continued, std::vector<bool>{false}) << "the check went on to the request";
}

TEST_F(BuyTokenPanelTest, MoveCancelLeavesTheExplorationAndEveryCloseThereMovesOn) {
    // The scene has to be set before the dialog closes, because the move clip plays only for
    // closes inside the exploration.
    inExploration(true);
    const auto uncharted = Uncharted::instance();
    auto panel = open(u"move");
    offer(kOffer);
    EXPECT_EQ(panel->cdText->text(), u"[2201004]2/5");
    // In "move" the cancel button carries its own label for leaving; the check after the click
    // makes sure the shared button gets its usual label back.
    EXPECT_EQ(panel->cancelBtn->label(), u"[201411]");
    click(panel->cancelBtn);
    EXPECT_EQ(uncharted->btnScence->quits(), 1u);
    EXPECT_EQ(uncharted->moveClipPlays(), 1u);
    EXPECT_EQ(panel->cancelBtn->label(), u"[010605]") << "back after closing";

    // Each way of closing plays the clip once: one play from the move dialog above plus three here
    // gives the 4 checked below.
    for (const char* way : {"ok", "cancel", "close"}) {
        auto p = open(u"discover");
        offer(kOffer);
        click(std::string(way) == "ok" ? rt::Ref<rt::DisplayObject>(p->okBtn)
              : std::string(way) == "cancel" ? rt::Ref<rt::DisplayObject>(p->cancelBtn)
                                             : rt::Ref<rt::DisplayObject>(p->closeBtn()));
        EXPECT_FALSE(p->isShow()) << way;
    }
    EXPECT_EQ(uncharted->moveClipPlays(), 4u);
    EXPECT_EQ(uncharted->btnScence->quits(), 1u) << "only the move dialog's cancel leaves";

    // Same dialog and same cancel as in the loop, only the scene differs, so the unchanged count
    // isolates the scene test.
    inExploration(false);
    auto p = open(u"discover");
    offer(kOffer);
    click(p->cancelBtn);
    EXPECT_EQ(uncharted->moveClipPlays(), 4u) << "outside the exploration no clip";
}

TEST_F(BuyTokenPanelTest, QuestionLinesByCoolDown) {
    struct Case {
        const char16_t* name;
        const char* question;
        const char* ok;
    };
    // Names are matched in different ways: "story_9" still gets a story question although its name
    // has a suffix. A {0} text shows the cool-down's title after the id, as in "[110657 Voyage]".
    const Case cases[] = {
        {u"quick_attack", "[110648]", "[010301]"},
        {u"popular", "[1500332]", "[200446]"},
        {u"story_9", "[110657 Voyage]", "[010301]"},
        {u"gold_route", "[9200125 Voyage]", "[010301]"},
    };
    for (const Case& c : cases) {
        auto panel = open(c.name);
        offer(kOffer);
        EXPECT_EQ(panel->topTitle->text().toUtf8(), c.question);
        EXPECT_EQ(panel->okBtn->label().toUtf8(), c.ok);
        // Story cool-downs with a suffix offer no do-not-ask-again box, and "gold_route" has no
        // left/total line; the other rows keep both.
        EXPECT_EQ(panel->isShowCheckBox->visible(), std::u16string(c.name) != u"story_9");
        EXPECT_EQ(panel->cdText->visible(), std::u16string(c.name) != u"gold_route");
        click(panel->cancelBtn);
    }
}

TEST_F(BuyTokenPanelTest, AnOfferWithoutRowsLeavesTheDialogHiddenAndADestroyedOneIsHarmless) {
    auto panel = open(u"discover");
    // Without "carts" there is nothing to sell, so the dialog waits invisibly; the next complete
    // offer must still bring it up, which shows the binding survived.
    offer(R"({"left": 3, "total": 5})");
    EXPECT_FALSE(panel->visible());
    offer(kOffer);
    EXPECT_TRUE(panel->visible());
    // The local reference must go before the drop, otherwise it would keep the panel alive and the
    // calls below would not test a destroyed one.
    panel = nullptr;
    rt::Singletons::drop<BuyTokenPanel>();
    offer(kOffer);
    role()->vip = 2;
    // Role and offer are both published after the drop. Neither may reach the old panel, and
    // neither may create a new one.
    game::model::MainModelLocator::getInstance()->main->role(rt::make<game::vo::main::RoleVO>());
    EXPECT_FALSE(BuyTokenPanel::exists());
}

}  // namespace
