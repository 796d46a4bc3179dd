/*
 * Turns typed method calls into named calls on the native extension context and reads each direct
 * answer as a Boolean or a text. Events travel the other way: onStatus() receives them from the
 * context and forwardStatus() posts them to the game's event dispatcher. The constructor must
 * obtain the context first, since each operation uses it without a further check.
 */
#include "com/zanver/ane/android/ZanverExtension.h"

#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "rt/DynObject.h"
#include "rt/Error.h"
#include "rt/ExtensionContext.h"
#include "rt/StatusEvent.h"

namespace com::zanver::ane::android {

RT_DEFINE_CLASS(ZanverExtension, "com.zanver.ane.android.ZanverExtension") {}

namespace {

// The type test comes first, so false can mean either that the call answered false or that it gave
// no Boolean.
bool asBoolean(const rt::Value& v) { return v.isBoolean() && v.asBoolean(); }
rt::String asText(const rt::Value& v) { return v.isString() ? v.asString() : rt::String(); }

}  // namespace

ZanverExtension::ZanverExtension(Token)
    : extContext(rt::ExtensionContext::createExtensionContext(EXT_ID, u"")) {
    // Checked before subscribing, because the next line dereferences the context.
    if (!extContext) throw rt::Error(u"ane is not supported on this platform.");
    _contextListeners.on(*extContext, rt::StatusEvent::STATUS, this, &ZanverExtension::onStatus);
}

bool ZanverExtension::setAppInfo(const rt::String& appID, const rt::String& appKey, const rt::String& fuid) {
    return asBoolean(extContext->call(ZANVER_FUNCTION_SET_APP_INFO, appID, appKey, fuid, rt::String(u"")));
}
// The result is only the direct answer of the call; status codes such as "zanverSignInComplete"
// arrive separately through onStatus().
bool ZanverExtension::signIn() { return asBoolean(extContext->call(ZANVER_FUNCTION_SIGNIN)); }
bool ZanverExtension::signOut() { return asBoolean(extContext->call(ZANVER_FUNCTION_SIGNOUT)); }
bool ZanverExtension::pay(const rt::String& serverID, std::uint32_t golds, const rt::String& mark) {
    return asBoolean(extContext->call(ZANVER_FUNCTION_ZANVER_PAY, serverID, golds, mark));
}
rt::String ZanverExtension::getDeviceID() { return asText(extContext->call(ZANVER_FUNCTION_GET_DEVICE_ID)); }
// Calls the function named by ZANVER_FUNCTION_REPORT; the method and the native function have
// different names.
bool ZanverExtension::sendBug(const rt::String& serverID, const rt::String& nickName, const rt::String& version) {
    return asBoolean(extContext->call(ZANVER_FUNCTION_REPORT, serverID, nickName, version));
}
rt::String ZanverExtension::getFBHashkey() { return asText(extContext->call(ZANVER_FUNCTION_GET_FB_HASHKEY)); }
bool ZanverExtension::setPlatform(const rt::String& value) {
    return asBoolean(extContext->call(ZANVER_FUNCTION_SET_PLATFORM, value));
}
bool ZanverExtension::setFacebookUserID(const rt::String& userID) {
    return asBoolean(extContext->call(ZANVER_FUNCTION_SET_FACEBOOK_USER_ID, userID));
}
bool ZanverExtension::traceLog(const rt::String& log) {
    return asBoolean(extContext->call(ZANVER_FUNCTION_TRACE_LOG, log));
}

void ZanverExtension::onStatus(rt::StatusEvent& e) { forwardStatus(e); }

// Static and free of object state, so the iOS wrapper can use it without creating this one. A code
// "zanverDebug" with level "x" is posted as {event: "zanverDebug", data: "x"}.
void ZanverExtension::forwardStatus(const rt::StatusEvent& e) {
    auto data = rt::make<rt::DynObject>();
    data->set(u"event", e.code);
    data->set(u"data", e.level);
    game::mvc::control::MvcEventDispatcher::dispatchEvent(
        u"ANE", rt::make<game::mvc::control::MvcEvent>(ZANVER_ANE_KEY, rt::Value(data)));
}

}  // namespace com::zanver::ane::android
