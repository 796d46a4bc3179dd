// The coin purchase dialog and the coin star dialog: the offer rows and the star bonus, the
// star row, the counter of purchases left, staying open after a purchase, bad offers, and the
// dialog destroyed while bound; the guide's arrow on the OK button.
#include <gtest/gtest.h>

#include "PurchaseDialogFixture.h"
#include "game/common/CommonNew.h"
#include "game/components/MyComboBox.h"
#include "game/display/GameTextField.h"
#include "game/events/role/CoinsPurchaseEvent.h"
#include "game/events/role/CoinsStarEvent.h"
#include "game/model/FeatureModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/BuyCoinStarPanel.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/gameUI/SupplementCoinsPanel.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/guide/GuideRoleInfoManager.h"
#include "game/vo/main/CartsVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/StarsItemSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"
#include "rt/kit/GBox.h"
#include "support/GuideWatch.h"
#include "support/Json.h"
#include "support/SingletonChecks.h"

using game::module::gameUI::BuyCoinStarPanel;
using game::module::gameUI::StartNumberScript;
using game::module::gameUI::SupplementCoinsPanel;

namespace {

// Drives the two dialogs through the shared model and reads their fields back. offer() and
// counter() write to the model the way an answer from the server would, and the open coin dialog
// redraws from those writes alone. Clicks go the other way: they end as event names in the
// fixture's sent list, which the tests clear first when only the click's own events count. The
// dialog has to be open before an offer is written, since a closed one takes none over. Both
// dialogs are single instances, so a test that shows one again gets the same object back.
static_assert(ClosedSingleton<SupplementCoinsPanel>);
static_assert(ClosedSingleton<BuyCoinStarPanel>);

class SupplementCoinsPanelTest : public PurchaseDialogFixture {
protected:
    void SetUp() override {
        PurchaseDialogFixture::SetUp();
        // The star row is visible only while this feature is listed, so it is switched on before a
        // test opens the dialog.
        showFeature(true);
    }
    static void showFeature(bool on) {
        auto shows = rt::make<rt::Array>();
        // The list is replaced whole, so nothing from an earlier call stays in it; off means an
        // empty array, not a null one.
        if (on) shows->push(rt::Value(80));
        game::model::FeatureModelLocator::getInstance()->shows = shows;
    }
    static void offer(const std::string& json) {
        // Assigning cartsVO is the only signal the dialog gets. The tests read new texts straight
        // after this call without moving the clock.
        model()->main->cartsVO(game::vo::main::CartsVO::getInstanceByObject(testsupport::json(json)));
    }
    static void counter(std::uint32_t tokens, std::uint32_t total) {
        // A new record is assigned instead of changing the old one's fields, so the assignment
        // itself tells the dialog. counter(3, 5) shows as 3/5: purchases left, then the total.
        auto record = rt::make<game::vo::main::CoolDownSimpleVO>();
        record->tokens = tokens;
        record->token_total = total;
        model()->coolDown->coins(record);
    }
    static const rt::Ref<game::model::MainModelLocator>& model() { return game::model::MainModelLocator::getInstance(); }
    rt::Ref<SupplementCoinsPanel> open() {
        SupplementCoinsPanel::showPanel();
        // The clock is moved on a second, so callers get the dialog with its showing behind it.
        // The result can be empty if showPanel made nothing, which is why the first test asserts
        // it.
        advance(1000);
        return SupplementCoinsPanel::existing();
    }
    static rt::Ref<StartNumberScript> star(const rt::Ref<SupplementCoinsPanel>& panel, std::int32_t i) {
        // The index counts children from zero while the stars of kOffer count from one, so
        // star(panel, 1) is star 2.
        return rt::as<StartNumberScript>(panel->startSp()->getChildAt(i));
    }
    // Flattens the row into one string, so that order, number of stars, greying and clickability
    // are compared at once. With star 1 held of three it gives "1;2 grey clickable;3 grey;", and a
    // row without children gives an empty string.
    static std::string stars(const rt::Ref<SupplementCoinsPanel>& panel) {
        std::string out;
        for (std::int32_t i = 0; i < panel->startSp()->numChildren(); ++i) {
            const auto s = star(panel, i);
            out += std::to_string(s->data.as<game::vo::main::StarsItemSimpleVO>()->star) +
                   (s->filters() && s->filters()->length() > 0 ? " grey" : "") + (s->buttonMode() ? " clickable" : "") + ";";
        }
        return out;
    }
    // Not valid JSON as it stands: offerAt has to fill in %STAR% first. The multiply values are
    // percentages added to a row's coins, so star 1 turns 1000 into 1200.
    static constexpr const char* kOffer = R"({"left": 4, "total": 5, "carts": [{"n": 1, "golds": 2, "coins": 1000},
        {"n": 3, "golds": 8, "coins": 4000}], "starinfo": {"max_star": 3, "current_star": %STAR%, "stars": [
        {"star": 1, "multiply": 20, "need_gold": 10, "introduction": "One"},
        {"star": 2, "multiply": 50, "need_gold": 20, "introduction": "Two"},
        {"star": 3, "multiply": 80, "need_gold": 40, "introduction": "Three"}]}})";
    static std::string offerAt(int star) {
        std::string s = kOffer;
        // Six is the length of the placeholder. The replacement is made in a copy, so the template
        // serves any number of calls.
        s.replace(s.find("%STAR%"), 6, std::to_string(star));
        return s;
    }
};

