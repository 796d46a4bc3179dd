#pragma once
// The fleet window's formation tab: the formations the server offers (a 3 x 3 list of
// FormationItem), the board of the shown formation (the nine slot clips "slots1".."slots9" of
// the fleet layout's "formation" element: listed and open, listed and locked (grey, with the
// lock tip "1400340" and the skill level it opens at), or absent), the ships of the fleet that
// stand on no slot (one page of six ShipItem views under a pager), the attack order of the
// ships on the board, the accept and cancel buttons and the selected ship's panel.
//
// State: destionArry (the shown formation's open slots, in its slot order), _slotsArr (one
// SlotSetVO per ship on the board, in order of placement), the board views ("tempShip" + the
// slot's index in destionArry) and the list page's views with their home places. The class-wide
// working copy of the fleet's ships (tempData: null until the first formation reply) and the
// ships as the last "fleet/formation" reply loaded them (startData: an empty map at first)
// outlive the tab's visits; the common update and the formation request write them, and a pick
// of a formation starts again from startData.
//
// Pointer: a ship view pressed follows the pointer (game::utils::CellDrag) while the free open
// slots glow (not for a ship on a trade route); on release the pointer is tested against the
// open slots (edges included) and the drop rules (shipDrag) decide; a drop that changes the
// board is applied and saved ("fleet/set_formation" on the fleet channel). A release within
// 250 ms of the press is a click: it selects the ship (MainVO::selectShip), a second click on
// the selected ship opens its option panel beside it. The release is heard on the stage, so a
// release off the pressed view still ends its drag.
//
// Guide: a press points the guide on (back to the list, onto the first free open slot, or at the
// accept button) while its target is this tab; a new list or a new selected ship asks the fleet
// guide to re-point.
//
// Lifetime: the four model bindings run only between startup and reset; the listeners of a
// visit (list, pager, buttons, the stage's clicks), the drag and its stage listener end with
// reset, and the destructor clears the bindings and everything else the tab holds.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/Forward.h"
#include "game/ui/Layout.h"
#include "game/utils/CellDrag.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::fleet::formation {

class FormationTab : public display::GameSprite {
    RT_CLASS(FormationTab, display::GameSprite)
public:
    // Ships per page of the ship list.
    static constexpr std::int32_t eachNum = 6;
    // The glow of a free open slot while a ship is dragged, and of the current formation's item.
    static constexpr std::uint32_t GLOW_COLOR = 0xFCFF00;

    FormationTab();

    static rt::Ref<utils::HashMap>& tempData();
    static rt::Ref<utils::HashMap>& startData();
    // A new map of the ships that can stand on a slot (those with a role_ship_id), in order.
    static rt::Ref<utils::HashMap> placeable(const rt::Ref<utils::HashMap>& ships);
    // The pages of a list of n ships: whole pages of six, at least one.
    static std::int32_t pageCount(std::int32_t n);

    // The guide's points: the first list ship (while an open slot is free) and the accept
    // button (once none is free); null otherwise.
    rt::Ref<rt::Point> getFirstShipPoint();
    rt::Ref<rt::Point> getFormationAcceptBtnPoint();

    // Shows the formation's slots: each listed slot (1..9) visible; an open one ("true") takes
    // ships and goes into destionArry, a closed one is grey with the lock tip "1400340" and the
    // skill level it opens at; the others hidden. An open slot has no lock tip.
    void initSlots(const rt::Ref<vo::fleet::FormationSimpleVO>& formation);
    // Shows the formation and re-places the working copy's ships: in the order of their old
    // slots, each takes the next free open slot of the formation's slot list; the rest go back
    // to the list (hashData). Writes the ships' slots; rebuilds the board views and the list.
    void changeSlot(const rt::Ref<vo::fleet::FormationSimpleVO>& formation);
    // The ship list and the board from a map of ships (the model's ships, tempData after a
    // drop; null empties the list): a ship whose slot is an open slot of the shown formation
    // stands on it, the others make the list (in the order of ShipSimpleVO::sortList).
    void setList(const rt::Ref<utils::HashMap>& value);
    // The drop rules of ship shipId on open slot d: from the list it takes the slot (its
    // occupant goes back); on its own slot nothing changes; on an occupied slot the two swap; on
    // a free slot it moves.
    void shipDrag(const rt::String& shipId, std::uint32_t d);
    // The attack order of the placements: the number (from 1) of the ship on each slot, by
    // ascending slot; 0 for a slot without a ship.
    std::int32_t attackOrder(std::uint32_t slot) const;
    // The accept button: saves the formation ("fleet/set_formation" on the fleet channel) with
    // the placements, or shows "390011" when the board is empty.
    void acceptHandler();
    // Fills the selected ship's panel (null: nothing changes).
    void selectShipChange(const rt::Ref<vo::shipyard::ShipSimpleVO>& ship);

