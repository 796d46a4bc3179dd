#pragma once
// What the refit replies share: the reply's "ship" (an object) replaces the ship of its key in the
// main model and becomes the selected ship; with publishList, MainVO.ships is then set to a clone
// of itself, so that the views bound to it redraw although the list changed in place. A reply
// without "ship", or whose "ship" is no object, changes nothing (logged).
#include "rt/Forward.h"
#include "rt/Value.h"

namespace game::commands::shipyard::reform {

// The reply's ship when it is an object; null (logged with action) otherwise.
rt::Ref<rt::DynObject> replyShip(const rt::Ref<rt::DynObject>& data, const char16_t* action);
void storeReformedShip(const rt::Ref<rt::DynObject>& data, bool publishList, const char16_t* action);

}  // namespace game::commands::shipyard::reform
