#pragma once
// The dock's supply panel as the reply handling reaches it, without the panel's class (defined
// in DockSupply.cpp).

namespace game::module::dock {

// Opens the supply panel (DockSupplyPanel::showPanel), as a reply short of supplies asks.
void showDockSupply();

}  // namespace game::module::dock
