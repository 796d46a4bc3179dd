/*
 * Adds a pointer area, a tip and click selection to the cabin icon cell it derives from. The tip
 * joins two sources: the category comes from the cell's data, the wording from the main model's
 * selected ship.
 */
#include "game/module/shipyard/ShipSpace.h"

#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"

namespace game::module::shipyard {

using components::velmarComponents::events::ItemRendererEvent;

RT_DEFINE_CLASS(ShipSpace, "game.module.shipyard.ShipSpace") { c.constructible(); }

ShipSpace::ShipSpace() {
    setMouseChildren(false);
    auto& g = graphicsRef();
    g.beginFill(0, 0);
    g.drawRect(0, 0, kIconSize, kIconSize);
    g.endFill();
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &ShipSpace::clickHandler);
}

void ShipSpace::setData(const rt::Value& value) {
    ShipSpaceItem::setData(value);
    auto space = value.as<vo::shipyard::ShipSpaceVO>();
    if (!space) return;
    // The tip is composed when the data is set, so the ship has to be selected before the list is
    // filled. A later selection does not rewrite it.
    if (const auto& ship = model::MainModelLocator::getInstance()->main->selectShip())
        utils::ToolTipUtil::getInstance(self<ShipSpace>())->setToolTip(ship->getSpaceIntro(space->category));
}

void ShipSpace::clickHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::shipyard
