/*
 * Gives the iOS passport bridge its credentials. The app id and key have settings of their own,
 * while the Facebook id goes through the Android bridge's accessor, so changing that setting
 * affects both platforms.
 */
#include "app/AneManagerZANVER_IOS.h"

#include "app/AneManagerZANVER.h"
#include "app/SdkSettings.h"
#include "game/common/CommonNew.h"

namespace app {

RT_DEFINE_CLASS(AneManagerZANVER_IOS, "app.AneManagerZANVER_IOS") {}

AneManagerZANVER_IOS::AneManagerZANVER_IOS(Token) : ZanverBridge(true) { init(); }

rt::String AneManagerZANVER_IOS::APP_ID_APPLE_TW() { return SdkSettings::get(u"ZANVER_APP_ID_APPLE_TW"); }
rt::String AneManagerZANVER_IOS::APP_KEY_APPLE_TW() { return SdkSettings::get(u"ZANVER_APP_KEY_APPLE_TW"); }
rt::String AneManagerZANVER_IOS::FB_ID_TW() { return AneManagerZANVER::FB_ID_TW(); }

void AneManagerZANVER_IOS::chooseValues() {
    // Returning here leaves the inherited fields as they were.
    if (game::common::CommonNew::language() != u"zh_tw") return;
    _appID = APP_ID_APPLE_TW();
    _appKey = APP_KEY_APPLE_TW();
    _fbID = FB_ID_TW();
}

}  // namespace app
