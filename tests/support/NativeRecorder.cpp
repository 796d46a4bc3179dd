/*
 * Stands in for the native half of an extension, logging contexts and calls as text, and offers
 * helpers that turn a possibly null string or a thrown TypeError into plain text.
 */
#include "support/NativeRecorder.h"

#include "rt/Array.h"
#include "rt/Error.h"
#include "rt/ExtensionContext.h"
#include "rt/JSON.h"

namespace testsupport {

void NativeRecorder::install(const rt::String& extensionID) {
    rt::ExtensionContext::registerStandIn(
        extensionID, [this](rt::ExtensionContext&, const rt::String& type) -> rt::ExtensionContext::Handler {
            contexts.push_back(textOrNull(type));
            return [this](rt::ExtensionContext&, const rt::String& fn, const std::vector<rt::Value>& args) {
                auto list = rt::make<rt::Array>();
                for (const auto& a : args) list->push(a);
                calls.push_back(textOrNull(fn) + rt::JSON::stringifyUtf8(rt::Value(list)));
                // Read at call time, so a changed answer applies from the next call.
                return answer;
            };
        });
}

std::string textOrNull(const rt::String& s) { return s.isNull() ? "null" : s.toUtf8(); }

std::string typeErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rt::TypeError& e) {
        return textOrNull(e.message());
    }
    return "no error";
}

}  // namespace testsupport
