#pragma once
// The module's opener as its callers reach it (its row: PeeragesUpdateOpener.cpp).
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::gameUI {

// Opens the peerage promotion panel (panelName is not read) (toggling: the opener of the tab shown closes the window).
void showPeeragesUpdate(const rt::String& panelName = u"peeragesUpdatePanel");

}  // namespace game::module::gameUI
