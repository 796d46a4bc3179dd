// The general purchase question and the shared base panel: the one panel reused by every
// request, the do-not-ask-again choice through showPayPanel, the VIP link, the titles.
#include <gtest/gtest.h>

#include "BuyPanelFixture.h"
#include "vip/VipSkins.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/display/GameTextField.h"
#include "game/module/PayPanel.h"
#include "game/module/vip/VipPanel.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"
#include "rt/kit/GBox.h"
#include "assets/Symbols.h"
#include "support/SingletonChecks.h"

using game::module::BuyBasicSinglePanel;
using game::module::PayPanel;

namespace {

// Checked at compile time, so a PayPanel that stops meeting it breaks the build rather than a
// test.
static_assert(ClosedSingleton<game::module::PayPanel>);

class PayPanelTest : public BuyPanelFixture {
protected:
    // The VIP skins are here for the test that opens the VIP panel from a link in the question.
    void SetUp() override {
        BuyPanelFixture::SetUp();
        testsupport::defineVipSkins(*config);
        setText("040167", "Pay");
    }
    std::function<void()> confirm() {
        return [this] { ++confirms; };
    }
    void click(const rt::Ref<rt::DisplayObject>& target) {
        input().clickOn(*target);
        advance(1000);
    }
    // Returns "none" when the plate or its field is missing, so a title check fails with a
    // readable value instead of following a null.
    static rt::String title(const rt::Ref<BuyBasicSinglePanel>& panel) {
        auto plate = rt::as<rt::DisplayObjectContainer>(panel->getChildByName(u"topTitle"));
        auto field = plate ? assets::Symbols::child<rt::TextField>(plate, u"titletxt") : nullptr;
        return field ? field->text() : rt::String(u"none");
    }
    int confirms = 0;
};

TEST_F(PayPanelTest, ATickedConfirmIsRememberedForTheKeyAndType) {
    PayPanel::showPayPanel(u"Refresh the tasks?", 20, confirm(), u"refresh", u"task");
    advance(1000);
    auto pay = PayPanel::existing();
    // The pointer taken here stays valid for the later requests, since they reuse this panel.
    ASSERT_TRUE(pay && pay->isShow());
    EXPECT_EQ(title(pay), u"Pay");
    EXPECT_EQ(pay->infoText->text(), u"Refresh the tasks?");
    EXPECT_FALSE(pay->isShowCheckBox->selected());
    click(pay->isShowCheckBox);
    click(pay->okBtn);
    EXPECT_EQ(confirms, 1);
    EXPECT_FALSE(pay->isShow());

    PayPanel::showPayPanel(u"Refresh the tasks?", 20, confirm(), u"refresh", u"task");
    advance(1000);
    EXPECT_EQ(confirms, 2) << "confirmed at once";
    EXPECT_FALSE(pay->isShow()) << "and not shown";
    EXPECT_EQ(PayPanel::existing(), pay) << "one panel for every request";

    // The key is the same and only the type differs, which shows that the choice is stored for the
    // pair and not for the key alone.
    PayPanel::showPayPanel(u"Refresh the inn?", 20, confirm(), u"refresh", u"inn");
    advance(1000);
    EXPECT_TRUE(pay->isShow()) << "another type asks again";
}

// The web build's panel shrinks into the click point for 0.2 s after a confirmation; a question
// asked again meanwhile (a reply that comes back at once) is shown, with its own request.
TEST_F(PayPanelTest, AQuestionAskedAgainWhileThePanelClosesShows) {
    web();
    // With a closing time of 200 ms, the first three delays ask again during the closing and 250
    // asks after it.
    for (int later : {0, 50, 150, 250}) {
        SCOPED_TRACE(later);
        PayPanel::showPayPanel(u"Refresh the tasks?", 20, confirm());
        advance(1000);
        auto pay = PayPanel::existing();
        ASSERT_TRUE(pay && pay->isShow());
        const int before = confirms;
        // Clicks without the click helper, whose one-second wait would let the panel finish
        // closing before the second question is asked.
        input().clickOn(*pay->okBtn);
        EXPECT_EQ(confirms, before + 1);
        advance(later);
        // Adds 10 rather than 1, so the total tells which function ran: 1 + 10 gives 11, while the
        // first request confirmed twice would give 2.
        PayPanel::showPayPanel(u"Refresh the inn?", 35, [this] { confirms += 10; });
        advance(1000);
        ASSERT_TRUE(pay->stage()) << "on the stage";
        // The closing shrinks the panel, so a reopening that did not undo it could leave the panel
        // on the stage but hidden or faded.
        EXPECT_TRUE(pay->visible() && pay->alpha() == 1);
        EXPECT_EQ(pay->infoText->text(), u"Refresh the inn?");
        EXPECT_EQ(pay->goldText1->text(), u"35");
        EXPECT_TRUE(pay->okBtn->visible());
        input().clickOn(*pay->okBtn);
        EXPECT_EQ(confirms, before + 11) << "the second question confirms its own request";
        advance(1000);
        EXPECT_FALSE(pay->stage());
    }
}

// A confirm that asks the next question itself, inside its own click (a purchase that needs a
// second purchase first): that question shows in both builds and confirms its own request.
TEST_F(PayPanelTest, AQuestionAskedByTheConfirmItselfShows) {
    for (const bool isApp : {false, true}) {
        SCOPED_TRACE(isApp ? "app" : "web");
        if (isApp) app(); else web();
        // Reset for each build, so the totals 1 and 11 hold in both passes.
        confirms = 0;
        // The inner call runs while the panel is still handling the click on its own button, so
        // the closing of the first question must not take the second one with it.
        PayPanel::showPayPanel(u"Refresh the tasks?", 20, [this] {
            ++confirms;
            PayPanel::showPayPanel(u"Buy the refresh token?", 35, [this] { confirms += 10; });
        });
        advance(1000);
        auto pay = PayPanel::existing();
        ASSERT_TRUE(pay && pay->isShow());
        input().clickOn(*pay->okBtn);
        EXPECT_EQ(confirms, 1);
        // Long enough for a closing begun by the first click to have finished, so the check below
        // would notice if it had removed the second question.
        advance(1000);
        ASSERT_TRUE(pay->stage()) << "the second question is on the stage";
        EXPECT_TRUE(pay->isShow() && pay->visible() && pay->alpha() == 1);
        EXPECT_EQ(pay->infoText->text(), u"Buy the refresh token?");
        EXPECT_EQ(pay->goldText1->text(), u"35");
        input().clickOn(*pay->okBtn);
        EXPECT_EQ(confirms, 11) << "the second question confirms its own request";
        advance(1000);
        EXPECT_FALSE(pay->stage()) << "and then closes";
    }
}

TEST_F(PayPanelTest, TheVipLinkOpensTheVipPanelAndTheQuestionStays) {
    // The word ShowVip in the text is what becomes the link; the plain text further down has none,
    // and the same click does nothing there.
    PayPanel::showPayPanel(u"Cheaper as VIP: ShowVip", 20, confirm());
    advance(1000);
    auto pay = PayPanel::existing();
    click(pay->infoText);
    advance(1000);
    const auto vip = game::module::vip::VipPanel::existing();
    ASSERT_TRUE(vip);
    EXPECT_TRUE(vip->isShow());
    EXPECT_TRUE(pay->isShow());
    // Hidden again so that the last check can tell whether the second click opened it. The count
    // of 0 shows that following the link confirms nothing.
    vip->hidePanel();
    advance(1000);
    EXPECT_EQ(confirms, 0);

    PayPanel::showPayPanel(u"Plain text", 20, confirm());
    advance(1000);
    click(pay->infoText);
    advance(1000);
    EXPECT_FALSE(vip->isShow()) << "no link in the text";
}

TEST_F(PayPanelTest, TheSharedBasePanelAndARequestWithoutConfirmFunction) {
    // The request has neither a confirm function nor a pay type, so it also covers the defaults.
    auto v = rt::make<rt::DynObject>();
    v->set(u"gold", 5);
    BuyBasicSinglePanel::showPanel(rt::Value(v));
    advance(1000);
    auto panel = BuyBasicSinglePanel::existing();
    ASSERT_TRUE(panel && panel->isShow());
    EXPECT_EQ(title(panel), u"确定");
    click(panel->okBtn);
    EXPECT_TRUE(panel->isShow()) << "nothing to confirm: the button does nothing";
    // The button's point exists while the question is showing and is null once closing has hidden
    // the button.
    ASSERT_TRUE(panel->getOkBtnPoint());
    click(panel->cancelBtn);
    EXPECT_FALSE(panel->isShow());
    EXPECT_FALSE(panel->okBtn->visible()) << "reset after closing";
    EXPECT_FALSE(panel->getOkBtnPoint());

    v = rt::make<rt::DynObject>();
    // The panel has just been reset by closing, so this also shows that no price line is left over
    // from the earlier 5.
    v->set(u"gold", -1);
    BuyBasicSinglePanel::showPanel(rt::Value(v));
    advance(1000);
    EXPECT_FALSE(panel->line11HBox->visible() || panel->line12HBox->visible() || panel->line13HBox->visible())
        << "-1 after a reset shows no price";
}

}  // namespace