TEST_F(SupplementCoinsPanelTest, TheFirstRowWithTheCurrentStarsBonusAndTheStarRow) {
    // The counter is written before the dialog exists, so the text checked below proves that
    // showing reads the present value and does not wait for a change.
    counter(3, 5);
    auto panel = open();
    ASSERT_TRUE(panel && panel->isShow());
    EXPECT_EQ(sent, std::vector<std::string>{"GetCoinsInfoEvent"}) << "each showing asks for the offer";
    EXPECT_EQ(panel->cdText->text(), u"[22010041]3/5");
    EXPECT_FALSE(panel->vipLinkText->visible());

    struct Case {
        int current;
        const char* coins;
        const char* stars;
    };
    // The bonus is the current star's own percentage, neither summed nor compounded over the lower
    // stars: at star 2 it is 1000 + 50% = 1500, not 1700 or 1800. Stars up to the current one are
    // plain, and of the higher ones only the very next is clickable, so at star 3 none is.
    const Case cases[] = {
        {0, "[2201013 1000]", "1 grey clickable;2 grey;3 grey;"},
        {1, "[2201013 1200]", "1;2 grey clickable;3 grey;"},
        {2, "[2201013 1500]", "1;2;3 grey clickable;"},
        {3, "[2201013 1800]", "1;2;3;"},
        {7, "[2201013 1000]", "1;2;3;"},  // a current star the offer does not list: no bonus
    };
    for (const Case& c : cases) {
        // The same open dialog receives the offers one after another, so a star row that was added
        // to instead of rebuilt would fail from the second case on.
        offer(offerAt(c.current));
        EXPECT_EQ(panel->getCoinsText->text().toUtf8(), c.coins) << c.current;
        // buyconis keeps the row's bare amount and the bonus goes into the text only. The star
        // dialog needs the bare amount to work out its own before and after values.
        EXPECT_EQ(panel->buyconis, 1000u) << "before the bonus";
        EXPECT_EQ(panel->selectnum, 1u);
        EXPECT_EQ(panel->goldText->text(), u"[2201014 2]");
        EXPECT_EQ(panel->goldText1->text(), u"2");
        EXPECT_EQ(stars(panel), c.stars) << c.current;
        EXPECT_TRUE(panel->startSp()->visible());
        EXPECT_EQ(panel->coinsCombo->length(), 2);
        EXPECT_EQ(panel->coinsCombo->getItemLabelAt(1), u"3[2201006]");
    }

    panel->coinsCombo->setSelectedIndex(1);
    // The change event is sent by hand here, as a choice by the user would send it; the dialog
    // takes the new row over on it.
    panel->coinsCombo->dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
    EXPECT_EQ(panel->selectnum, 3u);
    EXPECT_EQ(panel->buyconis, 4000u);
    // The last case left current star 7, which has no entry, so the 4000 stays without a bonus.
    // With star 1 it would read 4800.
    EXPECT_EQ(panel->getCoinsText->text(), u"[2201013 4000]");
    EXPECT_EQ(panel->goldText1->text(), u"8");

    // The feature is switched off before the offer, so the redraw caused by the offer sees the new
    // list. That offer also brings the selection back to the first row: 1000 + 50% = 1500, where
    // the second row would give 6000.
    showFeature(false);
    offer(offerAt(2));
    EXPECT_FALSE(panel->startSp()->visible()) << "the star feature hidden";
    EXPECT_EQ(panel->getCoinsText->text(), u"[2201013 1500]") << "the bonus still counts";
}

