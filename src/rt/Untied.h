#pragma once
// A listener or callback that should be tied to its owner's life but cannot be: the owner is
// not (yet) held by a Ref. In a constructor weak_from_this() is still empty, so an on() there
// would run after the owner is gone and an rt::weakly() would never call; such code registers
// through the owner's rt::Connections / rt::Timers instead (they go with the owner).
//
// The first report of each kind and owner class (until the next Singletons::reset) writes one
// line to standard error and runs the process-wide hook: the test main fails the running test
// there, as it does for a slot called with nothing installed.
#include <functional>
#include <string>
#include <typeinfo>

namespace rt {

// what: the call ("on()", "rt::weakly"); ownerType: the owner's class where the call was made.
void reportUntied(const char* what, const std::type_info& ownerType);

using UntiedHook = std::function<void(const std::string& message)>;
void setUntiedHook(UntiedHook hook);

}  // namespace rt
