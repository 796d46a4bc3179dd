// The carrier billing bridge over the scripted billing SDK: the start by platform, orders and
// billing results passed through unchanged, and the missing-SDK road on this desktop.
#include <gtest/gtest.h>

#include "app/AneManagerMM.h"
#include "game/app/AppPayManager.h"
#include "game/common/AppManager.h"
#include "support/SeenViews.h"
#include "support/SingletonChecks.h"
#include "support/sdk/BridgeFixture.h"
#include "support/sdk/SdkStandIns.h"

namespace {

using app::AneManagerMM;
using testsupport::sdk::MMStandIn;

static_assert(ClosedSingleton<AneManagerMM>);

// Tests drive the bridge through initSDK and the order event, then read the scripted SDK's
// recorded calls and the counters and debug lines of the base fixture.
class AneManagerMMTest : public testsupport::sdk::BridgeFixture {
protected:
    void SetUp() override {
        BridgeFixture::SetUp();
        // Set before any test calls initSDK, because the start sends this id as the first argument
        // of INIT_FUNCTION.
        game::app::AppPayManager::settings().mmAppId = u"300008888888";
    }
    std::vector<std::string> chat() const {
        return testsupport::chatBodies();
    }
};

TEST_F(AneManagerMMTest, TheStartWaitsForTheSdksReport) {
    MMStandIn sdk;
    // Holds back the SDK's own start report, so the test decides when "InitFinish" arrives.
    sdk.reportInit = false;
    AneManagerMM::getInstance()->initSDK();
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"INIT_FUNCTION(300008888888,1AAAAAAAAAAAAAAA)"}));
    advance(1);
    // A turn of the loop without a report must not complete the start.
    EXPECT_EQ(sdkInits, 0);
    sdk.post(u"", u"InitFinish");
    advance(1);
    EXPECT_EQ(sdkInits, 1);
    EXPECT_TRUE(logged("initMM_SDK"));
}

TEST_F(AneManagerMMTest, IOSCompletesAtOnceWithoutAnSdkCall) {
    platform("IOS 7.0");
    MMStandIn sdk;
    AneManagerMM::getInstance()->initSDK();
    // No advance comes before this check: on iOS the start is complete when initSDK returns.
    EXPECT_EQ(sdkInits, 1);
    EXPECT_TRUE(sdk.calls.empty());
}

TEST_F(AneManagerMMTest, OrdersAndBillingResultsPassUnchanged) {
    MMStandIn sdk;
    sdk.reportInit = false;  // still starting
    AneManagerMM::getInstance()->initSDK();
    sdk.billing = "paySucceed:0,errorCode:E-7";
    game::common::AppManager::getInstance()->dispatchMMOrderEvent(u"30000888888801");
    EXPECT_EQ(sdk.callsOf("ORDER_FUNCTION"), (std::vector<std::string>{"30000888888801"}));
    advance(1);
    // "MM_PAY" reached the launcher payment with its text as it was.
    ASSERT_FALSE(chat().empty());
    // The billing text has paySucceed 0, so the failure message is shown with the errorCode value
    // E-7 at its end.
    EXPECT_EQ(chat().back(), "MM储值失败!E-7");
}

TEST_F(AneManagerMMTest, WithoutTheExtensionOnThisDesktopTheStartGoesOn) {
    // No scripted SDK is made in this test, so the start has to complete without one and the order
    // ends in a debug line.
    platform("LNX 9,0");
    AneManagerMM::getInstance()->initSDK();
    EXPECT_EQ(sdkInits, 1);
    game::common::AppManager::getInstance()->dispatchMMOrderEvent(u"30000888888801");
    EXPECT_EQ(debugs, (std::vector<std::string>{"MM not available"}));
}

}  // namespace
