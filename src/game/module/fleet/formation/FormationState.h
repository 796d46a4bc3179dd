#pragma once
// The formation tab's working copy as the reply handling fills it, without the tab's class
// (defined in FormationState.cpp). Both keep only the ships that can stand on a slot
// (FormationTab::placeable).
#include "game/Forward.h"
#include "rt/Object.h"

namespace game::module::fleet::formation {

// The ships of a fetched formation: the tab's working copy (its own map, sharing the records)
// and the start it compares against.
void formationFetched(const rt::Ref<utils::HashMap>& ships);
// The ships of a saved formation: the working copy only.
void formationSaved(const rt::Ref<utils::HashMap>& ships);

}  // namespace game::module::fleet::formation
