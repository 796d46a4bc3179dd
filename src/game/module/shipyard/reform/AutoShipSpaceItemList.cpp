/*
 * Draws one category of cabins as a picture with a count and reports clicks to the list that holds
 * it. The constructor builds the text field from the layout, and setData then rebuilds the
 * picture, the count and the tip from the row's ship value.
 */
#include "game/module/shipyard/reform/AutoShipSpaceItemList.h"

#include "game/common/Constants.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/ShipSpaceItem.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/MouseEvent.h"

namespace game::module::shipyard::reform {

RT_DEFINE_CLASS(AutoShipSpaceItemList, "game.module.shipyard.reform.AutoShipSpaceItemList") {
    c.constructible().var(u"numText", &AutoShipSpaceItemList::numText);
}

using components::velmarComponents::events::ItemRendererEvent;
using vo::shipyard::ShipSimpleVO;
using vo::shipyard::ShipSpaceVO;

AutoShipSpaceItemList::AutoShipSpaceItemList() {
    // A row without cabins is only its count's height, one with them its icon's: each row stands
    // below the one above by that one's height.
    equal = false;
    // With its children out of mouse handling, a click on the picture or the text has the row
    // itself as its target.
    setMouseChildren(false);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &AutoShipSpaceItemList::clickHandler);
    ui::Layout::of(common::Constants::UIC_SHIPYARD(), u"AutoShipSpaceItem").build(*this, *this, {ui::Layout::Kind::Text});
}

// The old picture and count go before the early returns, so a row given null or an empty map shows
// nothing of its former cabins.
void AutoShipSpaceItemList::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    if (_icon) removeChild(_icon);
    _icon = nullptr;
    numText->setHtmlText(u"");
    auto row = value.as<ShipSimpleVO>();
    if (!row || !row->spaces || row->spaces->length() == 0) return;
    // The first cabin can stand for the whole row because getHashMapByCategory puts only one
    // category into it; three cabins give one picture and "x 3".
    const auto first = row->spaces->getValueByIndex(0).as<ShipSpaceVO>();
    if (!first) return;
    _icon = rt::make<gameUI::ShipSpaceItem>();
    _icon->setData(rt::Value(first));
    ui::Layout::of(common::Constants::UIC_SHIPYARD(), u"AutoShipSpaceItem").place(_icon, u"initSpaceIcon", *this);
    numText->setHtmlText(u"x " + rt::toString(rt::Value(row->spaces->length())));
    // The description comes from the main model's selected ship, since the row's own ship value is
    // just a holder made for its spaces. With no ship selected, no tip is set here.
    if (const auto& ship = model::MainModelLocator::getInstance()->main->selectShip())
        utils::ToolTipUtil::getInstance(self<AutoShipSpaceItemList>())->setToolTip(ship->getSpaceIntro(first->category));
}

void AutoShipSpaceItemList::clickHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::shipyard::reform
