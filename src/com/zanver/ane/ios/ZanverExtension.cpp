/*
 * Passes account and payment operations to the iOS extension context by literal function name and
 * discards the direct results, so callers learn outcomes only from status events. Those go through
 * the Android class's static forwardStatus(), which gives listeners the same event shape on both
 * platforms.
 */
#include "com/zanver/ane/ios/ZanverExtension.h"

#include "com/zanver/ane/android/ZanverExtension.h"
#include "rt/BitmapData.h"
#include "rt/Error.h"
#include "rt/ExtensionContext.h"
#include "rt/StatusEvent.h"

namespace com::zanver::ane::ios {

RT_DEFINE_CLASS(ZanverExtension, "com.zanver.ane.ios.ZanverExtension") {}

// As in the Android wrapper, a missing context ends construction before the subscription that
// would dereference it.
ZanverExtension::ZanverExtension(Token) : extContext(rt::ExtensionContext::createExtensionContext(EXT_ID, u"")) {
    if (!extContext) throw rt::Error(u"ane is not supported on this platform.");
    _contextListeners.on(*extContext, rt::StatusEvent::STATUS, this, &ZanverExtension::onStatus);
}

void ZanverExtension::setAppInfo(const rt::String& appID, const rt::String& appKey, const rt::String& fuid,
                                 const rt::Ref<rt::BitmapData>& logo) {
    // A missing logo is sent as an explicit null, so the native function gets four arguments
    // either way.
    extContext->call(u"setAppInfo", {rt::Value(appID), rt::Value(appKey), rt::Value(fuid),
                                     logo ? rt::Value(logo) : rt::Value(rt::null)});
}
void ZanverExtension::signIn() { extContext->call(u"signIn"); }
void ZanverExtension::signOut() { extContext->call(u"signOut"); }
// The second argument is the role level here, while the Android pay() takes golds in that place,
// so the two calls are not interchangeable.
void ZanverExtension::pay(const rt::String& serverID, std::uint32_t roleLevel, const rt::String& mark) {
    extContext->call(u"pay", serverID, static_cast<double>(roleLevel), mark);
}
void ZanverExtension::sendBug(const rt::String& serverID, const rt::String& nickName, const rt::String& version) {
    extContext->call(u"sendBug", serverID, nickName, version);
}
void ZanverExtension::setFacebookUserID(const rt::String& userID) { extContext->call(u"setFacebookUserID", userID); }

void ZanverExtension::onStatus(rt::StatusEvent& e) { android::ZanverExtension::forwardStatus(e); }

}  // namespace com::zanver::ane::ios