    const std::array<rt::Ref<rt::MovieClip>, 9>& slotClips() const { return _slots; }
    // The open slots' numbers, in the formation's slot order.
    std::vector<std::uint32_t> openSlots() const;
    const rt::Ref<rt::Array>& slotsArr() const { return _slotsArr; }
    const rt::Ref<utils::HashMap>& hashData() const { return _hashData; }
    const rt::Ref<vo::fleet::FormationSimpleVO>& shownFormation() const { return _shown; }
    // The ship views standing on the board and those of the shown list page.
    const std::vector<rt::Ref<shipyard::ShipItem>>& formationShips() const { return _formationShipArray; }
    const std::vector<rt::Ref<shipyard::ShipItem>>& listShips() const { return _dragArry; }
    const rt::Ref<vo::shipyard::ShipSimpleVO>& selectShip() const { return _selectShip; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    const rt::Ref<components::velmarComponents::List>& formationList() const { return _formationList; }
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const utils::CellDrag& drag() const { return _drag; }

    // The layout's parts (null when the layout lacks them), stored by name.
    rt::Ref<rt::InteractiveObject> acceptBtn, cancelBtn, gainBtn;
    rt::Ref<rt::DisplayObject> slots1, slots2, slots3, slots4, slots5, slots6, slots7, slots8, slots9;
    rt::Ref<rt::DisplayObject> nameTitleBg, skillIcon, sailorIcon, dockIcon, artilleryIcon, defendIcon;
    rt::Ref<display::GameTextField> nameText, shipInfoText, skillText, attText, defText, supText, sailorText,
        formationInfoText, formationIntroText;
    rt::Ref<gameUI::StartNumberScript> star;
    rt::Ref<gameUI::MagicTipPanel> magicTipPanel;

protected:
    void startup() override;
    void reset() override;

private:
    void clear();
    void setFormationList(const rt::Ref<utils::HashMap>& value);
    void selectChange(const rt::Ref<vo::fleet::FormationSimpleVO>& value);
    void placeBoard();
    void initSlotArray(const rt::Value& ship);
    void setFormationShip(const rt::Ref<vo::shipyard::ShipSimpleVO>& ship, std::size_t index);
    void initDestionArray();
    void initShipEvent();
    void listenOn(shipyard::ShipItem& view);
    void sortList();
    void showPage();
    void displayAttackSort();
    void glowFormationItems();
    void save();
    void pageChange(events::core::PageEvent& e);
    void formationSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void onAccept(rt::MouseEvent& e);
    void cancelHandler(rt::MouseEvent& e);
    void getShipDetailHandler(rt::MouseEvent& e);
    void formationInfoClickHandler(rt::MouseEvent& e);
    void removeChatUserOptionHandler(rt::MouseEvent& e);
    void mouseDown(rt::MouseEvent& e);
    void mouseReleased(rt::MouseEvent& e);
    void mouseClick(rt::MouseEvent& e);
    void mouseOverHandler(rt::MouseEvent& e);
    void mouseOutHandler(rt::MouseEvent& e);
    void clearMouseEvent(bool flag);
    // The guide's pointer for a press on ship: back to the list, onto the first free slot, or
    // at the accept button (only while the guide's target is this tab).
    void guideFormation(const rt::Ref<vo::shipyard::ShipSimpleVO>& ship);
    void putBack(shipyard::ShipItem& view, std::uint32_t slot);
    void applyAndSave(shipyard::ShipItem& view);
    void onReturned();
    rt::Ref<rt::MovieClip> getSlotMcById(std::uint32_t id) const;
    rt::Ref<rt::MovieClip> getDesc() const;
    std::int32_t getSlotsIndexBySlot(std::uint32_t slot) const;
    std::int32_t getSlotsIndexById(const rt::String& id) const;
    bool inList(const rt::DisplayObject& view) const;

    ui::Layout _layout;
    rt::Ref<vo::fleet::FormationVO> _vo;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<components::velmarComponents::List> _formationList, _list;
    rt::Ref<ui::Page1> _page;
    std::array<rt::Ref<rt::MovieClip>, 9> _slots;
    std::vector<std::uint32_t> _destionArry;
    rt::Ref<rt::Array> _slotsArr;
    rt::Ref<utils::HashMap> _hashData;
    rt::Ref<vo::fleet::FormationSimpleVO> _shown;
    std::vector<rt::Ref<shipyard::ShipItem>> _formationShipArray, _dragArry;
    std::map<rt::String, std::pair<double, double>> _homeByName;
    std::uint32_t _currentFormation_id = 0;
    rt::Ref<vo::shipyard::ShipSimpleVO> _selectShip;
    rt::Ref<shipyard::ShipItem> _moveObj;
    std::array<rt::Ref<utils::bind::BindUtils>, 4> _binds;  // ships, formationList, selectedFormation, selectShip
    utils::CellDrag _drag;
    rt::Connections _viewListeners;  // on the ship views
    rt::Connections _dragListeners;  // the release of the drag under way
    rt::Connections _listeners;      // of a visit
    utils::bind::Bindings _bindings;  // the four of _binds
};

}  // namespace game::module::fleet::formation
