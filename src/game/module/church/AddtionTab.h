#pragma once
// The church window's ship blessing slot tab: a page of the player's ships (ShipItem, six a page,
// the shown ship framed with bg2), the shown ship's eight blessing slots on a ring (ItemBless
// cells; a closed slot is covered by a lock icon that buys it, "200374"), and the blessing
// warehouse (ItemBless, twelve a page, the fragment item left out and counted into
// haveFragments, sorted by rarity from the highest, placeholders last), with the buttons to
// integrate all, buy a warehouse page ("200359", while allowed) and go back.
//
// The ship bindings (MainVO ships and selectShip) run from startup to reset; the warehouse
// bindings (itemBlessesFlag, integratePreviewFlag, integrateAllPreviewFlag, isAllowBuyWearHouse,
// blessWearHousePages) stay for the tab's life. Each showing asks for the warehouse
// (ItemBlessEvent). A redraw of the warehouse after a drop that involved an equipped blessing
// reloads the shown ship (GetShipEvent on the main channel).
//
// Integrating: a preview reply that brings both blessings asks to integrate them (the eater's
// name, "200371" with the eaten one's, "200379" with the experience gained, "200389" with the
// level reached when it rises) and sends ComposeBlessEvent on OK; composeBtn asks for the
// integrate-all preview on a non-empty warehouse page, whose reply asks "200353" and sends
// OneKeyComposeBlessEvent on OK, back on warehouse page 1.
//
// Moving blessings: a press on a warehouse or slot cell hides it and drags a floating copy
// (utils::CellDrag; a release within 250 ms is a tap that selects the blessing, MainVO
// selectBless); the slot under the pointer glows. On release (the tab's pointer against the
// warehouse list at bx, by and the slot list): a warehouse blessing left of bx goes onto the open
// slot hit (put on; a blessing there is integrated instead), one within the warehouse onto
// another warehouse blessing (integrate); a slot blessing at or left of bx moves to the empty open
// slot hit (or integrates with the blessing there), one within the warehouse zone is taken off.
// A sent put-on, move or take-off keeps the cell hidden until its result: a put-on that succeeded
// leaves the warehouse without that blessing, a take-off adds it back, a refused put-on or
// take-off shows the cell again (a refused put-on also flashes red the worn blessings of the same
// type).
//
// Layout: Church.xml "addtionTab" (churchEquipGrid with blessGrid_1..8, buyWearHouseBtn,
// composeBtn, backBtn; shipPage, shipList, itemPage, itemList, equipList place the pagers and
// lists).
#include <array>
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/utils/CellDrag.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::church {

class ItemBless;

class AddtionTab : public display::GameSprite {
    RT_CLASS(AddtionTab, display::GameSprite)
public:
    static constexpr std::int32_t SHIP_EACH_NUM = 6;
    static constexpr std::int32_t BLESS_EACH_NUM = 12;
    static constexpr std::int32_t SLOTS = 8;
    // The slot positions in the slot list (slot index i holds the blessing of lattice i + 1).
    static constexpr std::array<std::array<double, 2>, 8> SLOT_POINTS{
        {{6, -1}, {98, -1}, {184, -1}, {6, 87}, {184, 87}, {7, 180}, {99, 180}, {185, 180}}};

    AddtionTab();

    virtual void putOnSuccessResult(const rt::String& role_item_id);
    virtual void sameBlessIsRequestPutOn();
    virtual void takeOffSuccessResult();

    // The colour of a rarity's name: 1 "#FFFFFF", 2 "#36c411", 3 "#00a2ff", 4 "#cd91ff",
    // 5 "#f01f73", 6 "#ffa500", 10 "#d2ba6b", any other "#FFFFFF".
    static rt::String rareColor(std::int32_t rare);
    // The warehouse as shown: itemBlesses without the fragment item (whose amount becomes
    // haveFragments, 0 without one), sorted by rarity from the highest, placeholders last; null
    // for a null map.
    rt::Ref<utils::HashMap> BlessFilter(const rt::Ref<utils::HashMap>& map);

    rt::Ref<rt::DisplayObject> churchEquipGrid;
    rt::Ref<components::Button> buyWearHouseBtn, composeBtn, backBtn;
    const rt::Ref<components::velmarComponents::List>& shipList() const { return _shiplist; }
    const rt::Ref<components::velmarComponents::List>& blessList() const { return _blessList; }
    const rt::Ref<components::velmarComponents::List>& equipList() const { return _equipList; }
    const rt::Ref<ui::Page1>& shipPage() const { return _shipPage; }
    const rt::Ref<ui::Page1>& blessPage() const { return _blessPage; }
    const std::vector<rt::Ref<rt::Sprite>>& lockItems() const { return _lockItemArr; }
    const rt::Ref<utils::HashMap>& blessData() const { return _blessData; }
    const rt::Ref<vo::shipyard::ShipSimpleVO>& shownShip() const { return _selectShipSimpleVO; }
    std::uint32_t fragments() const { return _fragments; }
    // The floating copy a drag moves (hidden between drags).
    const rt::Ref<ItemBless>& dragItemBless() const { return _dragItemBless; }
    // The slot frame lit last (null before the first hover).
    const rt::Ref<rt::DisplayObject>& litSlot() const { return iBless; }
    // The outcome of the last drop (1 or 5: it involved an equipped blessing); 0 when idle.
    std::uint32_t dragFlag = 0;
    // The pair of the last drop on a blessing: the one dropped on, the one dragged.
    rt::String composeId1 = rt::String::empty(), composeId2 = rt::String::empty();

protected:
    void startup() override;
    void reset() override;

private:
    void setShipList(const rt::Value& value);
    void selectShipChange(const rt::Ref<vo::shipyard::ShipSimpleVO>& ship);
    void initEquipList();
    void setBlessList();
    void SetBlessWearHousePages();
    void SetIsAllowBuyWearHouse(bool value);
    void showBlessPage(std::int32_t page);
    void ShipClickHandle(components::velmarComponents::events::ListEvent& e);
    void ShipMouseOverHandle(components::velmarComponents::events::ListEvent& e);
    void ShipMouseOutHandle(components::velmarComponents::events::ListEvent& e);
    void BlessListOverHandle(components::velmarComponents::events::ListEvent& e);
    void BlessListOutHandle(components::velmarComponents::events::ListEvent& e);
    void shipPageChange(events::core::PageEvent& e);
    void itemPageChange(events::core::PageEvent& e);
    void BuyShipBlessGridHandle(rt::MouseEvent& e);
    void MouseOverShipBlessGridHandle(rt::MouseEvent& e);
    void MouseOutShipBlessGridHandle(rt::MouseEvent& e);
    void BuyWearHouseHandle(rt::MouseEvent& e);
    void ComposeHandle(rt::MouseEvent& e);
    void onBackBtn(rt::MouseEvent& e);
    void removeChatUserOptionHandler(rt::MouseEvent& e);
    void setComposeView();
    void setOneKeyComposeView();
    void CloseAlertComposeViewHandle(events::core::CloseEvent& e);
    void CloseAlertPanelHandle(events::core::CloseEvent& e);

    void armCells(const rt::Ref<components::velmarComponents::List>& list, rt::Connections& listeners);
    void mouseDown(rt::MouseEvent& e);
    void mouseMoveHandler(rt::MouseEvent& e);
    void mouseReleased(rt::MouseEvent& e);
    void mouseClick(bool tap);
    void tweenShowOrHide(bool show = true);
    void endDrag();
    void redrawWarehouseAfterMove();
    // The first slot index whose box holds the tab's pointer, -1 for none.
    std::int32_t slotAt() const;
    static bool checkId(const rt::String& a, const rt::String& b);

    std::uint32_t _fragments = 0;
    utils::CellDrag _drag;
    bool _dragging = false;
    rt::Ref<ItemBless> _dragItemBless, _itemBless, _putOnBless;
    rt::Ref<rt::DisplayObject> iBless;
    rt::Connections _blessCellListeners, _equipCellListeners;
    rt::Connections _dragListeners;  // from a press to its release
    rt::Ref<components::velmarComponents::List> _shiplist, _blessList, _equipList;
    rt::Ref<ui::Page1> _shipPage, _blessPage;
    rt::Ref<utils::HashMap> _shipData, _blessData;
    rt::Ref<vo::shipyard::ShipSimpleVO> _selectShipSimpleVO;
    rt::Ref<rt::Sprite> _lockSprite;
    std::vector<rt::Ref<rt::Sprite>> _lockItemArr;
    rt::Ref<utils::bind::BindUtils> _setShipListBind, _selectShipChangeBind;  // handles: bound while shown
    utils::bind::Bindings _bindings;
    rt::Connections _listeners;       // for the tab's life
    rt::Connections _shownListeners;  // from startup to reset
    rt::Connections _lockListeners;   // the open lock icons'
};

}  // namespace game::module::church
