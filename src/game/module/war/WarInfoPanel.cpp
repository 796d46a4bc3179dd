#include "game/module/war/WarInfoPanel.h"

namespace game::module::war {

void WarInfoPanel::show(const rt::Value&) {}

}  // namespace game::module::war
