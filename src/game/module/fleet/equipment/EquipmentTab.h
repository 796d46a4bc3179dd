#pragma once
// The fleet window's equipment tab: a page of the fleet's ships (six, under a pager), the
// selected ship (name in its rarity colour, stars, picture, ability and its four places
// "WEAPON", "ARMOR", "HEAD", "POOP"), a page of the spare items (twelve, under a pager) narrowed
// by the required-level band and the place drop-downs and sorted wearable first (can_equip_sort,
// rare, item_id; each descending, compared as text), and the take-off-all and put-on-best
// buttons.
//
// The tab holds no game state: it draws MainVO's ships, selectShip and equipments through its
// three bindings (bound between startup and reset; the ship detail may take them over while it
// is open) and changes them only by requests on the fleet channel. A double-click on a spare
// cell, or a drag of it onto the place of its kind, puts it on the selected ship (then the page's double-clicks stay off until the next page
// is prepared, so one gesture sends one request: the reply's spares, or a refusal's unchanged
// copy of them, prepare it); the two buttons send take-off-all and
// put-on-best for the selected ship. A worn item dragged off its place ("tempEquip", a copy
// of its picture; the place grey meanwhile) and released anywhere but on it is taken off.
// During a drag no tip opens and the place of the item's kind is lit while the ship may wear
// it. A cell released elsewhere glides back (game::utils::CellDrag). A level too low shows "710062" and the level; no ship
// shows "710061".
//
// Lifetime: the drop-downs' listeners live with the tab; the listeners of a visit (lists,
// pagers, places, buttons, the stage's clicks), the spare cells' listeners and a drag under way
// (its copy and its stage listener) end with reset and on leaving the stage;
// the destructor clears the bindings.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/fleet/FleetShipTab.h"
#include "game/ui/Layout.h"
#include "game/utils/CellDrag.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::fleet::equipment {

using item::EquipmentItem;
class EquipmentPlace;

class EquipmentTab : public FleetShipTab {
    RT_CLASS(EquipmentTab, FleetShipTab)
public:
    static constexpr std::int32_t equipEachNum = 12;

    EquipmentTab();

    // The guide's points (stage coordinates): the put-on-best button while it shows; the ship
    // of the ship page wearing the fewest items unless it is the selected one. Null otherwise.
    rt::Ref<rt::Point> getEquipmentPoint();
    rt::Ref<rt::Point> getBestEquipBtn();

    // The spare items that pass the filters (level -1 or require_ship_level in level..level+9;
    // rare 0 or equal; place "0" or equal), sorted as the list shows them.
    rt::Ref<utils::HashMap> getEquipDataByCondition(std::int32_t rare, std::int32_t level, const rt::String& place) const;

    const rt::Ref<components::velmarComponents::List>& equipmentList() const { return _equipmentList; }
    const rt::Ref<ui::Page1>& equipmentPage() const { return _equipmentPage; }
    const std::vector<rt::Ref<EquipmentItem>>& dragArry() const { return _dragArry; }

    rt::Ref<EquipmentPlace> poop, head, weapon, armor;
    rt::Ref<components::MyComboBox> levelCombo, equipTypeCombo;
    rt::Ref<rt::InteractiveObject> takeOffBtn, takeBestBtn;
    rt::Ref<gameUI::MagicTipPanel> magicTipPanel;

protected:
    void startup() override;
    void reset() override;

private:
    void clearPlaces();
    void selectChange(const rt::Ref<vo::shipyard::ShipSimpleVO>& value) override;
    void setEquipmentsList(const rt::Ref<utils::HashMap>& value);
    rt::Ref<utils::HashMap> filtered() const;
    void initEquipEvent();
    void putOn(const rt::Ref<EquipmentItem>& cell);
    rt::Ref<EquipmentPlace> placeOf(const rt::String& place) const;

    void changeHandler(rt::Event& e);
    void equipPageChange(events::core::PageEvent& e);
    void removeChatUserOptionHandler(rt::MouseEvent& e);
    void onMouseOver(rt::MouseEvent& e);
    void onMouseOut(rt::MouseEvent& e);
    void placeMouseOver(components::velmarComponents::events::ItemRendererEvent& e);
    void placeMouseOut(components::velmarComponents::events::ItemRendererEvent& e);
    void takeOnEquipmentHandler(rt::MouseEvent& e);
    void mouseDown(rt::MouseEvent& e);
    void mouseReleased(rt::MouseEvent& e);
    void equipmentPlaceDown(rt::MouseEvent& e);
    void equipmentPlaceUp(rt::MouseEvent& e);
    void clearMouseEvent(bool flag, const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& item);
    void listenOnStageUp(void (EquipmentTab::*handler)(rt::MouseEvent&), rt::EventDispatcher& fallback);
    void endDrag();
    void takeOffAllHandler(rt::MouseEvent& e);
    void takeBestHandler(rt::MouseEvent& e);

    rt::Ref<components::velmarComponents::List> _equipmentList;
    rt::Ref<ui::Page1> _equipmentPage;
    rt::Ref<utils::HashMap> _equipData;
    std::vector<rt::Ref<EquipmentItem>> _dragArry;
    std::vector<std::pair<double, double>> _homes;  // each spare cell's place when its page was prepared
    std::array<rt::Ref<rt::Array>, 4> _placeFilters;  // the places' own looks while one is lit
    rt::Ref<EquipmentItem> _dragCell;
    rt::Ref<rt::Sprite> _dragCopy;  // "tempEquip": a worn item dragged off its place
    rt::Ref<EquipmentPlace> _dragPlace;
    rt::Connections _dragListeners;  // the release of the drag under way
    rt::Connections _comboListeners;  // the drop-downs': for the tab's life
    rt::Connections _cellListeners;   // on the spare page's cells
    rt::Connections _listeners;       // of a visit; the last member: it goes first
};

}  // namespace game::module::fleet::equipment
