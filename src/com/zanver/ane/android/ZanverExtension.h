#pragma once
// The script side of the maker's account and payment extension (Android): each operation is one
// call of a named function on the extension context, its result read as a Boolean (anything
// but a Boolean is false) or a text (anything but a text is null); every status event of the
// context is forwarded, uninterpreted, as MvcEvent("ZANVER_ANE", {event: code, data: level})
// on the channel "ANE", where the account bridge reads it.
//
//   ZanverExtension::instance()->signIn();
//
// instance() makes the one object on first use. Without the extension (no stand-in registered
// for EXT_ID, as on this platform) the construction fails with the Error "ane is not supported
// on this platform.", nothing is kept and the next instance() tries again. The context lives
// as long as the object (until the next registry reset).
#include <cstdint>

#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace com::zanver::ane::android {

class ZanverExtension : public rt::Object, public rt::Singleton<ZanverExtension> {
    RT_CLASS(ZanverExtension, rt::Object)
public:
    static constexpr const char16_t* EXT_ID = u"com.zanver.ane.android.PassportAne";
    static constexpr const char16_t* ZANVER_ANE_KEY = u"ZANVER_ANE";

    // The context functions.
    static constexpr const char16_t* ZANVER_FUNCTION_SET_APP_INFO = u"zanver_function_set_app_info";
    static constexpr const char16_t* ZANVER_FUNCTION_SIGNIN = u"zanver_function_SignIn";
    static constexpr const char16_t* ZANVER_FUNCTION_SIGNOUT = u"zanver_function_SignOut";
    static constexpr const char16_t* ZANVER_FUNCTION_ZANVER_PAY = u"zanver_function_zanver_pay";
    // The store payment; no operation calls it.
    static constexpr const char16_t* ZANVER_FUNCTION_GOOGLEPLAY_PAY = u"zanver_function_googleplay_pay";
    static constexpr const char16_t* ZANVER_FUNCTION_REPORT = u"zanver_function_report";
    static constexpr const char16_t* ZANVER_FUNCTION_GET_DEVICE_ID = u"zanver_function_get_device_id";
    static constexpr const char16_t* ZANVER_FUNCTION_GET_FB_HASHKEY = u"zanver_function_get_fb_hashkey";
    static constexpr const char16_t* ZANVER_FUNCTION_SET_PLATFORM = u"zanver_function_set_platform";
    static constexpr const char16_t* ZANVER_FUNCTION_SET_FACEBOOK_USER_ID = u"zanver_function_set_facebook_user_id";
    static constexpr const char16_t* ZANVER_FUNCTION_TRACE_LOG = u"zanver_function_trace_log";

    // The status codes the native side reports.
    static constexpr const char16_t* ZANVER_PAY_COMPLETE = u"zanverPayComplete";
    static constexpr const char16_t* ZANVER_SIGNIN_COMPLETE = u"zanverSignInComplete";
    static constexpr const char16_t* ZANVER_SIGNOUT_COMPLETE = u"zanverSignOutComplete";
    static constexpr const char16_t* ZANVER_DEBUG = u"zanverDebug";
    static constexpr const char16_t* ZANVER_CLICK_FB = u"zanverClickFB";

    // The one object, made on first use (throws while the extension is missing): the game's
    // name for getInstance().
    static const rt::Ref<ZanverExtension>& instance() { return getInstance(); }

    explicit ZanverExtension(Token);

    // The calls; a fourth, empty argument goes with setAppInfo.
    bool setAppInfo(const rt::String& appID, const rt::String& appKey, const rt::String& fuid);
    bool signIn();
    bool signOut();
    bool pay(const rt::String& serverID, std::uint32_t golds, const rt::String& mark = u"");
    rt::String getDeviceID();
    bool sendBug(const rt::String& serverID, const rt::String& nickName, const rt::String& version);
    rt::String getFBHashkey();
    bool setPlatform(const rt::String& value);
    bool setFacebookUserID(const rt::String& userID);
    bool traceLog(const rt::String& log);

    // Posts a status event as MvcEvent("ZANVER_ANE", {event: code, data: level}) on "ANE" (the
    // iOS extension's status events go the same way).
    static void forwardStatus(const rt::StatusEvent& e);

    // The extension context (opened with EXT_ID and an empty context type).
    rt::Ref<rt::ExtensionContext> extContext;

private:
    void onStatus(rt::StatusEvent& e);

    rt::Connections _contextListeners;  // on extContext
};

}  // namespace com::zanver::ane::android
