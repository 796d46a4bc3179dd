/*
 * Hands the ships of a formation reply to the tab's shared maps, after FormationTab::placeable has
 * filtered them.
 */
#include "game/module/fleet/formation/FormationState.h"

#include "game/module/fleet/formation/FormationTab.h"
#include "game/utils/HashMap.h"

namespace game::module::fleet::formation {

void formationFetched(const rt::Ref<utils::HashMap>& ships) {
    auto placeable = FormationTab::placeable(ships);
    // The clone gives the working copy its own order, so sorting it leaves the start map alone.
    FormationTab::tempData() = rt::as<utils::HashMap>(placeable->clone());
    FormationTab::startData() = placeable;
}

void formationSaved(const rt::Ref<utils::HashMap>& ships) { FormationTab::tempData() = FormationTab::placeable(ships); }

}  // namespace game::module::fleet::formation
