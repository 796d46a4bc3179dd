#pragma once
// The launcher's start of the channel's platform bridge (AppMain's channel choice): initSDK on
// the one instance of AneManager91, AneManager360, AneManagerMM, AneManagerMobage,
// AneManagerZANVER_IOS or AneManagerZANVER. Each bridge reports "SDK_INIT_COMPLETE" on
// "AppMain" itself (at once where its SDK is missing on this device).
#include "game/app/ChannelProfile.h"

namespace app {

// False for BridgeKind::None (no bridge: nothing started).
bool startChannelBridge(game::app::BridgeKind kind);

}  // namespace app
