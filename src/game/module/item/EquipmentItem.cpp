/*
 * Shows one piece of equipment as a grid cell and turns raw pointer events into list events for
 * the owner. The constructor builds the frame and texts from the layout and registers the
 * listeners. Each setData then swaps the picture, level and fitted mark in place, so one cell can
 * serve many pieces in turn. The handlers pass on no pointer details, just the kind of event.
 */
#include "game/module/item/EquipmentItem.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::item {

using P = EquipmentItem;
RT_DEFINE_CLASS(EquipmentItem, "game.module.item.EquipmentItem") {
    c.var(u"nameText", &P::nameText).var(u"numText", &P::numText).var(u"statusText", &P::statusText).constructible();
}

using components::velmarComponents::events::ItemRendererEvent;

EquipmentItem::EquipmentItem() {
    setItemWidth(52);
    setItemHeight(52);
    config = ui::Layout::of(common::Constants::UIC_ITEM(), u"EquipmentItem");
    _equipment = config.view(u"equipmentIcon", *this, u"_equipment");
    config.build(*this, *this, {ui::Layout::Kind::Text});
    // With the children closed to the mouse, the cell itself is the target of a click, not its
    // picture or a text.
    setMouseChildren(false);
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &EquipmentItem::clickHandler);
    // The entry counts as a move: a pointer that lands on the cell and stays is heard too.
    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &EquipmentItem::overHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_MOVE, this, &EquipmentItem::overHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &EquipmentItem::outHandler);
}

void EquipmentItem::setData(const rt::Value& value) {
    _data = value.as<vo::fleet::EquipmentRoleSimpleVO>();
    // The base gets the converted value, so cell and base agree: a value of another type is null
    // in both.
    ItemRendererBase::setData(_data ? rt::Value(_data) : rt::Value(rt::null));
    if (!_data) return;
    // A reused cell shows one picture.
    if (icon && icon->parent()) icon->parent()->removeChild(icon);
    // Dropped before the frame is tested, so without a container frame the icon stays null instead
    // of pointing at the previous picture.
    icon.reset();
    if (auto frame = rt::as<rt::DisplayObjectContainer>(_equipment)) {
        icon = rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(_data->name), 50, 50, true, false);
        config.place(icon, u"equipmentImg", *frame, u"icon");
    }
    nameText->setText(_data->level != 0 ? u"+" + rt::numberToString(_data->level) : rt::String::empty());
    // setChildIndex takes direct children alone, hence the parent test.
    if (nameText->parent().get() == this) setChildIndex(nameText, numChildren() - 1);  // above the picture
    statusText->setText(_data->role_ship_id == u"0" ? rt::String::empty() : common::lang(u"710076"));
}

// Final for this cell: the listeners are added in the constructor and setData does not bring them
// back.
void EquipmentItem::clear() { _listeners.clear(); }

void EquipmentItem::clickHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

void EquipmentItem::overHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER);
}

void EquipmentItem::outHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT);
}

}  // namespace game::module::item
