#pragma once
// flash.system.Security: which outside domains may script the client. Headless nothing from
// outside scripts it, so allowDomain only keeps its arguments in allowedDomains(), in order
// (empty again after every registry reset). Choosing what to allow is the caller's: the
// platform would take "*" as every domain.
#include <vector>

#include "rt/String.h"

namespace rt {

class Security {
public:
    Security() = delete;

    static void allowDomain(const String& domain);
    // Every allowDomain argument since the last reset, in order.
    static const std::vector<String>& allowedDomains();
};

}  // namespace rt
