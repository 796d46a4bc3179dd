// The VIP window and the recharge panel on the bundled skins, layout, texts and VIP table: both
// build whole, pay from their layout amounts, and the QQ quick upgrade asks its price in Q points
// and then requests the shown level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../BundledUiFixture.h"
#include "game/common/CommonNew.h"
#include "game/components/Button.h"
#include "game/components/TextLink.h"
#include "game/display/GameTextField.h"
#include "game/events/role/RolePurchaseVipEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/module/PayPanel.h"
#include "game/module/vip/StoredPanel.h"
#include "game/module/vip/VipPanel.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Page1.h"
#include "game/vo/compass/QQCompassBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/QQVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/qq/QQInfoVO.h"
#include "rt/DynObject.h"
#include "rt/InputDriver.h"
#include "rt/MovieClip.h"
#include "rt/TextField.h"
#include "support/JsonResource.h"
#include "support/Json.h"

using game::common::CommonNew;
using game::module::vip::StoredPanel;
using game::module::vip::VipPanel;

namespace {

// Runs the real panels against shipped content and checks what they ask for, not how they look.
// SetUp puts the bundled image library and VIP table in place before a panel is made, then listens
// on two event channels: purchase requests on "main" go into purchases, and payment fees on
// "AppMain" go into fees. A test sets its role, opens a panel, clicks its way through and compares
// those two lists in order. TearDown closes whatever was opened and lets the manual clock run
// before the base fixture goes.
class VipPanelContentTest : public BundledUiFixture {
protected:
    void SetUp() override {
        BundledUiFixture::SetUp();
        defineContentLibrary("assets/language/en/swf/LanguageImage.swf", "LanguageImage");  // the treasure box
        auto res = testsupport::JsonResource::install();
        // The bundled table is stored under the name the panels look it up by, so the prices come
        // from shipped data.
        res->json[u"VipStaticData"] =
            testsupport::json(testsupport::readFileBytes(testsupport::bundledContent() / "static/vip.json"));
        const auto& main = game::mvc::control::MvcEventDispatcher::getInstance(u"main");
        main->addEventListener(game::events::role::RolePurchaseVipEvent::EVENT_ID, [this](rt::Event& e) {
            purchases.push_back(dynamic_cast<game::events::role::RolePurchaseVipEvent&>(e).vip);
        });
        game::mvc::control::MvcEventDispatcher::getInstance(u"AppMain")->addEventListener(u"APP_PAY", [this](rt::Event& e) {
            const auto data = dynamic_cast<game::mvc::control::MvcEvent&>(e).data.as<rt::DynObject>();
            // The fee is a dynamic value, so it is turned into a number before it joins the int
            // list.
            fees.push_back(static_cast<int>(rt::toNumber(data->get(u"fee"))));
        });
    }
    // Either existing() can be null when a test never opened that panel, hence the checks.
    void TearDown() override {
        VipPanel::hidePanel();
        if (const auto& stored = StoredPanel::existing()) stored->closePanel();
        if (const auto& pay = game::module::PayPanel::existing()) pay->closePanel();
        advance(1000);
        BundledUiFixture::TearDown();
    }
    // Level and cash are set independently and need not agree with the table; the gold is fixed at
    // 80.
    static void role(std::uint32_t vip, std::uint32_t cash) {
        auto r = rt::make<game::vo::main::RoleVO>();
        r->vip = vip;
        r->cash = cash;
        r->gold = 80;
        game::model::MainModelLocator::getInstance()->main->role(r);
    }
    void click(const rt::Ref<rt::DisplayObject>& target) {
        // ASSERT_TRUE returns from this helper alone: a null target fails the test and skips the
        // click, but the caller carries on.
        ASSERT_TRUE(target);
        input().clickOn(*target);
        advance(1000);
    }
    std::vector<std::uint32_t> purchases;
    std::vector<int> fees;
};

TEST_F(VipPanelContentTest, TheBundledPanelsBuildWholeAndPayTheirAmounts) {
    app();
    role(0, 40);
    VipPanel::showPanel();
    const auto& vip = VipPanel::existing();
    ASSERT_TRUE(vip && vip->isShow());
    const std::vector<std::pair<const char*, rt::Ref<rt::DisplayObject>>> parts = {
        {"mainbg", vip->mainbg}, {"goldIcon", vip->goldIcon}, {"qqIcon", vip->qqIcon},
        {"vipProgressBar", vip->vipProgressBar}, {"vipTreasureBox", vip->vipTreasureBox}};
    // The loop names the part that is missing; a single joined condition could not say which one.
    for (const auto& [name, part] : parts) EXPECT_TRUE(part) << name;
    EXPECT_TRUE(vip->showVip && vip->cancelBtn && vip->rechargeBtn && vip->vipNextTxt && vip->vipTipList);
    // VIP 0 opens on page 2, the page of level 1, which is the next level to reach.
    EXPECT_EQ(vip->page->pageNum(), 13);
    EXPECT_EQ(vip->page->currentPage(), 2);
    click(vip->rechargeBtn);
    // This panel's list may hold empty slots, so they are passed over; the fees then show that
    // exactly six buttons paid.
    for (const auto& b : vip->payBtns)
        if (b) click(b);
    EXPECT_EQ(fees, (std::vector<int>{60, 300, 680, 1280, 3280, 6480}));
    // Emptied so that the second comparison sees the recharge panel's fees alone.
    fees.clear();
    StoredPanel::showPanel();
    advance(1000);
    // No slot may be empty here: a null button would fail inside click. The amounts are a tenth of
    // the VIP panel's, 6 against 60 and 648 against 6480.
    for (const auto& b : StoredPanel::existing()->payBtns) click(b);
    EXPECT_EQ(fees, (std::vector<int>{6, 30, 68, 128, 328, 648}));
}

TEST_F(VipPanelContentTest, TheQuickUpgradeAsksItsPriceThenRequestsTheShownLevel) {
    // The platform flags and the yellow membership have to be in place before showPanel, because
    // the panel picks its QQ display from them.
    CommonNew::setIs_QQ(true);
    game::vo::compass::QQCompassBasicVO::isYellow() = true;
    auto info = rt::make<game::vo::qq::QQInfoVO>();
    info->is_yellow_vip = 1;
    game::model::MainModelLocator::getInstance()->qq->info(info);
    role(5, 4000);  // level 6 spends 5000: 1000 Q points short
    VipPanel::showPanel();
    advance(1000);
    const auto& vip = VipPanel::existing();
    ASSERT_TRUE(vip->vipUpLink->visible());
    EXPECT_EQ(vip->showVipLevel(), 6u);
    click(vip->vipUpLink);
    const auto& pay = game::module::PayPanel::existing();
    ASSERT_TRUE(pay && pay->isShow());
    // The link merely opens the price question; a purchase already recorded here would mean it had
    // skipped the confirmation.
    EXPECT_TRUE(purchases.empty());
    click(pay->okBtn);
    // One confirmation gives one request, for the shown level 6 and not the role's own 5.
    EXPECT_EQ(purchases, std::vector<std::uint32_t>{6});
}

}  // namespace