// The guide's coin supply step points at the open dialog's OK button.
TEST_F(SupplementCoinsPanelTest, TheGuidesCoinSupplyStepPointsAtOk) {
    testsupport::GuideWatch watch(*ui);
    auto panel = open();
    offer(offerAt(1));
    // The expected arrow position is taken from the dialog itself, so a changed layout does not
    // break the test. The expected string cuts both coordinates to whole numbers.
    const auto ok = panel->getOkBtnPoint();
    ASSERT_TRUE(ok);
    testsupport::installGuideTarget(60, "2", "supplyCoinsWindow");
    auto record = rt::make<rt::DynObject>();
    record->set(u"panelName", rt::Value(u"supplyCoinsWindow"));
    // The window's name is given twice, as nowPanelName and inside the window record, and both
    // match the name in the installed guide target.
    model()->main->nowPanelName(u"supplyCoinsWindow");
    model()->main->nowWindow(rt::Value(rt::Ref<rt::Object>(record)));
    watch.take();
    EXPECT_TRUE(game::module::guide::GuideRoleInfoManager::getInstance()->isGotoGuideRoleInfoManager());
    // The guide makes its call only after this delay, so the recorded operation is read once the
    // clock has passed it.
    advance(game::module::guide::GuideManager::OPERATE_DELAY_MS);
    EXPECT_EQ(watch.operated(), "guideOperate:" + rt::numberToString(static_cast<std::int32_t>(ok->x)).toUtf8() + "," +
                                    rt::numberToString(static_cast<std::int32_t>(ok->y)).toUtf8() + "|040226|3|2");
}

TEST_F(SupplementCoinsPanelTest, OkBuysOneRowAndStaysOpenForTheNextOffer) {
    auto panel = open();
    offer(offerAt(1));
    // Drops the GetCoinsInfoEvent sent by the showing, so the list below holds only what the click
    // sends.
    sent.clear();
    click(panel->okBtn);
    ASSERT_EQ(sent, std::vector<std::string>{"CoinsPurchaseEvent"});
    EXPECT_EQ(last<game::events::role::CoinsPurchaseEvent>()->n, 1u);
    EXPECT_TRUE(panel->isShow()) << "stays open";

    // The purchase's answer: a new counter and a new offer.
    counter(2, 5);
    // The only row has n 2, so selectnum becomes 2 although its index is 0. Star 0 leaves the 3000
    // without a bonus, and the empty star list must clear the three stars of the offer before.
    offer(R"({"carts": [{"n": 2, "golds": 5, "coins": 3000}], "starinfo": {"current_star": 0, "stars": []}})");
    EXPECT_EQ(panel->cdText->text(), u"[22010041]2/5");
    EXPECT_EQ(panel->getCoinsText->text(), u"[2201013 3000]");
    EXPECT_EQ(panel->selectnum, 2u);
    EXPECT_EQ(panel->startSp()->numChildren(), 0);

    // An offer without rows changes nothing, star row included.
    offer(offerAt(1));
    // The full offer above is written first, so there is a star row and a selection that could be
    // lost. The three shapes are an empty list of rows beside a valid starinfo, no rows key at
    // all, and an empty object.
    for (const char* empty : {R"({"carts": [], "starinfo": {"current_star": 2, "stars": []}})", R"({"left": 3})", "{}"}) {
        offer(empty);
        EXPECT_EQ(panel->selectnum, 1u) << empty;
        EXPECT_EQ(stars(panel), "1;2 grey clickable;3 grey;") << empty;
    }

    click(panel->closeBtn());
    EXPECT_FALSE(panel->isShow());
    // Had this offer got through, the row would read "1;2;3 grey clickable;".
    offer(offerAt(2));
    EXPECT_EQ(stars(panel), "1;2 grey clickable;3 grey;") << "no offer reaches a closed dialog";
}

TEST_F(SupplementCoinsPanelTest, WithoutACounterOnePurchaseIsLeftAndNoneLeftSendsNothing) {
    ASSERT_FALSE(model()->coolDown->coins());
    auto panel = open();
    // Opening the dialog fills the missing counter with a record of its own: one purchase left and
    // a total of 0, hence the 1/0 in the text.
    ASSERT_TRUE(model()->coolDown->coins());
    EXPECT_EQ(panel->coinsCoolDownSimpleVO->tokens, 1u);
    EXPECT_EQ(panel->cdText->text(), u"[22010041]1/0");
    offer(offerAt(0));
    sent.clear();
    click(panel->okBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"CoinsPurchaseEvent"});

    for (bool pay : {false, true}) {
        game::common::CommonNew::is_pay() = pay;
        // Written after the platform flag on purpose: the new record triggers the redraw that
        // reads the flag. Zero left hides the button and the combo only when the flag is on.
        counter(0, 5);
        EXPECT_EQ(panel->vipLinkText->visible(), pay);
        EXPECT_EQ(panel->okBtn->visible(), !pay) << "sold out on a paying platform: the recharge link instead";
        EXPECT_EQ(panel->coinsCombo->visible(), !pay);
        sent.clear();
        // Sent straight to the button, which is hidden in the second pass. This checks that the
        // handler itself refuses at zero and does not rely on the button being out of sight.
        panel->okBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        EXPECT_TRUE(sent.empty()) << "nothing left to buy";
    }
    // The flag is still on from the last pass, so it is the counter alone that brings the button
    // back and hides the link.
    counter(1, 5);
    EXPECT_TRUE(panel->okBtn->visible());
    EXPECT_FALSE(panel->vipLinkText->visible());
}

