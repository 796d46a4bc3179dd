/*
 * Appends each domain as given, duplicates included, to a list held by the singleton registry and
 * fetched again on each call.
 */
#include "rt/Security.h"

#include "rt/Singletons.h"

namespace rt {

namespace {

struct SecurityState {
    std::vector<String> allowed;
};

SecurityState& state() {
    return *Singletons::instance<SecurityState>([] { return make<SecurityState>(); });
}

}  // namespace

void Security::allowDomain(const String& domain) { state().allowed.push_back(domain); }

const std::vector<String>& Security::allowedDomains() { return state().allowed; }

}  // namespace rt
