/*
 * Shows one ship in a list cell and turns pointer input on it into item events for the list. The
 * constructor builds the parts once, and dataChanged refills them whenever new data arrives. The
 * pointer handlers read data() at the moment of the event, so they follow the cell's present ship.
 * The static helpers are for the hosts: they unpack a ship from an event, recognise a cell, record
 * a touch and mark the shown ship. touch writes the main model's selected ship, which
 * mouseOutHandler reads back to decide whether the hover look stays.
 */
#include "game/module/shipyard/ShipItem.h"

#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/module/gameUI/ShipInfoToolTip.h"
#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/velmarComponents/List.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/fleet/EnhanceVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"

namespace game::module::shipyard {

RT_DEFINE_CLASS(ShipItem, "game.module.shipyard.ShipItem") {
    c.var(u"nameText", &ShipItem::nameText)
        .var(u"statusText", &ShipItem::statusText)
        .var(u"levelText", &ShipItem::levelText)
        .var(u"sortText", &ShipItem::sortText)
        .var(u"bg1", &ShipItem::bg1)
        .var(u"bg2", &ShipItem::bg2)
        .var(u"enhanceMovie", &ShipItem::enhanceMovie)
        .constructible();
}

namespace {

// The part is appended above the children already there, so the order of the calls in the
// constructor is the stacking order.
template <class T>
rt::Ref<T> part(ShipItem& item, const char16_t* name) {
    auto p = rt::make<T>();
    p->setName(name);
    item.addChild(p);
    return p;
}

// Each row is as wide as the cell and 18 high. The constructor's last row starts at 46, so it ends
// at 64, exactly on the cell's lower edge.
rt::Ref<display::GameTextField> text(ShipItem& item, const char16_t* name, double y) {
    auto t = part<display::GameTextField>(item, name);
    t->setY(y);
    t->setWidth(ShipItem::SIZE);
    t->setHeight(18);
    return t;
}

}  // namespace

// The value is tried as a ship first and as a cell second. A cell whose data is no ship gives null
// as well, so callers must check the result.
rt::Ref<vo::shipyard::ShipSimpleVO> ShipItem::shipOf(const rt::Value& cell) {
    if (auto ship = cell.as<vo::shipyard::ShipSimpleVO>()) return ship;
    auto item = cell.as<ShipItem>();
    return item ? item->data().as<vo::shipyard::ShipSimpleVO>() : nullptr;
}

// Looks at the target and its direct parent, no further up. A null target fails the cast and gives
// false.
bool ShipItem::holds(rt::Object* target) {
    auto* shown = dynamic_cast<rt::DisplayObject*>(target);
    return shown && (dynamic_cast<ShipItem*>(shown) || rt::as<ShipItem>(shown->parent()));
}

void ShipItem::touch(vo::main::MainVO& main, const rt::Ref<vo::shipyard::ShipSimpleVO>& ship) {
    // Read before the new ship is stored below; afterwards the comparison would find the ship
    // equal to itself. Ids are compared rather than objects, so another object for the same ship
    // still counts as a second touch. A null ship is stored too, and then counts as a change.
    const auto before = main.selectShip();
    const bool again = before && ship && before->role_ship_id == ship->role_ship_id;
    main.selectShip(ship);
    using gameUI::chatnew::ChatUserOptionTipPanel;
    if (again)
        ChatUserOptionTipPanel::getInstance()->initDisplayShipOptionTipPanel();
    else if (auto options = ChatUserOptionTipPanel::existing())
        options->removeEvent(rt::Value(true));
}

void ShipItem::markShown(components::velmarComponents::List& list, const vo::shipyard::ShipSimpleVO& shown) {
    for (std::int32_t i = 0; i < list.numChildren(); ++i)
        if (auto cell = rt::as<ShipItem>(list.getChildAt(i))) {
            // A cell without a ship is unmarked; children that are not ship cells are left alone.
            auto ship = cell->data().as<vo::shipyard::ShipSimpleVO>();
            cell->bg2->setVisible(ship && ship->role_ship_id == shown.role_ship_id);
        }
}

ShipItem::ShipItem() {
    setItemWidth(static_cast<std::int32_t>(SIZE));
    setItemHeight(static_cast<std::int32_t>(SIZE));
    // The whole cell takes the pointer.
    graphics()->beginFill(0, 0);
    graphics()->drawRect(0, 0, SIZE, SIZE);
    graphics()->endFill();
    setMouseChildren(false);
    // The build has to come before the two checks below, which fill in only the backgrounds it
    // left missing. The clip and the texts are added afterwards and so lie above the backgrounds.
    ui::Layout::of(common::Constants::UIC_SHIPYARD(), u"shipItem").build(*this, *this, {ui::Layout::Kind::Button});
    // A layout without them: bare buttons, so the hosts' marks still have their part.
    if (ui::Layout::missing(bg1)) bg1 = part<components::Button>(*this, u"bg1");
    if (ui::Layout::missing(bg2)) bg2 = part<components::Button>(*this, u"bg2");
    enhanceMovie = part<rt::MovieClip>(*this, u"enhanceMovie");
    nameText = text(*this, u"nameText", 0);
    levelText = text(*this, u"levelText", 16);
    statusText = text(*this, u"statusText", 32);
    sortText = text(*this, u"sortText", 46);
    sortText->setVisible(false);
    enhanceMovie->setVisible(false);
    addEvent();
    // The button is the cell's own child: its handler goes with the cell.
    increaseBtn = common::AppManager::getInstance()->addIncreaseBtnHandler(
        *this, 42, 7, [this](rt::Event& e) { increaseBtnClickHandler(e); }, 16, 16);
}

// Runs again for each new ship, so what an earlier ship added or restacked has to be dealt with
// here.
void ShipItem::dataChanged() {
    auto ship = data().as<vo::shipyard::ShipSimpleVO>();
    if (!ship) {
        nameText->setText(rt::String::empty());
        levelText->setText(rt::String::empty());
        return;
    }
    nameText->setText(ship->title);
    levelText->setText(ship->level ? rt::numberToString(ship->level) : rt::String::empty());
    // The assignment below overwrites shipIcon, so the old picture must be taken out while the
    // field still points to it. Otherwise it would stay in the cell under the new one.
    if (shipIcon && shipIcon->parent()) shipIcon->parent()->removeChild(shipIcon);  // from the last data
    shipIcon = ui::Layout::of(common::Constants::UIC_SHIPYARD(), u"shipItem")
                   .place(rt::make<components::GameLoader>(utils::ImgUrlUtil::getShipImg(ship->name + u"_50"), 46, 46,
                                                           true, false),
                          u"shipicon", *this, u"shipIcon");
    if (ship->slot != 0) statusText->setText(common::lang(u"710067"));
    // Written after the slot's text on purpose: a ship with slot 2 and route_id 7 ends up with
    // "710068".
    if (ship->route_id != 0) statusText->setText(common::lang(u"710068"));
    // The new picture has just been placed in the cell, so the level and then the status move to
    // the top to be drawn over it.
    setChildIndex(levelText, numChildren() - 1);
    setChildIndex(statusText, numChildren() - 1);
    nameText->setTextColor(vo::item::ItemBasicVO::rareColor(static_cast<std::int32_t>(ship->rare)));
    const auto& main = model::MainModelLocator::getInstance()->main;
    // shipEnhance is tested first because it may be null. The panel name is read at this moment; a
    // later change of panel does not by itself start or stop the clip here.
    const bool running = ship->shipEnhance && ship->shipEnhance->time_left != 0 &&
                         main->nowPanelName() == common::WindowName::FLEET_ENHANCE_TAB;
    enhanceMovie->setVisible(running);
    if (running) {
        enhanceMovie->gotoAndPlay(rt::Value(1));
        setChildIndex(enhanceMovie, numChildren() - 1);
    } else {
        // Hiding a clip does not halt it, so it is also stopped, back on its first frame.
        enhanceMovie->gotoAndStop(rt::Value(1));
    }
    // Adding a child again moves it to the top, which keeps the button above the picture and texts
    // raised before. The field is null where the button was not made.
    if (increaseBtn && increaseBtn->parent()) increaseBtn->parent()->addChild(increaseBtn);
}

void ShipItem::increaseBtnClickHandler(rt::Event&) {
    if (auto ship = data().as<vo::shipyard::ShipSimpleVO>()) gameUI::ShipInfoToolTip::getInstance()->selectChange(ship);
}

// The constructor already calls this, so a host needs it only to bring the listeners back after
// clear.
void ShipItem::addEvent() {
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &ShipItem::clickHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &ShipItem::mouseOverHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &ShipItem::mouseOutHandler);
}

