#pragma once
// The enhancement tab's state as the layers below the views set it, without the tab's class
// (defined in EnhanceState.cpp).

namespace game::module::fleet::enhance {

// After a ship purchase: the tab plays its spark once on the cell of the ship it shows next
// (EnhanceTab::isShowSparkBox).
void sparkNextShownShip();

}  // namespace game::module::fleet::enhance
