/*
 * Raises the shared flag that EnhanceTab::selectChange uses up.
 */
#include "game/module/fleet/enhance/EnhanceState.h"

#include "game/module/fleet/enhance/EnhanceTab.h"

namespace game::module::fleet::enhance {

void sparkNextShownShip() { EnhanceTab::isShowSparkBox() = true; }

}  // namespace game::module::fleet::enhance
