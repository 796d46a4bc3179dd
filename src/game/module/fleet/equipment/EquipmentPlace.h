#pragma once
// One of the four places a ship wears equipment in (its name is the place: "WEAPON", "ARMOR",
// "HEAD" or "POOP"), shown by the equipment tab and the shipyard's and refit's ship details. Full
// after setData (the item's picture, "+level" and a glow of its rarity colour; the empty
// caption hidden under it), empty after clear (the place's empty picture and caption). While
// full, pointer over and out report ITEMRENDERER_ROLL_OVER / _OUT with the item. Presses are the
// owner's. Layout: Fleet.xml "equipment".
#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ComponentBase.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::fleet::equipment {

class EquipmentPlace : public components::velmarComponents::abstract::ComponentBase {
    RT_CLASS(EquipmentPlace, components::velmarComponents::abstract::ComponentBase)
public:
    EquipmentPlace();

    rt::Ref<rt::XML> config;
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> placeData;
    rt::Ref<components::GameLoader> _loader;
    rt::Ref<display::GameTextField> nameText;
    rt::Ref<display::GameTextField> flagText;

    // Shows the item (null: nothing). It adds to what the place shows, hiding the empty place's
    // caption under the picture; owners clear first.
    void setData(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& value);
    // Empties the place: its empty picture and caption for the four places, nothing shown for
    // any other name; no glow, no item.
    void clear();

private:
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::fleet::equipment
