// The launcher's start of each channel bridge, and each bridge's listeners on "AppMain", "ANE"
// and the stage going with it.
#include <gtest/gtest.h>

#include "app/ChannelBridges.h"
#include "game/common/CommonNew.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/ThrottleEvent.h"
#include "support/sdk/BridgeFixture.h"

namespace {

using game::app::BridgeKind;
using game::mvc::control::MvcEventDispatcher;

// One table drives all bridges: each is started through startChannelBridge, its listeners are
// looked up on the channels, and the registry is reset to see them go.
class ChannelBridgesTest : public testsupport::sdk::BridgeFixture {};

TEST_F(ChannelBridgesTest, EachBridgeStartsOnThisDesktopAndItsListenersGoWithIt) {
    struct Case {
        BridgeKind kind;
        const char16_t* appMainType;  // one of its requests
        const char16_t* aneType;      // null: none
    } cases[] = {
        {BridgeKind::P91, u"91Login", nullptr},          {BridgeKind::P360, u"360Login", nullptr},
        {BridgeKind::MM, u"mm_order", u"MM_PAY"},        {BridgeKind::Mobage, u"mobageLogin", nullptr},
        {BridgeKind::ZanverIOS, u"ZanverLogin", u"ZANVER_ANE"}, {BridgeKind::Zanver, u"ZanverLogin", u"ZANVER_ANE"},
    };
    // None has no bridge to start, so the result is false.
    EXPECT_FALSE(app::startChannelBridge(BridgeKind::None));
    for (const Case& c : cases) {
        SCOPED_TRACE(game::app::ChannelProfile::bridgeName(c.kind).toUtf8());
        // A fresh run per kind keeps one bridge's listeners and start count out of the next case.
        restart("LNX 9,0");
        game::common::CommonNew::setLanguage(u"zh_tw");  // the passport has values for it
        // The channels and the stage are held from before the start until after the reset, so the
        // same objects are asked both times.
        rt::Ref<rt::EventDispatcher> appMain = MvcEventDispatcher::getInstance(u"AppMain");
        rt::Ref<rt::EventDispatcher> ane = MvcEventDispatcher::getInstance(u"ANE");
        rt::Ref<rt::Stage> stage = rt::Stage::getInstance();
        EXPECT_TRUE(app::startChannelBridge(c.kind));
        // Without a native SDK each start completes at once, with no turn of the loop.
        EXPECT_EQ(sdkInits, 1);
        EXPECT_TRUE(appMain->hasEventListener(c.appMainType));
        if (c.aneType) { EXPECT_TRUE(ane->hasEventListener(c.aneType)); }
        rt::Singletons::reset();
        // Ending the bridge must take its listeners away, or a later event would reach an object
        // that is gone.
        EXPECT_FALSE(appMain->hasEventListener(c.appMainType));
        if (c.aneType) { EXPECT_FALSE(ane->hasEventListener(c.aneType)); }
        EXPECT_FALSE(stage->hasEventListener(rt::ThrottleEvent::THROTTLE));
    }
}

}  // namespace
