#pragma once
// The item window's equipment inheritance tab ("equipInheritTab"): one piece of equipment, the
// parent, passes its strengthen level to another of the same kind, the child.
//
// The player's equipment (MainVO::equipments, asked for with GetEquipListEvent(true) when the
// tab shows) is copied into a working copy (tempData) from which the pieces in the two slots
// are taken out; the grid shows it filtered by required ship level (levelSearch: "-1" all, L
// the levels L .. L + 9) and by kind (typeSearch: "0" all, or the place), twelve EquipmentItem
// cells a page (4 x 3). A piece goes into a slot by being dragged there (game::utils::CellDrag;
// the drop areas are the frames parentEquipItem and childEquipItem, edges included, the parent
// slot first); a slot's piece dragged anywhere but its own slot returns to the end of the
// working copy. A pair is valid when the child's level is below the parent's, the kinds are the
// same and the child is at least as rare; a drop that breaks it is refused with a tip and a
// warning under a slot. While a piece is dragged the slots it may go to glow.
//
// Both slots filled ask for the preview (ItemsGetInheritPreviewEvent); its options
// (MainVO::equipInheritList) come as EquipInheritRaido cells, the first chosen, and the cards
// show the child's level now and after (coin option: the previewed level; gold option: never
// below the child's own). The inherit button checks the pair again, asks the price (PayPanel)
// and sends ItemsInheritEvent; after its success the item window calls setInheritShips, which
// puts the refreshed pieces back into their slots with a spark over each.
//
// A press and release at most 250 ms apart on the server clock is a click: it selects the piece
// (MainVO::selectedEquipments); a click on the selected piece opens the item option menu 50
// right of and 40 below it; a stage click elsewhere closes it.
//
// Lifetime: the three bindings listen from startup to reset and are cleared on destruction; the
// listeners of a visit, the cells', a drag under way and the glides end with reset and on
// destruction; a glide's end after that does nothing. The drag, the click and the slots' cells
// are the shared steps of SlotPairTab. Layout: Item.xml "equipInheritTab".
#include <cstdint>
#include <utility>

#include "game/Forward.h"
#include "game/module/SlotPairTab.h"
#include "game/ui/Layout.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::module::item {

class EquipInheritItem;
class EquipmentItem;

class EquipInheritTab : public SlotPairTab<EquipInheritTab, EquipmentItem, vo::fleet::EquipmentRoleSimpleVO> {
    RT_CLASS(EquipInheritTab, SlotPairParts)
public:
    static constexpr std::int32_t equipEachNum = 12;
    static constexpr const char16_t* PARENT_EQUIP = u"parentEquip";
    static constexpr const char16_t* CHILD_EQUIP = u"childEquip";
    // The text colour of the child card's effects while a preview is shown.
    static constexpr std::uint32_t PREVIEW_COLOR = 0x2F70B4;

    EquipInheritTab();
    ~EquipInheritTab() override;  // ends a drag under way

    // The group of the inheritance options' radio buttons (EquipInheritRaido), new for each
    // option list, and the chosen option (null while none is).
    static rt::Ref<components::RadioButtonGroup>& group();
    static rt::Ref<vo::fleet::EnhanceSimpleVO>& selectInheritRadio();

    // The piece in the parent slot (the tab's own copy; null while the slot is empty).
    const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& parentEquip() const { return _selectParentEquip; }
    // Sets the parent slot's piece alone, without its cell or card.
    void setParentEquip(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& value);
    // After an inheritance: the slots take their pieces again from the refreshed equipment
    // (a piece gone leaves its slot), the options go and the sparks play.
    void setInheritShips();
    // The effect lines of a piece, attack first (sort_effect ascending, the array sorted in
    // place): "<name> + <add>", with type other than 1 the next level's gain ("710095"), each
    // line ending in "\n". No array gives "".
    static rt::String getEffectString(const rt::Ref<rt::Array>& effects, std::uint32_t type = 1);

    // Shows the options of an inheritance preview (MainVO::equipInheritList's handler).
    void setRadioList(const rt::Ref<utils::HashMap>& value);

    const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& childEquip() const { return _selectChildEquip; }
    const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& selectEquip() const { return _selectEquip; }
    const rt::Ref<EquipInheritItem>& parentInheritObj() const { return _parentInheritObj; }
    const rt::Ref<EquipInheritItem>& childInheritObj() const { return _childInheritObj; }

    rt::Ref<components::MyComboBox> levelSearch, typeSearch;
    // The slot frames; slotItem("parentEquip" or "childEquip") is a slot's cell.
    rt::Ref<rt::DisplayObject> parentEquipItem, childEquipItem, inheritArrowRight;
    rt::Ref<display::GameTextField> afterinfoText;

protected:
    void startup() override;
    void reset() override;

private:
    // The equipment list, the filters and the pages.
    void onEquipmentsChange(const rt::Ref<utils::HashMap>& value);
    void onSelectedEquipmentsChange(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& value);
    void initListData();
    void changeHandler(rt::Event& e);
    void pageChange(events::core::PageEvent& e);
    rt::Ref<utils::HashMap> getEquipDataByCondition(std::int32_t level, const rt::String& place) const;
    void filter(bool fallback = false);
    void showPage();
    void setPageNum();
    std::int32_t comboValue(const components::MyComboBox& box, bool& usable) const;
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> getEquipByKey(const rt::String& id) const;
    void removeByKey(const rt::String& id);
    void cancelHandler(rt::MouseEvent& e);

    // The slots.
    void setInheritShip(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& equip, const rt::String& category);
    void emptySlot(const rt::String& category);

    // The options, the cards and the inheritance.
    void setLevelTextByCategory(const rt::String& category) override;
    void clearInheritRadioList();
    void inheritBtnClickHandler(rt::MouseEvent& e);
    void closeHandler();

    // Dragging, clicking and the tips: the hooks of the shared steps.
    const rt::Ref<rt::DisplayObject>& slotArea(bool parent) const override;
    const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& slotValue(bool parent) const override;
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> valueOf(const EquipmentItem* item) const override;
    bool same(const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& a,
              const rt::Ref<vo::fleet::EquipmentRoleSimpleVO>& b) const override;
    void beforePress(EquipmentItem& item) override;
    std::pair<bool, bool> glowsFor(const EquipmentItem& item, const vo::fleet::EquipmentRoleSimpleVO& dragged) const override;
    void leftSlots(bool fromParent, bool fromChild) override;
    void checkMouseUpHandler(const rt::Ref<EquipmentItem>& item, const rt::String& category) override;
    bool select(const EquipmentItem& item) override;
    void showOptions(const EquipmentItem& item, bool afterGlide) override;
    void mousOverHandler(rt::MouseEvent& e);
    void mousOutHandler(rt::MouseEvent& e);
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> getReverseShip(const rt::String& category) const;
    static rt::String getReverseCategory(const rt::String& category);

    ui::Layout config;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<utils::HashMap> _filtered;
    rt::Ref<vo::fleet::EquipmentRoleSimpleVO> _selectEquip, _selectParentEquip, _selectChildEquip;
    rt::Ref<EquipInheritItem> _parentInheritObj, _childInheritObj;
};

}  // namespace game::module::item
