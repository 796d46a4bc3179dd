/*
 * Routes the SDK façades through one extension instance. Plain calls return their value directly;
 * calls with callbacks go through callAsync, whose payload picks one of three functions. Listener
 * reports take a third path, as status codes bound to a PlatformListener for as long as its owner
 * lives. ignoring and asError adapt caller functions to the one callback signature that all of
 * this uses.
 */
#include "app/ane/mobage/Mobage.h"

#include "rt/Reflection.h"

namespace app::ane::mobage {

RT_DEFINE_CLASS(Mobage, "app.ane.mobage.Mobage") {}

namespace {

const char16_t* regionName(Region r) { return r == Region::JP ? u"JP" : u"US"; }
const char16_t* modeName(ServerMode m) {
    switch (m) {
        case ServerMode::PRODUCTION: return u"PRODUCTION";
        case ServerMode::SANDBOX: return u"SANDBOX";
        case ServerMode::UNKNOWN: return u"UNKNOWN";
    }
    // Reached only by a value outside the enumerators; without this return such a value would run
    // off the end of the function, which is undefined.
    return u"UNKNOWN";
}

// The static operations reach the instance through here, so the first of them to run may be the
// one that creates it and meets the "not supported" Error.
const rt::Ref<Mobage>& the() { return Mobage::getInstance(); }

}  // namespace

// Emptiness has to survive the wrapping, since the dispatcher tests the wrapper and not the
// function inside it.
std::function<void(const rt::Value&)> Mobage::ignoring(Fn fn) {
    if (!fn) return {};
    return [fn](const rt::Value&) { fn(); };
}

// The conversion to ErrorCode happens when the answer arrives. As in ignoring, an empty fn gives
// an empty result.
std::function<void(const rt::Value&)> Mobage::asError(std::function<void(const ErrorCode&)> fn) {
    if (!fn) return {};
    return [fn](const rt::Value& v) { fn(ErrorCode::of(v)); };
}

bool Mobage::isSupported() { return ane::isSupported(ExtensionIds::MOBAGE); }

Mobage::Mobage(Token) : NativeExtension(ExtensionIds::MOBAGE) {}

rt::Value Mobage::sdk(const rt::String& name, const std::vector<rt::Value>& args) { return call(name, args); }

void Mobage::sdk(const rt::String& name, const std::vector<rt::Value>& args, Callbacks callbacks) {
    // The callbacks are captured by value because the answer may arrive after the caller's frame
    // is gone.
    callAsync(name, args, [callbacks](const rt::Value& payload) {
        const rt::String kind = rt::toString(rt::getProperty(payload, u"callback"));
        const rt::Value value = rt::getProperty(payload, u"value");
        // Only "error" and "cancel" are matched by name; any other kind, even a missing one,
        // counts as success. A "cancel" answer to an operation with no cancel function picks an
        // empty function and is dropped, without falling back to success.
        const auto& fn = kind == u"error" ? callbacks.error : kind == u"cancel" ? callbacks.cancel : callbacks.success;
        if (fn) fn(value);
    });
}

void Mobage::initialize(Region region, ServerMode mode, const rt::String& consumerKey, const rt::String& consumerSecret,
                        const rt::String& applicationId) {
    // Region and mode travel as names, not as enum numbers, so reordering the enumerators does not
    // change what is sent.
    the()->sdk(u"Mobage.initialize", {rt::Value(regionName(region)), rt::Value(modeName(mode)), rt::Value(consumerKey),
                                      rt::Value(consumerSecret), rt::Value(applicationId)});
}

rt::String Mobage::getSdkVersion() { return rt::toString(the()->sdk(u"Mobage.getSdkVersion")); }
void Mobage::registerTick() { the()->sdk(u"Mobage.registerTick"); }

// The listener is a raw pointer that is not owned here: it must stay valid as long as owner does,
// which holds when both are the same object or owner holds the listener.
void Mobage::addPlatformListener(const std::shared_ptr<rt::Object>& owner, PlatformListener* listener) {
    // A weak reference, so that registering does not keep the owner alive.
    std::weak_ptr<rt::Object> alive = owner;
    const rt::Ref<Mobage>& m = the();
    auto report = [m, alive](const char16_t* code, std::function<void(const rt::Value&)> fn) {
        m->onStatusCode(code, [alive, fn](const rt::Value& v) {
            // The lock both tests the owner and keeps it alive until fn returns, even if the
            // report makes the game drop its last other reference. Once the owner is gone, the
            // report is ignored and listener is not touched.
            if (auto keep = alive.lock()) fn(v);
        });
    };
    report(u"onLoginComplete",
           [listener](const rt::Value& v) { listener->onLoginComplete(rt::toString(rt::getProperty(v, u"userId"))); });
    report(u"onLoginCancel", [listener](const rt::Value&) { listener->onLoginCancel(); });
    report(u"onLoginError", [listener](const rt::Value& v) { listener->onLoginError(ErrorCode::of(v)); });
    report(u"onLoginRequired", [listener](const rt::Value&) { listener->onLoginRequired(); });
    report(u"onSplashComplete", [listener](const rt::Value&) { listener->onSplashComplete(); });
    report(u"handleReceive", [listener](const rt::Value& v) {
        listener->handleReceive({rt::toString(rt::getProperty(v, u"message"))});
    });
    report(u"handleReceive_iOS", [listener](const rt::Value& v) {
        listener->handleReceive_iOS({rt::toString(rt::getProperty(v, u"message"))});
    });
    report(u"DashboardLanched", [listener](const rt::Value&) { listener->DashboardLanched(); });
    report(u"DashboardDismiss", [listener](const rt::Value&) { listener->DashboardDismiss(); });
    // This comes last so that the handlers are in place before the SDK is asked to report.
    m->sdk(u"Mobage.addPlatformListener");
}

void Mobage::addDashboardObserver() { the()->sdk(u"Mobage.addDashboardObserver"); }
void Mobage::checkLoginStatus() { the()->sdk(u"Mobage.checkLoginStatus"); }
void Mobage::showLoginDialog() { the()->sdk(u"Mobage.showLoginDialog"); }
void Mobage::hideSplashScreen() { the()->sdk(u"Mobage.hideSplashScreen"); }

void Mobage::showLogoutDialog(Fn success, Fn cancel) {
    // The places are success, error, cancel; the empty middle one means that an error answer runs
    // nothing.
    the()->sdk(u"Mobage.showLogoutDialog", {}, {ignoring(success), {}, ignoring(cancel)});
}

}  // namespace app::ane::mobage
