/*
 * Wraps the Facebook SDK's functions as named extension calls. Plain operations go through call
 * and are done when it returns. Opening a session and graph requests go through callAsync, and the
 * caller's callback runs when the status event of the same name arrives.
 */
#include "app/ane/FacebookExtension.h"

#include "rt/Array.h"
#include "rt/Reflection.h"

namespace app::ane {

RT_DEFINE_CLASS(FacebookExtension, "app.ane.FacebookExtension") {}

bool FacebookExtension::isSupported() { return ane::isSupported(ExtensionIds::FACEBOOK); }

FacebookExtension::FacebookExtension(Token) : NativeExtension(ExtensionIds::FACEBOOK) {}

void FacebookExtension::init(const rt::String& appID, const rt::String& urlSchemeSuffix) {
    call(u"init", appID, urlSchemeSuffix);
}

void FacebookExtension::logEnabled(bool on) { call(u"logEnabled", on); }

bool FacebookExtension::isSessionOpen() {
    // Only a real boolean true counts as open; null or the text "true" gives false.
    const rt::Value v = call(u"isSessionOpen", {});
    return v.isBoolean() && v.asBoolean();
}

void FacebookExtension::openSessionWithPermissions(const std::vector<rt::String>& permissions,
                                                   SessionCallback callback) {
    // The permissions travel as one argument, a script array in the caller's order.
    auto list = rt::make<rt::Array>();
    for (const rt::String& p : permissions) list->push(rt::Value(p));
    callAsync(u"openSessionWithPermissions", {rt::Value(list)}, [callback](const rt::Value& payload) {
        // A missing or null error reaches the callback as a default string, not as the text
        // "null".
        const rt::Value error = rt::getProperty(payload, u"error");
        callback(rt::toBoolean(rt::getProperty(payload, u"success")),
                 rt::toBoolean(rt::getProperty(payload, u"userCancelled")),
                 error.isNullish() ? rt::String() : rt::toString(error));
    });
}

void FacebookExtension::extendAccessTokenIfNeeded() { call(u"extendAccessTokenIfNeeded", {}); }

void FacebookExtension::requestWithGraphPath(const rt::String& path, const rt::Value& params, const rt::String& method,
                                             GraphCallback callback) {
    // The payload is passed on as it is, so the callback must cope with null, which an empty level
    // gives.
    callAsync(u"requestWithGraphPath", {rt::Value(path), params, rt::Value(method)},
              [callback](const rt::Value& payload) { callback(payload); });
}

void FacebookExtension::closeSessionAndClearTokenInformation() { call(u"closeSessionAndClearTokenInformation", {}); }

}  // namespace app::ane
