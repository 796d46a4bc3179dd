#pragma once
// flash.external.ExternalInterface: the bridge to the web page that hosts the client (the web
// build). Headless no page is attached: every call answers null, as a page without that function
// would, unless a page driver is installed (setPage: a test's or a tool's stand-in for the page),
// which then answers; the functions the game offers to the page are kept by name, and
// invokeCallback runs one as the page would. Everything starts empty again after every registry
// reset.
//
//   ExternalInterface::call(u"show_grade");
//   ExternalInterface::call(u"buy", false, param, debug, context);
//   ExternalInterface::addCallback(u"feedCallback", [this](const auto& args) { ...; return Value(); });
//   ExternalInterface::invokeCallback(u"feedCallback", {});
#include <functional>
#include <utility>
#include <vector>

#include "rt/Value.h"

namespace rt {

class ExternalInterface {
public:
    using Callback = std::function<Value(const std::vector<Value>& args)>;
    // A page driver: answers the client's calls as the page's functions would. What it throws
    // reaches the caller of call(), as an error raised by the page's script does.
    using Page = std::function<Value(const String& functionName, const std::vector<Value>& args)>;

    ExternalInterface() = delete;

    // Whether a hosting page is attached: false unless set (a page driver sets it).
    static bool available();
    static void setAvailable(bool value);

    // Calls the page's function with the arguments; answers null (no page answers headless) or
    // what the page driver answers.
    static Value call(const String& functionName, std::vector<Value> args);
    template <class... A>
    static Value call(const String& functionName, A&&... args) {
        return call(functionName, std::vector<Value>{Value(std::forward<A>(args))...});
    }
    // Offers closure to the page under functionName; a later registration under the same name
    // replaces it, an empty closure removes it.
    static void addCallback(const String& functionName, Callback closure);

    // ---- for a page driver ----
    static bool hasCallback(const String& functionName);
    // Installs the page driver that answers every later call (empty: none).
    static void setPage(Page page);
    // The names offered, in the order of their first registration.
    static std::vector<String> callbackNames();
    // Runs the callback as the page would and gives its answer; undefined when nothing is
    // offered under the name.
    static Value invokeCallback(const String& functionName, const std::vector<Value>& args = {});
};

}  // namespace rt
