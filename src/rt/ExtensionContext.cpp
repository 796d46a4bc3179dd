#include "rt/ExtensionContext.h"

#include <unordered_map>

#include "rt/Error.h"
#include "rt/EventLoop.h"
#include "rt/Singletons.h"
#include "rt/StatusEvent.h"

namespace rt {

RT_DEFINE_CLASS(ExtensionContext, "flash.external.ExtensionContext") {
    c.var(u"sharedData", &ExtensionContext::sharedData);
}

namespace {

struct StandInEntry {
    ExtensionContext::StandIn standIn;
    ExtensionContext::Disposer disposer;
};

struct Registry {
    std::unordered_map<String, StandInEntry> standIns;
    bool hooked = false;
};

Registry& registry() {
    static Registry r;
    // The reset hook assigns a fresh Registry, which clears hooked as well, so the first use after
    // a reset installs the hook again. The flag is set before onReset is called, and the
    // registry() call inside the hook finds it still true, so it does not register a second hook.
    if (!r.hooked) {
        r.hooked = true;
        Singletons::onReset([] { registry() = Registry{}; });
    }
    return r;
}

}  // namespace

void ExtensionContext::registerStandIn(const String& extensionId, StandIn standIn, Disposer onDispose) {
    registry().standIns[extensionId] = StandInEntry{std::move(standIn), std::move(onDispose)};
}

void ExtensionContext::registerStandIn(const String& extensionId, Handler handler) {
    registerStandIn(extensionId, [handler](ExtensionContext&, const String&) { return handler; });
}

void ExtensionContext::unregisterStandIn(const String& extensionId) { registry().standIns.erase(extensionId); }

bool ExtensionContext::hasStandIn(const String& extensionId) {
    return registry().standIns.count(extensionId) > 0;
}

Ref<ExtensionContext> ExtensionContext::createExtensionContext(const String& extensionId,
                                                               const String& contextType) {
    auto it = registry().standIns.find(extensionId);
    if (it == registry().standIns.end() || !it->second.standIn) return nullptr;
    StandInEntry entry = it->second;  // the stand-in may change the registry
    auto ctx = make<ExtensionContext>(extensionId, contextType);
    ctx->handler_ = entry.standIn(*ctx, contextType);
    if (!ctx->handler_) return nullptr;
    ctx->disposer_ = entry.disposer;
    return ctx;
}

ExtensionContext::ExtensionContext(const String& extensionId, const String& contextType)
    : extensionId_(extensionId), contextType_(contextType) {}

Value ExtensionContext::call(const String& functionName, const std::vector<Value>& args) {
    if (disposed_ || !handler_)
        throw IllegalOperationError(u"Error #3501: The extension context has been disposed.", 3501);
    Handler h = handler_;  // the handler may dispose the context
    return h(*this, functionName, args);
}

void ExtensionContext::dispose() {
    if (disposed_) return;
    // Set before the disposer runs, so a disposer that calls dispose() again returns at once
    // instead of recursing.
    disposed_ = true;
    if (disposer_) disposer_(*this);
    handler_ = nullptr;
    disposer_ = nullptr;
}

void ExtensionContext::postStatus(const String& code, const String& level) {
    if (disposed_) return;
    std::weak_ptr<int> alive = alive_;
    EventLoop::current().post([this, alive, code, level] {
        // The queued task holds a raw this. alive_ dies with the context, so the weak pointer must
        // be tested first: disposed_ may be read only while the object exists.
        if (!alive.lock() || disposed_) return;
        dispatchEvent(make<StatusEvent>(StatusEvent::STATUS, false, false, code, level));
    });
}

void ExtensionContext::noSuchMethod(const String& functionName) {
    throw ArgumentError(u"Error #3500: The extension context does not have a method with the name " +
                            functionName + u".",
                        3500);
}

}  // namespace rt
