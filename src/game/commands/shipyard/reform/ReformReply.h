#pragma once
// What the refit replies share: the reply's "ship", read as a ship record
// (commands::common::SHIP, named by its role_ship_id), replaces the ship of its key in the main
// model and becomes the selected ship; with publishList, MainVO.ships is then set to a clone of
// itself, so that the views bound to it redraw although the list changed in place. A reply
// without "ship" changes nothing; one whose "ship" is no ship record changes nothing either and
// is logged as the step's one failure (under owner, with the reply's action).
#include "rt/Forward.h"
#include "rt/Value.h"

namespace game::commands::shipyard::reform {

void storeReformedShip(const rt::Ref<rt::DynObject>& data, bool publishList, const char16_t* owner, const rt::String& action);

}  // namespace game::commands::shipyard::reform
