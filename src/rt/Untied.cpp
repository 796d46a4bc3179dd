/*
 * Turns a call name and an owner type into one message for standard error and then the hook. A set
 * of keys shared by all calls drops repeats before any output is made.
 */
#include "rt/Untied.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "rt/Singletons.h"

namespace rt {

namespace {

UntiedHook& hook() {
    static UntiedHook h;
    return h;
}

std::set<std::string>& reported() {
    static std::set<std::string> s;
    return s;
}

std::string demangled(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : type.name();
    // __cxa_demangle allocates its result with malloc, so it is freed after the copy; free accepts
    // the null of a failed call.
    std::free(name);
    return out;
}

}  // namespace

void reportUntied(const char* what, const std::type_info& ownerType) {
    const std::string who = demangled(ownerType);
    auto& seen = reported();
    if (!seen.insert(std::string(what) + " " + ownerType.name()).second) return;
    // Size 1 means the set was empty before this report, so the clearing is registered once per
    // filling.
    if (seen.size() == 1) Singletons::onReset([] { reported().clear(); });
    const std::string message = std::string(what) + " with an owner of " + who +
                                " that is not held by a Ref (a constructor?): it is not tied to its "
                                "owner; register it through the owner's rt::Connections or rt::Timers";
    std::fprintf(stderr, "%s\n", message.c_str());
    if (const UntiedHook& h = hook()) h(message);
}

void setUntiedHook(UntiedHook h) { hook() = std::move(h); }

}  // namespace rt
