/*
 * Passes a bought ship to the notice panel's single instance, keeping that panel's class out of
 * the callers' includes.
 */
#include "game/module/shipyard/NewShipNotify.h"

#include "game/module/shipyard/ShowNewShipNotifyPanel.h"
#include "game/vo/shipyard/ShipSimpleVO.h"

namespace game::module::shipyard {

void showNewShipNotify(const rt::Ref<vo::shipyard::ShipSimpleVO>& ship) {
    ShowNewShipNotifyPanel::getInstance()->showNewShipPanel(ship);
}

}  // namespace game::module::shipyard
