/*
 * Maps the channel's bridge kind to one singleton and calls its initSDK; the other bridges are not
 * touched. The result only tells whether a bridge was started, not whether its SDK is ready.
 */
#include "app/ChannelBridges.h"

#include "app/AneManager360.h"
#include "app/AneManager91.h"
#include "app/AneManagerMM.h"
#include "app/AneManagerMobage.h"
#include "app/AneManagerZANVER.h"
#include "app/AneManagerZANVER_IOS.h"

namespace app {

bool startChannelBridge(game::app::BridgeKind kind) {
    using game::app::BridgeKind;
    switch (kind) {
        case BridgeKind::None: return false;
        case BridgeKind::P91: AneManager91::getInstance()->initSDK(); return true;
        case BridgeKind::P360: AneManager360::getInstance()->initSDK(); return true;
        case BridgeKind::MM: AneManagerMM::getInstance()->initSDK(); return true;
        case BridgeKind::Mobage: AneManagerMobage::getInstance()->initSDK(); return true;
        case BridgeKind::ZanverIOS: AneManagerZANVER_IOS::getInstance()->initSDK(); return true;
        case BridgeKind::Zanver: AneManagerZANVER::getInstance()->initSDK(); return true;
    }
    // The switch has no default, which lets compilers warn about an unhandled enumerator; this
    // return covers a value outside the listed ones.
    return false;
}

}  // namespace app
