#pragma once
// The base of the scripted SDK stand-ins (one per SDK in this folder): registered for an
// extension id, it records every call as "function(arguments)" (texts as they are, numbers in
// their shortest form, objects as JSON, functions as "fn", null as "null"), answers a call with
// answers[function] (undefined when none is set), runs script[function] when one is set, and
// posts status events on a later turn (post), as native events arrive.
//
//   testsupport::sdk::ScriptedSdk sdk(u"app.ane.NdCommplatform");
//   sdk.answers[u"ndGetSessionId"] = rt::Value(u"S-1");
//   sdk.script[u"ndLogin"] = [](ScriptedSdk& s, const Args&) { s.post(u"NdLoginFunction", u"0"); };
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rt/String.h"
#include "rt/Value.h"

namespace rt {
class ExtensionContext;
}

namespace testsupport::sdk {

class ScriptedSdk {
public:
    using Args = std::vector<rt::Value>;
    using Script = std::function<void(ScriptedSdk& sdk, const Args& args)>;

    explicit ScriptedSdk(const rt::String& extensionId);
    virtual ~ScriptedSdk();
    ScriptedSdk(const ScriptedSdk&) = delete;
    ScriptedSdk& operator=(const ScriptedSdk&) = delete;

    // A status event (code, level) from the native side, on a later turn.
    void post(const rt::String& code, const rt::String& level);
    // The calls of one function (without the name), in order.
    std::vector<std::string> callsOf(const std::string& function) const;
    // The function names called, in order.
    std::vector<std::string> names() const;
    void clear() { calls.clear(); }

    std::vector<std::string> calls;
    std::map<rt::String, rt::Value> answers;
    std::map<rt::String, Script> script;
    // The context the script side opened last (empty before and once it is gone).
    std::weak_ptr<rt::ExtensionContext> context;

    static std::string text(const rt::Value& v);
};

}  // namespace testsupport::sdk
