#pragma once
// What the uncharted requests share: a run applied to the main model (stored in `uncharted`,
// then the change stamp), and the enter replies.
#include "rt/Forward.h"
#include "rt/Object.h"

namespace game::commands::uncharted {

// A successful enter reply that holds "uncharted": the run built from it, the stamp, and its
// "bonus_max" / "bonus_min" as the sea's best and least chest rewards. False without a run, or
// with one that is no run record (commands::common::UNCHARTED; the common update logs it).
bool applyEnterReply(const rt::Ref<rt::DynObject>& data);

}  // namespace game::commands::uncharted
