/*
 * Carries calls to a native extension's context and routes the status events that come back. Each
 * event is first dispatched again from the component, then its payload goes to the oldest waiting
 * answer for that code or, with none waiting, to the code's standing handler.
 */
#include "app/ane/NativeExtensions.h"

#include <exception>

#include "rt/Error.h"
#include "rt/ExtensionContext.h"
#include "rt/JSON.h"
#include "rt/StatusEvent.h"

namespace app::ane {

bool isSupported(const char16_t* extensionId) { return rt::ExtensionContext::hasStandIn(extensionId); }

rt::Ref<rt::ExtensionContext> openContext(const char16_t* extensionId) {
    auto context = rt::ExtensionContext::createExtensionContext(extensionId, u"");
    if (!context) throw rt::Error(rt::String(extensionId) + u" is not supported on this platform.");
    return context;
}

RT_DEFINE_CLASS(NativeExtension, "app.ane.NativeExtension") {}

NativeExtension::NativeExtension(const char16_t* extensionId) : context_(openContext(extensionId)) {
    listeners_.add(*context_, rt::StatusEvent::STATUS, [this](rt::Event& e) { onStatus(e); });
}

void NativeExtension::callAsync(const rt::String& functionName, const std::vector<rt::Value>& args, Answer answer) {
    // Queued before the call, so an event raised while the call still runs finds its answer.
    pending_[functionName].push_back(std::move(answer));
    try {
        context_->call(functionName, args);
    } catch (...) {
        // Takes back the answer just queued; left there, it would catch a reply meant for a later
        // call.
        pending_[functionName].pop_back();
        throw;
    }
}

void NativeExtension::onStatusCode(const rt::String& code, Answer handler) { handlers_[code] = std::move(handler); }

rt::Value NativeExtension::payloadOf(const rt::String& level) {
    if (level.isEmpty()) return rt::null;
    try {
        // The level "12" becomes the number 12, while "100%" is not JSON and stays text.
        return rt::JSON::parse(level);
    } catch (const std::exception&) {
        return rt::Value(level);
    }
}

void NativeExtension::onStatus(rt::Event& e) {
    auto& status = static_cast<rt::StatusEvent&>(e);
    // The status SDKs' users listen on the component.
    dispatchEvent(rt::make<rt::StatusEvent>(rt::StatusEvent::STATUS, false, false, status.code, status.level));
    Answer answer;
    if (auto it = pending_.find(status.code); it != pending_.end() && !it->second.empty()) {
        // Removed from the queue before it runs, so the answer may make the same call again.
        answer = std::move(it->second.front());
        it->second.pop_front();
    } else if (auto h = handlers_.find(status.code); h != handlers_.end()) {
        // Copied, not moved, so the handler stays registered for later reports.
        answer = h->second;
    }
    if (answer) answer(payloadOf(status.level));
}

rt::Value NativeExtension::call(const rt::String& functionName, const std::vector<rt::Value>& args) {
    return context_->call(functionName, args);
}

}  // namespace app::ane
