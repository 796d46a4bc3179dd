/*
 * Draws one piece of equipment as a 52 by 52 cell and turns raw mouse events into item renderer
 * events. The constructor takes frame and texts from the layout and subscribes one handler to
 * click, over and out; setData then fills in the picture and the level. The handler passes the
 * cell itself on, so a listener reads the item from the cell's data.
 */
#include "game/module/fleet/equipment/EquipmentItem.h"

#include "game/common/Constants.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/utils/ImgUrlUtil.h"
#include "game/vo/fleet/EquipmentRoleSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::fleet::equipment {

using P = EquipmentItem;
RT_DEFINE_CLASS(EquipmentItem, "game.module.fleet.equipment.EquipmentItem") {
    c.var(u"nameText", &P::nameText).var(u"numText", &P::numText).var(u"statusText", &P::statusText).constructible();
}

using components::velmarComponents::events::ItemRendererEvent;

EquipmentItem::EquipmentItem() {
    setItemWidth(52);
    setItemHeight(52);
    const auto layout = ui::Layout::of(common::Constants::UIC_ITEM(), u"EquipmentItem");
    _equipment = layout.view(u"equipmentIcon", *this, u"_equipment");
    layout.build(*this, *this, {ui::Layout::Kind::Text});
    // All three types share onPointer; a type added here without a branch there would be reported
    // as a selection.
    for (const char16_t* type : {rt::MouseEvent::CLICK, rt::MouseEvent::MOUSE_OVER, rt::MouseEvent::MOUSE_OUT})
        _listeners.on(*this, type, this, &EquipmentItem::onPointer);
    setButtonMode(true);
    // The cell itself is then the mouse target, so moving between its picture and text raises no
    // out and over pair.
    setMouseChildren(false);
}

EquipmentItem::~EquipmentItem() { _listeners.clear(); }

// A value of another type is stored as null, and nothing is drawn for it.
void EquipmentItem::setData(const rt::Value& value) {
    const auto item = value.as<vo::fleet::EquipmentRoleSimpleVO>();
    ItemRendererBase::setData(item ? rt::Value(item) : rt::Value(rt::null));
    if (!item) return;
    if (auto frame = rt::as<rt::DisplayObjectContainer>(_equipment)) {
        auto picture = rt::make<components::GameLoader>(utils::ImgUrlUtil::getGoodPic(item->name), 50, 50, true, false);
        ui::Layout::of(common::Constants::UIC_ITEM(), u"EquipmentItem").place(picture, u"equipmentImg", *frame, u"equipmentImg");
    }
    if (nameText) {
        // Level 3 shows "+3" and level 0 shows nothing; the text then goes to the last index so
        // that the framed picture cannot cover it.
        nameText->setText(item->level != 0 ? u"+" + rt::numberToString(item->level) : rt::String::empty());
        setChildIndex(nameText, numChildren() - 1);
    }
}

void EquipmentItem::clear() { _listeners.off(*this, rt::MouseEvent::CLICK, this, &EquipmentItem::onPointer); }

void EquipmentItem::onPointer(rt::MouseEvent& e) {
    const rt::String type = e.type() == rt::MouseEvent::MOUSE_OVER  ? ItemRendererEvent::ITEMRENDERER_ROLL_OVER
                            : e.type() == rt::MouseEvent::MOUSE_OUT ? ItemRendererEvent::ITEMRENDERER_ROLL_OUT
                                                                    : ItemRendererEvent::ITEMRENDER_SELECTED;
    dispatchEvent(rt::make<ItemRendererEvent>(type, rt::Value(self<EquipmentItem>())));
}

}  // namespace game::module::fleet::equipment
