#pragma once
// The parameter of the requests that ask about the harbour the role is in (the harbour's own
// record, the exchange there and its popular goods).
#include "rt/DynObject.h"

namespace game::commands::common {

// p with harbor_id set to the main model's role's harbour (0 while there is no role).
rt::Ref<rt::DynObject> withRoleHarbour(rt::Ref<rt::DynObject> p);

}  // namespace game::commands::common
