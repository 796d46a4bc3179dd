/*
 * Supplies the Android passport bridge with its credentials. Each accessor reads its settings key
 * when it is called and keeps nothing, and chooseValues copies the set that fits the current
 * language and channel into the inherited _appID, _appKey and _fbID. The rest of the bridge's work
 * is left to ZanverBridge.
 */
#include "app/AneManagerZANVER.h"

#include "app/SdkSettings.h"
#include "game/common/CommonNew.h"

namespace app {

using game::common::CommonNew;

RT_DEFINE_CLASS(AneManagerZANVER, "app.AneManagerZANVER") {}

// init() runs in this body, not in the base constructor, because virtual calls made while
// ZanverBridge is being constructed do not yet reach the chooseValues of this class.
AneManagerZANVER::AneManagerZANVER(Token) : ZanverBridge(false) { init(); }

rt::String AneManagerZANVER::APP_ID_TW() { return SdkSettings::get(u"ZANVER_APP_ID_TW"); }
rt::String AneManagerZANVER::APP_KEY_TW() { return SdkSettings::get(u"ZANVER_APP_KEY_TW"); }
rt::String AneManagerZANVER::FB_ID_TW() { return SdkSettings::get(u"ZANVER_FB_ID_TW"); }
rt::String AneManagerZANVER::APP_ID_TW_ONLINE() { return SdkSettings::get(u"ZANVER_APP_ID_TW_ONLINE"); }
rt::String AneManagerZANVER::APP_KEY_TW_ONLINE() { return SdkSettings::get(u"ZANVER_APP_KEY_TW_ONLINE"); }
rt::String AneManagerZANVER::FB_ID_TW_ONLINE() { return SdkSettings::get(u"ZANVER_FB_ID_TW_ONLINE"); }
rt::String AneManagerZANVER::APP_ID_EN() { return SdkSettings::get(u"ZANVER_APP_ID_EN"); }
rt::String AneManagerZANVER::APP_KEY_EN() { return SdkSettings::get(u"ZANVER_APP_KEY_EN"); }
rt::String AneManagerZANVER::APP_ID_EN_ZANVER() { return SdkSettings::get(u"ZANVER_APP_ID_EN_ZANVER"); }
rt::String AneManagerZANVER::APP_KEY_EN_ZANVER() { return SdkSettings::get(u"ZANVER_APP_KEY_EN_ZANVER"); }
rt::String AneManagerZANVER::FB_ID_EN() { return SdkSettings::get(u"ZANVER_FB_ID_EN"); }

// A language without a branch assigns nothing, so the three fields keep their earlier values.
void AneManagerZANVER::chooseValues() {
    const rt::String language = CommonNew::language(), fuid = CommonNew::FUID();
    if (language == u"en") {
        const bool zanver = fuid == u"91_en" || fuid == u"zanver_en" || fuid == u"wyb_en_fcv1";
        _appID = zanver ? APP_ID_EN_ZANVER() : APP_ID_EN();
        _appKey = zanver ? APP_KEY_EN_ZANVER() : APP_KEY_EN();
        _fbID = FB_ID_EN();
    } else if (language == u"zh_tw") {
        // One flag decides all three values, so the online and ordinary sets cannot be mixed.
        const bool online = fuid == u"GP_online_tw";
        _appID = online ? APP_ID_TW_ONLINE() : APP_ID_TW();
        _appKey = online ? APP_KEY_TW_ONLINE() : APP_KEY_TW();
        _fbID = online ? FB_ID_TW_ONLINE() : FB_ID_TW();
    }
}

}  // namespace app
