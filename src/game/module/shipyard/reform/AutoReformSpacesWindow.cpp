/*
 * Shows a proposed refit as two four-row lists, the present cabins above all for comparison with
 * the proposed ones, and turns the confirmation into an order or a tip. A preview ship enters
 * through show; setValue splits its two cabin maps by category, fills both lists and hands the
 * base panel a purchase request that carries confirmFunction. That method reads the ship and type
 * which setValue stored, so setValue has to run before a confirmation can do anything. The lists
 * must exist by then too, and onCreated makes them.
 */
#include "game/module/shipyard/reform/AutoReformSpacesWindow.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/velmarComponents/List.h"
#include "game/events/shipyard/reform/AutoReformEvent.h"
#include "game/events/shipyard/reform/AutoReformPreviewEvent.h"
#include "game/module/shipyard/reform/AutoShipSpaceItemList.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpaceVO.h"
#include "rt/DynObject.h"
#include "rt/Function.h"

namespace game::module::shipyard::reform {

RT_DEFINE_CLASS(AutoReformSpacesWindow, "game.module.shipyard.reform.AutoReformSpacesWindow") {
    c.var(u"list", &AutoReformSpacesWindow::list).var(u"reformList", &AutoReformSpacesWindow::reformList);
}

using common::Constants;
using common::lang;
using components::velmarComponents::List;
using events::shipyard::reform::AutoReformPreviewEvent;
using vo::shipyard::ShipSimpleVO;
using vo::shipyard::ShipSpaceVO;

void AutoReformSpacesWindow::show(const rt::Ref<ShipSimpleVO>& value) {
    if (value) open<AutoReformSpacesWindow>(rt::Value(value));
}

AutoReformSpacesWindow::AutoReformSpacesWindow(Token)
    : BuyBasicSinglePanel(lang(u"380202"), common::WindowName::GOVERNOR_CERTAIN_WINDOW, u"010301", u"010605") {}

void AutoReformSpacesWindow::onCreated(Token) {
    using ui::Layout;
    const auto layout = Layout::of(Constants::UIC_SHIPYARD(), u"autoReformSpacesWindow");
    layout.build(*body, *this, {Layout::Kind::StaticText, Layout::Kind::Button, Layout::Kind::Text, Layout::Kind::Pic});
    // Both lists get dataLine (4) rows, which matches the four categories rows() yields; a further
    // category needs both changed together.
    list = layout.place(rt::make<List>(dataLine, 1, &AutoShipSpaceItemList::staticClassInfo(), 5, 5), u"list", *body,
                        u"list");
    reformList = layout.place(rt::make<List>(dataLine, 1, &AutoShipSpaceItemList::staticClassInfo(), 5, 5),
                              u"reformList", *body, u"reformList");
    review();
}

// Wraps the cabins of one category in a fresh ShipSimpleVO, because the row renderer takes a ship
// and reads only its spaces. For cabins sailor, cargo, sailor and the category sailor, the result
// holds two. A null map or a category without cabins gives a row with an empty map, never null.
rt::Ref<ShipSimpleVO> AutoReformSpacesWindow::getHashMapByCategory(const rt::Ref<utils::HashMap>& hashData,
                                                                   const rt::String& category) {
    auto row = rt::make<ShipSimpleVO>();
    if (!row->spaces) row->spaces = rt::make<utils::HashMap>();
    if (!hashData) return row;
    for (std::int32_t i = 0; i < hashData->length(); ++i) {
        const auto space = hashData->getValueByIndex(i).as<ShipSpaceVO>();
        if (space && space->category == category) row->spaces->add(rt::Value(space));
    }
    return row;
}

namespace {

// Adds a row for each category even when it is empty, so row n of the present list and row n of
// the proposed one show the same category.
rt::Ref<utils::HashMap> rows(const rt::Ref<utils::HashMap>& spaces) {
    auto map = rt::make<utils::HashMap>();
    for (const char16_t* category : {ShipSpaceVO::SAILOR, ShipSpaceVO::ARTILLERY, ShipSpaceVO::SUPPLY, ShipSpaceVO::CARGO})
        map->add(rt::Value(AutoReformSpacesWindow::getHashMapByCategory(spaces, category)));
    return map;
}

}  // namespace

// A value that is no ship returns before anything is touched, so the lists, the stored ship and
// the price stay as they were.
void AutoReformSpacesWindow::setValue(const rt::Value& value) {
    auto ship = value.as<ShipSimpleVO>();
    if (!ship) return;
    _selectShip = ship;
    _spaceStyle = ship->auto_type;
    list->setData(rows(ship->spaces));
    reformList->setData(rows(ship->autoSpaces));
    // A price of 0 or less (or none) shows 0, not a wrapped-around figure.
    BuyBasicSinglePanel::setValue(rt::Value(purchaseRequest(this, &AutoReformSpacesWindow::confirmFunction,
                                                            ship->total_price > 0 ? rt::toUint32(ship->total_price) : 0u,
                                                            {.payType = COINS_TYPE, .noAutoBuy = true})));
    review();
}

// The price decides first, then the type. A price of 500 sends the event for either type; a price
// of 0 with TRADE or FIGHT only queues a tip, while 0 with another type still sends the event. A
// price that is no number was shown as 0 by setValue, yet takes the first branch here.
void AutoReformSpacesWindow::confirmFunction() {
    if (!_selectShip) return;
    // A price that is no number is not "0 or less".
    if (!(_selectShip->total_price <= 0)) {
        mvc::control::MvcEventDispatcher::dispatchEvent(
            Constants::MN_SHIPYARD, rt::make<events::shipyard::reform::AutoReformEvent>(_selectShip->role_ship_id, _spaceStyle));
        return;
    }
    if (_selectShip->auto_type == AutoReformPreviewEvent::TRADE)
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"390017")));
    else if (_selectShip->auto_type == AutoReformPreviewEvent::FIGHT)
        net::ResultManager::getInstance()->addSingleData(rt::Value(lang(u"390018")));
    else
        mvc::control::MvcEventDispatcher::dispatchEvent(
            Constants::MN_SHIPYARD, rt::make<events::shipyard::reform::AutoReformEvent>(_selectShip->role_ship_id, _spaceStyle));
}

// Empties only the lists; _selectShip and _spaceStyle keep their values until the next setValue.
void AutoReformSpacesWindow::clear() {
    list->setData(nullptr);
    reformList->setData(nullptr);
}

void AutoReformSpacesWindow::reset() {
    BuyBasicSinglePanel::reset();
    clear();
}

}  // namespace game::module::shipyard::reform
