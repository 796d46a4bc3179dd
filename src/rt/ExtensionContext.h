#pragma once
// flash.external.ExtensionContext: calls into a native extension, answered here by C++
// stand-ins registered per extension id.
//
//   // a stand-in (the client's own, or a test's scripted fake)
//   ExtensionContext::registerStandIn(u"com.example.Device",
//       [](ExtensionContext& ctx, const String& type) -> ExtensionContext::Handler {
//           return [](ExtensionContext& ctx, const String& fn, const std::vector<Value>& args) -> Value {
//               if (fn == u"getDeviceId") return Value(u"test-device");
//               if (fn == u"login") { ctx.postStatus(u"loginComplete", u"sid"); return Value(true); }
//               ExtensionContext::noSuchMethod(fn);
//           };
//       });
//   auto ctx = ExtensionContext::createExtensionContext(u"com.example.Device", u"");
//
// createExtensionContext gives null when no stand-in is registered for the id, or when the
// stand-in gives no handler for the context type: on this platform an SDK without a stand-in
// answers as not available. The registry is empty again after every singleton reset.
// StatusEvent(STATUS, code, level) from a stand-in: postStatus (a later turn, as native events
// arrive) or dispatchEvent (at once).
#include <functional>
#include <utility>
#include <vector>

#include "rt/EventDispatcher.h"

namespace rt {

class ExtensionContext : public EventDispatcher {
    RT_CLASS(ExtensionContext, EventDispatcher)
public:
    using Handler = std::function<Value(ExtensionContext& ctx, const String& functionName,
                                        const std::vector<Value>& args)>;
    // Makes the handler of a new context of the given type; an empty handler refuses the type.
    using StandIn = std::function<Handler(ExtensionContext& ctx, const String& contextType)>;
    using Disposer = std::function<void(ExtensionContext& ctx)>;

    static void registerStandIn(const String& extensionId, StandIn standIn, Disposer onDispose = {});
    // A stand-in that answers every context type with the same handler.
    static void registerStandIn(const String& extensionId, Handler handler);
    static void unregisterStandIn(const String& extensionId);
    static bool hasStandIn(const String& extensionId);

    static Ref<ExtensionContext> createExtensionContext(const String& extensionId,
                                                        const String& contextType);

    // Calls the stand-in. After dispose() it throws IllegalOperationError #3501.
    Value call(const String& functionName, const std::vector<Value>& args = {});
    template <class... A>
        requires(sizeof...(A) > 0 && (std::is_constructible_v<Value, A> && ...))
    Value call(const String& functionName, A&&... args) {
        return call(functionName, std::vector<Value>{Value(std::forward<A>(args))...});
    }
    // Ends the context: later calls fail and posted status events are dropped.
    void dispose();
    bool disposed() const { return disposed_; }

    // For stand-ins: dispatches StatusEvent(STATUS, code, level) on a later turn.
    void postStatus(const String& code, const String& level);
    // For stand-ins: the error a call to an unknown function gives (ArgumentError #3500).
    [[noreturn]] static void noSuchMethod(const String& functionName);

    const String& extensionId() const { return extensionId_; }
    const String& contextType() const { return contextType_; }
    // Data shared between the script side and the stand-in.
    Value sharedData;

    ExtensionContext(const String& extensionId, const String& contextType);

private:
    String extensionId_;
    String contextType_;
    Handler handler_;
    Disposer disposer_;
    bool disposed_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace rt
