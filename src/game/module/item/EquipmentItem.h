#pragma once
// The equipment cell (an EquipmentRoleSimpleVO) of the strengthen and inheritance tabs and of
// the fleet's spare list, 52 x 52: the item's picture in its frame, "+level" (nothing at level
// 0) and "710076" while fitted on a ship (role_ship_id not "0"). Another value is stored as
// null and shows nothing new. A click reports ITEMRENDER_SELECTED, every pointer move over the
// cell (its entry too) ITEMRENDERER_ROLL_OVER and leaving it ITEMRENDERER_ROLL_OUT, all with the
// cell as data, until clear(), which removes the three (the owner then listens itself, as the
// inheritance tab and the fleet's equipment tab do). The selected look is the base's.
// Layout: Item.xml "EquipmentItem" (equipmentIcon: the frame's class; equipmentImg: the
// picture's placement in it; nameText, statusText).
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/ui/Layout.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::item {

class EquipmentItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(EquipmentItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    EquipmentItem();

    ui::Layout config;
    rt::Ref<display::GameTextField> nameText, numText, statusText;
    // The frame (the class equipmentIcon names) that holds the picture.
    rt::Ref<rt::DisplayObject> _equipment;
    // The picture shown (null before an equipment).
    rt::Ref<components::GameLoader> icon;
    const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& equipment() const { return _data; }

    void setData(const rt::Value& value) override;
    // Removes the cell's click, move and out listeners.
    virtual void clear();

protected:
    virtual void clickHandler(rt::MouseEvent& e);
    virtual void overHandler(rt::MouseEvent& e);
    virtual void outHandler(rt::MouseEvent& e);

private:
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> _data;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::item
