/*
 * Opens the panel through its static entry, with the default null value.
 */
#include "game/module/dock/DockSupply.h"

#include "game/module/dock/DockSupplyPanel.h"

namespace game::module::dock {

void showDockSupply() { DockSupplyPanel::showPanel(); }

}  // namespace game::module::dock
