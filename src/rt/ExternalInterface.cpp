/*
 * Links client code and a hosting page in both directions: call hands a request to the installed
 * page driver, and invokeCallback runs a closure the client offered by name. Both work on one
 * PageState singleton, fetched anew by each method, so nothing here keeps a reference across a
 * reset.
 */
#include "rt/ExternalInterface.h"

#include "rt/Singletons.h"

namespace rt {

namespace {

struct PageState {
    bool available = false;
    std::vector<std::pair<String, ExternalInterface::Callback>> callbacks;
    ExternalInterface::Page page;
};

PageState& state() {
    return *Singletons::instance<PageState>([] { return make<PageState>(); });
}

}  // namespace

bool ExternalInterface::available() { return state().available; }

void ExternalInterface::setAvailable(bool value) { state().available = value; }

Value ExternalInterface::call(const String& functionName, std::vector<Value> args) {
    auto& s = state();
    if (!s.page) return Value(null);
    Page page = s.page;  // the page may replace itself while it answers
    return page(functionName, args);
}

void ExternalInterface::addCallback(const String& functionName, Callback closure) {
    auto& list = state().callbacks;
    // Replacing in place keeps the name's position, which callbackNames reports: offering a, b,
    // then a again still lists a, b. The erase invalidates the iterator, so the method must return
    // straight after it.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first != functionName) continue;
        if (closure)
            it->second = std::move(closure);
        else
            list.erase(it);
        return;
    }
    if (closure) list.emplace_back(functionName, std::move(closure));
}

void ExternalInterface::setPage(Page page) { state().page = std::move(page); }

bool ExternalInterface::hasCallback(const String& functionName) {
    for (const auto& [name, fn] : state().callbacks)
        if (name == functionName) return true;
    return false;
}

std::vector<String> ExternalInterface::callbackNames() {
    std::vector<String> names;
    for (const auto& [name, fn] : state().callbacks) names.push_back(name);
    return names;
}

Value ExternalInterface::invokeCallback(const String& functionName, const std::vector<Value>& args) {
    for (const auto& [name, fn] : state().callbacks) {
        if (name != functionName) continue;
        Callback run = fn;  // the callback may replace itself while it runs
        return run(args);
    }
    // An unknown name gives undefined, unlike call, which gives null when no page driver is
    // installed.
    return Value();
}

}  // namespace rt
