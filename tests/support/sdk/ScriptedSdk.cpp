#include "support/sdk/ScriptedSdk.h"

#include "rt/ExtensionContext.h"
#include "rt/Function.h"
#include "rt/JSON.h"

namespace testsupport::sdk {

ScriptedSdk::ScriptedSdk(const rt::String& extensionId) {
    rt::ExtensionContext::registerStandIn(
        extensionId,
        [this](rt::ExtensionContext& ctx, const rt::String&) -> rt::ExtensionContext::Handler {
            context = std::static_pointer_cast<rt::ExtensionContext>(ctx.shared_from_this());
            return [this](rt::ExtensionContext&, const rt::String& fn, const std::vector<rt::Value>& args) -> rt::Value {
                std::string line = fn.toUtf8() + "(";
                for (std::size_t i = 0; i < args.size(); ++i) line += (i ? "," : "") + text(args[i]);
                // Recorded before the script runs, so a script finds its own call in the list.
                calls.push_back(line + ")");
                if (auto s = script.find(fn); s != script.end()) s->second(*this, args);
                // Looked up after the script, which can therefore set the answer to the call in
                // progress.
                auto a = answers.find(fn);
                return a == answers.end() ? rt::Value() : a->second;
            };
        });
}

ScriptedSdk::~ScriptedSdk() = default;

std::string ScriptedSdk::text(const rt::Value& v) {
    if (v.isNullish()) return "null";
    if (v.is<rt::Function>()) return "fn";
    if (v.isString()) return v.asString().toUtf8();
    if (v.isObject()) {
        // An object that can't be written as JSON falls back to its plain text, so recording it
        // doesn't break the call.
        try {
            return rt::JSON::stringifyUtf8(v);
        } catch (...) {
            return rt::toString(v).toUtf8();
        }
    }
    return rt::toString(v).toUtf8();
}

void ScriptedSdk::post(const rt::String& code, const rt::String& level) {
    // Without a living context the event is dropped.
    if (auto ctx = context.lock()) ctx->postStatus(code, level);
}

std::vector<std::string> ScriptedSdk::callsOf(const std::string& function) const {
    std::vector<std::string> out;
    // The "(" in the prefix keeps longer names out. For "pay", the call "pay(a,1)" yields
    // substr(4, 8 - 3 - 2) = "a,1".
    for (const std::string& c : calls)
        if (c.rfind(function + "(", 0) == 0) out.push_back(c.substr(function.size() + 1, c.size() - function.size() - 2));
    return out;
}

std::vector<std::string> ScriptedSdk::names() const {
    std::vector<std::string> out;
    for (const std::string& c : calls) out.push_back(c.substr(0, c.find('(')));
    return out;
}

}  // namespace testsupport::sdk
