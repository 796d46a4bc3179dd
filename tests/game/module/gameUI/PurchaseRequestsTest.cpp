// The purchase dialogs' requests against the loopback game server: the clear dialog's request
// by cool-down and under the auto-buy setting, the bundled coin purchase
// reply adds the row's coins with the star bonus, spends its gold and lowers the counter; a
// refused rename and a purchase with none left change nothing.
#include <gtest/gtest.h>

#include "../WindowSkins.h"
#include "assets/SymbolRegistry.h"
#include "game/GameWiring.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/components/Button.h"
#include "game/components/CheckBox.h"
#include "game/events/role/GetCDInfoEvent.h"
#include "game/module/gameUI/BuyCDPanel.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "rt/MouseEvent.h"
#include "rt/XML.h"
#include "game/common/Constants.h"
#include "game/events/role/CoinsPurchaseEvent.h"
#include "game/events/role/RoleChangeNameEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/vo/main/CartsVO.h"
#include "game/vo/main/CoolDownSimpleVO.h"
#include "game/vo/main/CoolDownVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/JSON.h"
#include "support/GameServerFixture.h"
#include "support/SymbolFixture.h"
#include "support/UiFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

// Drives the purchase dialogs' requests to the loopback server and checks both what was sent and
// what the reply did to the shared model. SetUp wires the client's handlers and puts a role and an
// offer with known values into the model singleton. Each test prepares a reply, triggers the
// request by an event or a dialog, and waits for the reply before it looks at the outcome, since
// the answer comes back asynchronously. The clear dialog's test also carries a remembered setting
// from one round to the next.
class PurchaseRequestsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        // These balances are the yardstick: a purchase that goes through leaves 498 gold and 13500
        // coins, while a refused request must leave 500 and 12000.
        auto role = rt::make<game::vo::main::RoleVO>();
        role->gold = 500;
        role->coins = 12000;
        role->nickname = u"Ann";
        main()->role(role);
        // Held by the fixture as well as by the model, so a test can tell by identity whether a
        // reply has put another offer in its place.
        offer = rt::make<game::vo::main::CartsVO>();
        main()->cartsVO(offer);
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    // Requests start as events on the MAIN dispatcher, so the handlers wired in SetUp must already
    // be listening when this is called.
    static void send(const rt::Ref<game::mvc::control::MvcEvent>& e) {
        game::mvc::control::MvcEventDispatcher::dispatchEvent(game::common::Constants::MAIN, e);
    }
    rt::Ref<game::vo::main::CartsVO> offer;
};

// The clear dialog over the wire, with window skins and the purchase question's layout.
TEST_F(PurchaseRequestsTest, TheClearDialogSendsTheCoolDownsNameAndOrdinal) {
    using game::module::gameUI::BuyCDPanel;
    testsupport::installPurchaseDialogs(
        uR"(<supplementCD><text name="topTitle"/><text name="goldText"/><text name="woringtxt"/></supplementCD>)");
    game::common::Common::uid() = u"u42";
    auto record = rt::make<game::vo::main::CoolDownSimpleVO>();
    record->second_price = 5000000;
    struct Case {
        const char16_t* name;
        bool settingOn;
        const char* sent;
    };
    // The order of the rounds matters: the first ticks the box, and the second relies on the
    // setting this turns on. The setting goes by the name without its number, so "study2" is found
    // under "study"; "navigate" is still unset and has to ask.
    const Case cases[] = {
        {u"study2", false, R"({"cd_name":"study2","ordinal":2})"},
        {u"study2", true, R"({"cd_name":"study2","ordinal":2})"},  // "study" ticked the first time
        {u"navigate", false, R"({"cd_name":"navigate","ordinal":2})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(rt::String(c.name).toUtf8());
        // Drops the calls of the previous round; an old "reply" could otherwise end the wait below
        // too early.
        clearCalls();
        replyTo("role/clear_cd", testsupport::GameReply().result());
        BuyCDPanel::showPanel(rt::make<game::events::role::GetCDInfoEvent>(u"Title", record, 1000, c.name, 2));
        advance(1000);
        const auto panel = BuyCDPanel::existing();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->isShow(), !c.settingOn) << "with the setting on it clears at once";
        // With the setting on nothing is clicked, so the request has to come from showPanel alone.
        if (!c.settingOn) {
            // The tick has to be in place when OK is handled; the last check of the test reads the
            // stored choice back.
            panel->isShowCheckBox->setSelected(true);
            panel->okBtn->dispatchEvent(rt::make<rt::MouseEvent>(rt::MouseEvent::CLICK));
        }
        ASSERT_TRUE(waitForCalls("reply"));
        EXPECT_EQ(server.requests().back().path, "/role/clear_cd");
        EXPECT_EQ(sentParameters(), c.sent);
    }
    EXPECT_TRUE(game::module::gameUI::setting::AutoBuySettingManager::getInstance()->getAutoSetting(u"study", u"cd"));
}

TEST_F(PurchaseRequestsTest, TheBundledCoinPurchaseAddsTheStarredCoinsAndLowersTheCounter) {
    replyTo("role/coins_purchase", testsupport::HttpReply::json(testsupport::readFileBytes(
                                       testsupport::bundledContent() / "server/replies/role/coins_purchase.json")));
    send(rt::make<game::events::role::CoinsPurchaseEvent>(1));
    ASSERT_TRUE(waitForCalls("reply"));
    EXPECT_EQ(sentParameters(), R"({"n":1})");
    EXPECT_EQ(main()->role()->gold, 498) << "the first row's 2 gold";
    // 12000 + 1000 * 1.5 = 13500: the bonus is reckoned on the row's coins, not on the balance.
    EXPECT_EQ(main()->role()->coins, 13500) << "its 1000 coins at the current star's 50 %";
    ASSERT_TRUE(game::model::MainModelLocator::getInstance()->coolDown->coins());
    EXPECT_EQ(game::model::MainModelLocator::getInstance()->coolDown->coins()->tokens, 4u);
    EXPECT_NE(main()->cartsVO(), offer) << "the reply's offer for the open dialog";
}

TEST_F(PurchaseRequestsTest, ARefusedRenameAndAPurchaseWithNoneLeftChangeNothing) {
    replyTo("role/change_nickname", testsupport::GameReply().error("ERROR_NICKNAME_EXISTS", "role/change_nickname"));
    // Set by the callback the event carries, which must not run when the server refuses the name.
    bool closed = false;
    send(rt::make<game::events::role::RoleChangeNameEvent>(u"Mary", [&] { closed = true; }));
    ASSERT_TRUE(waitForCalls("reply"));
    EXPECT_EQ(sentParameters(), R"({"nickname":"Mary"})");
    EXPECT_FALSE(closed) << "the dialog stays open";
    EXPECT_EQ(main()->role()->nickname, u"Ann");
    EXPECT_EQ(main()->role()->gold, 500);
    clearCalls();

    replyTo("role/coins_purchase", testsupport::GameReply().error("ERROR_NO_PURCHASES_LEFT", "role/coins_purchase"));
    send(rt::make<game::events::role::CoinsPurchaseEvent>(1));
    ASSERT_TRUE(waitForCalls("reply"));
    // Compared by identity: a refused purchase keeps the very same offer object, where a
    // successful one replaces it.
    EXPECT_EQ(main()->cartsVO(), offer);
    EXPECT_EQ(main()->role()->gold, 500);
    EXPECT_EQ(main()->role()->coins, 12000);
}

}  // namespace
