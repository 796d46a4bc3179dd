#pragma once
// The blessing tab's state and its lock, and the slot tab's answers to the put-on and take-off
// replies, as the layers below the views reach them, without the tabs' classes (defined in
// BlessState.cpp).

#include "rt/String.h"

namespace game::module::church {

// Whether the player chose to skip the church's blessing movie (the blessing tab's check box,
// BlessTab::isSikpChurchMc): the reward feedback then leaves out the changes of
// "church/pickup_all".
bool skipsChurchMovie();

// Locks the shown blessing tab's controls while the one-key rounds play, and frees them (nothing
// before the church window is made: a reply never makes it).
void lockBlessView();
void unlockBlessView();

// The slot tab's answers to the slot replies (nothing before the church window is made): a put-on
// took role_item_id out of the warehouse; a take-off put the dragged blessing back into it; a
// refused put-on shows the dragged blessing again and flashes the worn one of its type.
void blessPutOn(const rt::String& role_item_id);
void blessTakenOff();
void blessPutOnRefused();

}  // namespace game::module::church
