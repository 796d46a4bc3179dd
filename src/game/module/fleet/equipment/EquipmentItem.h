#pragma once
// The cell of the equipment tab's spare list (an EquipmentRoleSimpleVO): the item's picture in
// its frame and "+level". A click reports ITEMRENDER_SELECTED until clear(); pointer over and
// out report ITEMRENDERER_ROLL_OVER / _OUT; all with the cell as data. It has no selected look.
// Layout: Item.xml "EquipmentItem".
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "rt/Connections.h"

namespace rt {
class MouseEvent;
class Sprite;
}
namespace game::display {
class GameTextField;
}

namespace game::module::fleet::equipment {

class EquipmentItem : public components::velmarComponents::abstract::ItemRendererBase {
    RT_CLASS(EquipmentItem, components::velmarComponents::abstract::ItemRendererBase)
public:
    EquipmentItem();
    ~EquipmentItem() override;

    rt::Ref<display::GameTextField> nameText, numText, statusText;
    rt::Ref<rt::DisplayObject> _equipment;

    // Stops the cell from reporting clicks.
    void clear();
    // Ignored: the cell has no selected look.
    void setSelected(bool) override {}
    void setData(const rt::Value& value) override;

private:
    void onPointer(rt::MouseEvent& e);
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::fleet::equipment
