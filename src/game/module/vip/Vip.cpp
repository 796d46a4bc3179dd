/*
 * Forwards a plain function to VipPanel::showPanel with its default arguments.
 */
#include "game/module/vip/Vip.h"

#include "game/module/vip/VipPanel.h"

namespace game::module::vip {

void showVipPanel() { VipPanel::showPanel(); }

}  // namespace game::module::vip
