#pragma once
// The blessing tab's state as the layers below the views read it, without the tab's class
// (defined in BlessState.cpp).

namespace game::module::church {

// Whether the player chose to skip the church's blessing movie (the blessing tab's check box,
// BlessTab::isSikpChurchMc): the reward feedback then leaves out the changes of
// "church/pickup_all".
bool skipsChurchMovie();

}  // namespace game::module::church
