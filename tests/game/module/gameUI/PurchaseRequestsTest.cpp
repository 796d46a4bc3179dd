// The purchase dialogs' requests against the loopback game server: the bundled coin purchase
// reply adds the row's coins with the star bonus, spends its gold and lowers the counter; a
// refused rename and a purchase with none left change nothing.
#include <gtest/gtest.h>

#include "game/GameWiring.h"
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
#include "support/GameServerFixture.h"
#include "support/SourceDir.h"
#include "support/TempDir.h"

namespace {

class PurchaseRequestsTest : public testsupport::GameServerFixture {
protected:
    void SetUp() override {
        GameServerFixture::SetUp();
        game::wireClient();
        auto role = rt::make<game::vo::main::RoleVO>();
        role->gold = 500;
        role->coins = 12000;
        role->nickname = u"Ann";
        main()->role(role);
        offer = rt::make<game::vo::main::CartsVO>();
        main()->cartsVO(offer);
    }
    static const rt::Ref<game::vo::main::MainVO>& main() { return game::model::MainModelLocator::getInstance()->main; }
    static void send(const rt::Ref<game::mvc::control::MvcEvent>& e) {
        game::mvc::control::MvcEventDispatcher::dispatchEvent(game::common::Constants::MAIN, e);
    }
    rt::Ref<game::vo::main::CartsVO> offer;
};

TEST_F(PurchaseRequestsTest, TheBundledCoinPurchaseAddsTheStarredCoinsAndLowersTheCounter) {
    replyTo("role/coins_purchase", testsupport::HttpReply::json(testsupport::readFileBytes(
                                       testsupport::bundledContent() / "server/replies/role/coins_purchase.json")));
    send(rt::make<game::events::role::CoinsPurchaseEvent>(1));
    ASSERT_TRUE(waitForCalls("reply"));
    EXPECT_EQ(sentParameters(), R"({"n":1})");
    EXPECT_EQ(main()->role()->gold, 498) << "the first row's 2 gold";
    EXPECT_EQ(main()->role()->coins, 13500) << "its 1000 coins at the current star's 50 %";
    ASSERT_TRUE(game::model::MainModelLocator::getInstance()->coolDown->coins());
    EXPECT_EQ(game::model::MainModelLocator::getInstance()->coolDown->coins()->tokens, 4u);
    EXPECT_NE(main()->cartsVO(), offer) << "the reply's offer for the open dialog";
}

TEST_F(PurchaseRequestsTest, ARefusedRenameAndAPurchaseWithNoneLeftChangeNothing) {
    replyTo("role/change_nickname", testsupport::GameReply().error("ERROR_NICKNAME_EXISTS", "role/change_nickname"));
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
    EXPECT_EQ(main()->cartsVO(), offer);
    EXPECT_EQ(main()->role()->gold, 500);
    EXPECT_EQ(main()->role()->coins, 12000);
}

}  // namespace
