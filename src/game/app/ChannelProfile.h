#pragma once
// What the distribution channel decides, one row per known channel id: which platform bridge
// starts the SDK, which login and pay road the launcher takes, which version file the channel
// reads instead of the language's, whether the resource file check runs, the passport flags and
// which update page the server choice takes. Channels without a row ("" included) get the
// default row: no bridge, web login, web payment, the language's version file, no file check.
//
//   const ChannelProfile& p = ChannelProfile::of(CommonNew::FUID());
//   if (p.bridge == BridgeKind::None) ...
//
// The launcher starts the channel's own bridge (app::startChannelBridge: initSDK of
// AneManager91, AneManagerMobage, ...), which posts "SDK_INIT_COMPLETE" on "AppMain" when the
// SDK is ready (at once where the SDK is missing on the device). A launcher-level stand-in
// registered as the native extension bridgeExtensionId (rt::ExtensionContext, its "initSDK")
// takes the bridge's place; the launcher's tests use one.
#include <cstdint>
#include <vector>

#include "rt/String.h"

namespace game::app {

enum class BridgeKind : std::uint8_t { None, P91, P360, MM, Mobage, ZanverIOS, Zanver };
enum class LoginRoad : std::uint8_t { Web, P91, P360, Mobage, Zanver };
enum class PayRoad : std::uint8_t { Web, P91, P360, Mobage, MM };
enum class UpdatePage : std::uint8_t { Server, MM, P91, P360, AppStore, GooglePlay };

struct ChannelProfile {
    rt::String fuid;
    BridgeKind bridge = BridgeKind::None;
    LoginRoad login = LoginRoad::Web;
    PayRoad pay = PayRoad::Web;
    rt::String versionFile;  // "" : the language's version file
    bool fileCheck = false;
    bool zanverPassport = false;
    bool zanverPassportIOS = false;
    UpdatePage updatePage = UpdatePage::Server;

    // The row of the channel id (exact match), else the default row.
    static const ChannelProfile& of(const rt::String& fuid);
    // Every known channel, in the order the launcher tests them.
    static const std::vector<ChannelProfile>& table();

    // The bridge's start delay: "mm" starts 100 ms after the channel file, the others at once.
    double bridgeDelayMs() const { return bridge == BridgeKind::MM ? 100 : 0; }
    // The native extension id of a bridge kind ("" for None).
    static rt::String bridgeExtensionId(BridgeKind kind);
    static rt::String bridgeName(BridgeKind kind);
};

}  // namespace game::app
