#pragma once
// The blessing tab's state and its lock as the layers below the views reach them, without the
// tab's class (defined in BlessState.cpp).

namespace game::module::church {

// Whether the player chose to skip the church's blessing movie (the blessing tab's check box,
// BlessTab::isSikpChurchMc): the reward feedback then leaves out the changes of
// "church/pickup_all".
bool skipsChurchMovie();

// Locks the shown blessing tab's controls while the one-key rounds play, and frees them (nothing
// before the church window is made: a reply never makes it).
void lockBlessView();
void unlockBlessView();

}  // namespace game::module::church