TEST_F(SupplementCoinsPanelTest, TheNextStarOpensTheStarDialogWhichBuysIt) {
    auto panel = open();
    offer(offerAt(1));
    click(star(panel, 0));
    EXPECT_FALSE(BuyCoinStarPanel::exists()) << "a star already held";
    click(star(panel, 1));
    auto starPanel = BuyCoinStarPanel::existing();
    ASSERT_TRUE(starPanel && starPanel->isShow());
    EXPECT_FALSE(panel->isShow()) << "the coin dialog closes";
    // The old amount is the row's 1000 and not the 1200 shown with star 1 held. The new one is
    // 1000 + 50% = 1500, from star 2's own percentage.
    EXPECT_EQ(starPanel->oldCoins->text(), u"[2202001 1000]");
    EXPECT_EQ(starPanel->newCoins->text(), u"[2202001 1500]");
    EXPECT_EQ(starPanel->goldText1->text(), u"20");
    sent.clear();
    click(starPanel->okBtn);
    ASSERT_EQ(sent, std::vector<std::string>{"CoinsStarEvent"});
    EXPECT_EQ(last<game::events::role::CoinsStarEvent>()->star, 2u);
    EXPECT_FALSE(starPanel->isShow()) << "OK closes it although the base is told to stay open";
    // The closed dialog object lives on, but its texts are emptied, so a later showing starts
    // blank.
    EXPECT_EQ(starPanel->oldCoins->text(), u"");

    // A star built by hand shows that the dialog works from its arguments and needs no offer: 500
    // + 20% = 600.
    auto item = rt::make<game::vo::main::StarsItemSimpleVO>();
    item->star = 3;
    item->multiply = 20;
    BuyCoinStarPanel::showPanel(rt::Value(item), 500);
    advance(1000);
    EXPECT_EQ(starPanel->oldCoins->text(), u"[2202001 500]");
    EXPECT_EQ(starPanel->newCoins->text(), u"[2202001 600]");
    click(starPanel->cancelBtn);

    // A value that is not a star leaves star() empty. The amount of 500 is then not shown either,
    // and OK has nothing to buy.
    BuyCoinStarPanel::showPanel(rt::Value(u"no star"), 500);
    advance(1000);
    EXPECT_FALSE(starPanel->star());
    EXPECT_EQ(starPanel->oldCoins->text(), u"");
    sent.clear();
    click(starPanel->okBtn);
    EXPECT_TRUE(sent.empty()) << "no star: nothing sent";
}

TEST_F(SupplementCoinsPanelTest, AFreeRowAlertsZeroAndTheDialogStaysUsable) {
    auto panel = open();
    // There is no starinfo here, which is allowed and means no bonus. The free row comes first, so
    // it is the one selected when the offer arrives.
    offer(R"({"carts": [{"n": 1, "golds": 0, "coins": 100}, {"n": 2, "golds": 3, "coins": 200}]})");
    EXPECT_EQ(panel->selectnum, 1u);
    EXPECT_EQ(panel->getCoinsText->text(), u"[2201013 100]");
    EXPECT_EQ(panel->goldText1->text(), u"") << "no price line for a free row";
    EXPECT_EQ(alerts(), std::vector<std::string>{"\n\n0"}) << "the alert as it pads a short text";
    // The second row has a price again, so the empty price text of the free row must not stick,
    // and OK must still send the purchase.
    panel->coinsCombo->setSelectedIndex(1);
    panel->coinsCombo->dispatchEvent(rt::make<rt::Event>(rt::Event::CHANGE));
    EXPECT_EQ(panel->goldText1->text(), u"3");
    sent.clear();
    click(panel->okBtn);
    EXPECT_EQ(sent, std::vector<std::string>{"CoinsPurchaseEvent"});
}

TEST_F(SupplementCoinsPanelTest, ADialogDestroyedWhileBoundIsHarmless) {
    auto panel = open();
    offer(offerAt(1));
    // The test's own reference has to go before the drop, or it would keep the dialog alive and
    // the writes below would prove nothing.
    panel = nullptr;
    rt::Singletons::drop<SupplementCoinsPanel>();
    offer(offerAt(2));
    counter(2, 5);
    // The vip level is changed on the present role first, and then the whole role is replaced, so
    // both ways of changing it are tried with the dialog gone.
    role()->vip = 3;
    model()->main->role(rt::make<game::vo::main::RoleVO>());
    EXPECT_FALSE(SupplementCoinsPanel::exists());
}

}  // namespace
