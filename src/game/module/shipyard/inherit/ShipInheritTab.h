#pragma once
// The shipyard's inheritance tab ("shipInheritTab"): the player's ships as a paged list of six
// ShipItem cells (3 rows by 2, under a pager), less the ships in the two slots, and the two slots
// (the parent, who gives its gains away, and the child, who receives them), each with its info
// panel (ShipInheritItem) once it holds a ship. A ship goes into a slot by being dragged there
// (game::utils::CellDrag, the inclusive hit test against the slot areas parentShipItem and
// childShipItem); the pair rules are InheritRules' (the drop tests the level rule first, the
// inherit button the rarity rule first; a ship whose enhancement runs goes into no slot). Both
// slots filled ask for the preview (ShipyardGetInheritPreviewEvent); its options arrive through
// the window's setRadioList as ShipInheritRaido cells, the first chosen, and the panels preview
// the levels. The inherit button asks the price (PayPanel) and sends ShipyardInheritEvent; the
// reply's ships (ShipsVO::shipInheritHashMap) return to the slots with the spark over each.
//
// A press and release at most 250 ms apart on the server clock is a click: it selects the ship
// in the main model; a click on the selected ship opens the ship option menu 50 right of and 40
// below the cell; a press elsewhere or a stage click whose target's parent is no ShipItem closes
// it. While a cell is dragged, the slots it may go to glow.
//
// The ship list comes only through the binding on MainVO::ships (set again by a reply): showing
// the tab takes a copy of the list (tempShipData) and asks for the inheritance information. A
// list of as many ships as the copy hides the slot ships; a list of another count shows them all
// until the next such list. A slot ship the new list lacks leaves its slot.
//
// Lifetime: the bindings (ships, the inherit list and the slots' ships) are bound from startup to
// reset and cleared on destruction; the listeners of a visit, the cells' listeners, a drag under
// way and the glides end with reset and on destruction; a glide's end after that does nothing.
// The drag, the click and the slots' cells are the shared steps of SlotPairTab. Layout: Shipyard.xml "shipInheritTab".
#include <cstdint>
#include <utility>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/SlotPairTab.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::module::shipyard::inherit {

class ShipInheritItem;

class ShipInheritTab : public SlotPairTab<ShipInheritTab, ShipItem, vo::shipyard::ShipSimpleVO> {
    RT_CLASS(ShipInheritTab, SlotPairParts)
public:
    static constexpr std::int32_t shipEachNum = 6;
    static constexpr const char16_t* PARENT_SHIP = u"parentShip";
    static constexpr const char16_t* CHILD_SHIP = u"childShip";

    ShipInheritTab();
    ~ShipInheritTab() override;

    // The chosen option, the radio group of the shown options (new for each option list) and the
    // options of the last inheritance preview (the preview command's).
    static rt::Ref<vo::fleet::EnhanceSimpleVO>& selectInheritRadio();
    static rt::Ref<components::RadioButtonGroup>& group();
    static rt::Ref<game::utils::HashMap>& previewHashData();

    // Shows the options of an inheritance preview, the first chosen, and previews the slots.
    void setRadioList(const rt::Ref<game::utils::HashMap>& value);
    // The options shown (null while none are).
    rt::Ref<game::utils::IHashMap> radioList() const;
    // The parent slot's ship (the tab's own copy) and its info panel; the ship is null while
    // the slot is empty.
    const rt::Ref<game::vo::shipyard::ShipSimpleVO>& parentShip() const { return _selectParentShip; }
    const rt::Ref<ShipInheritItem>& parentInheritItem() const { return _parentInheritShip; }
    const rt::Ref<game::vo::shipyard::ShipSimpleVO>& childShip() const { return _selectChildShip; }
    const rt::Ref<ShipInheritItem>& childInheritItem() const { return _childInheritShip; }

    // The slot areas; slotItem("parentShip" or "childShip") is a slot's ship cell.
    rt::Ref<rt::DisplayObject> parentShipItem, childShipItem;

protected:
    void startup() override;
    void reset() override;

private:
    // The ship list and the slots.
    void setList(const rt::Ref<game::utils::HashMap>& value);
    void initShipListData();
    void showPage();
    void pageChange(events::core::PageEvent& e);
    void setInheritShip(const rt::Ref<vo::shipyard::ShipSimpleVO>& ship, const rt::String& category);
    void emptySlot(const rt::String& category);
    void cancelHandler(rt::MouseEvent& e);

    // The options, the preview and the confirmation.
    void setInheritShips(const rt::Ref<game::utils::HashMap>& value);
    void setLevelTextByCategory(const rt::String& category) override;
    void clearInheritRadioList();
    void inhertBtnClickHandler(rt::MouseEvent& e);
    void confirmFunction();

    // Dragging and clicking: the hooks of the shared steps.
    const rt::Ref<rt::DisplayObject>& slotArea(bool parent) const override;
    const rt::Ref<vo::shipyard::ShipSimpleVO>& slotValue(bool parent) const override;
    rt::Ref<vo::shipyard::ShipSimpleVO> valueOf(const ShipItem* item) const override;
    bool same(const rt::Ref<vo::shipyard::ShipSimpleVO>& a, const rt::Ref<vo::shipyard::ShipSimpleVO>& b) const override;
    void beforePress(ShipItem& item) override;
    std::pair<bool, bool> glowsFor(const ShipItem& item, const vo::shipyard::ShipSimpleVO& dragged) const override;
    void leftSlots(bool fromParent, bool fromChild) override;
    void checkMouseUpHandler(const rt::Ref<ShipItem>& item, const rt::String& category) override;
    bool select(const ShipItem& item) override;
    void showOptions(const ShipItem& item, bool afterGlide) override;
    void shipItemMouseOverHandler(rt::MouseEvent& e);
    void shipItemMouseOutHandler(rt::MouseEvent& e);
    rt::Ref<vo::shipyard::ShipSimpleVO> getReverseShip(const rt::String& category) const;
    static rt::String getReverseCategory(const rt::String& category);

    rt::Ref<vo::main::MainVO> _vo;
    rt::Ref<vo::shipyard::ShipsVO> _shipsVO;
    rt::Ref<game::utils::HashMap> _tempShipData;
    rt::Ref<vo::shipyard::ShipSimpleVO> _selectParentShip, _selectChildShip;
    rt::Ref<ShipInheritItem> _parentInheritShip, _childInheritShip;
    rt::String _tempCategory;
};

}  // namespace game::module::shipyard::inherit