void ShipItem::clear() { _listeners.clear(); }

void ShipItem::setSelected(bool value) {
    setSelectedState(value);
    for (const auto& bg : {bg1, bg2}) bg->setEnabled(!value);
}

namespace {
using components::velmarComponents::events::ItemRendererEvent;
}

void ShipItem::clickHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

void ShipItem::mouseOverHandler(rt::MouseEvent&) {
    // With mouseChildren off the buttons get no pointer events of their own, so the cell passes
    // the hover on to them by hand.
    for (const auto& bg : {bg1, bg2}) bg->takeMouseOver();
    if (!common::AppConfig::isApp()) dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER);
}

void ShipItem::mouseOutHandler(rt::MouseEvent&) {
    // The selected ship's cell keeps its hover look.
    const auto& selected = model::MainModelLocator::getInstance()->main->selectShip();
    const auto ship = data().as<vo::shipyard::ShipSimpleVO>();
    // With ship "12" selected, the cell of "15" and a cell without a ship lose the hover look,
    // while the cell of "12" keeps it. With no selection the look is taken back. The roll-out
    // event below is sent either way.
    if (!selected || (!selected->role_ship_id.isEmpty() && (!ship || selected->role_ship_id != ship->role_ship_id)))
        for (const auto& bg : {bg1, bg2}) bg->takeMouseOut();
    if (!common::AppConfig::isApp()) dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT);
}

}  // namespace game::module::shipyard
