#pragma once
// The small helpers the route tab's files share (AutoTradeTab.cpp defines them).
#include "game/Forward.h"
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::autotrade::autotradetabhelpers {

// The notice of that language id.
void message(const rt::String& id);
void setText(const rt::Ref<display::GameTextField>& field, const rt::String& text);
rt::String decimal(double v);
// Closes the ship tips and the captain tip where they are open.
void closeShipTip();
void closePartnerTip();

}  // namespace game::module::autotrade::autotradetabhelpers
