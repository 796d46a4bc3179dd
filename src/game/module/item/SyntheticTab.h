#pragma once
// The item window's synthesis tab: the player's fragments listed by the kind of their target
// (equipment "0", stuff "1", spirit "2", blessing "3", chest "4"; a fragment whose target is in
// none of those tables is listed under none), rarest first and, within a rarity, the higher
// item_id first, twelve to a page (4 x 3 ItemList cells); and the panel of the fragment shown:
// its picture (a blessing target's with its rarity glow), title, introduction, the count line
// with its integrate link, the source line from the achievement table and the integrate button.
//
// The tab loads nothing of its own: startup asks for the whole inventory ("items/getitems" on
// "main"), and every reply that replaces the items tab's shown chests
// (cheatItemsList.itemList.showList) refreshes the tab from the kept reply (ItemsTab::itemData).
// A refresh keeps the fragment shown by role_item_id when it is still on the page, else shows
// the first cell; initItemId opens the next refreshes on a fragment (by static id) with its kind,
// page and cell. The chosen kind (selectRadio) outlives the tab's showing.
//
// Integration: with enough fragments the button sends ItemIntegrateEvent(role_item_id, false)
// on the item channel; with too few, from the VIP level the inventory announces
// (ItemModelLocator::integrate_vip), the button and the count line's link offer the missing
// fragments for integrate_price gold (the pay panel, then ItemIntegrateEvent(.., true)). A
// second click on the same fragment opens its option menu.
//
// The two bindings listen only between startup and reset; the stage click listener goes on
// reset, when the tab leaves the stage and with the tab.
//
// Layout: Item.xml "syntheticTab": its texts and buttons by name (cancelBtn, integrateBtn,
// integrateText, nameText, infoText, sourceText, optionally toEquipBtn, coolDownText), goods,
// list, page, itemRadioList and goodsIcon (property each); itemRadioList is also the kind
// cell's layout.
#include <cstdint>

#include "game/Forward.h"
#include "game/module/item/ItemGridTab.h"
#include "game/vo/Forward.h"
#include "rt/Forward.h"

namespace game::module::item {

class SyntheticTab : public ItemGridTab {
    RT_CLASS(SyntheticTab, ItemGridTab)
public:
    static constexpr const char16_t* INTEGRATE = u"INTEGRATE";

    SyntheticTab();

    // The kind buttons' group (new at each construction) and the chosen kind (kept for the run).
    static rt::Ref<components::RadioButtonGroup>& group();
    static rt::Ref<vo::item::ItemRadioSimpleVO>& selectRadio();

    // The fragment (static item id) the next refreshes open on; "" for none.
    void initItemId(const rt::String& item_id) { selectItemId = item_id; }
    // The guide's point of the integrate button; null while the button is hidden.
    rt::Ref<rt::Point> getIntegrateBtnPoint() const;

    // The refresh: the fragments of the kept reply, for a new shown chest list (null: no grid).
    void onShowListChange(const rt::Ref<utils::IHashMap>& value);
    // Shows a fragment in the panel (anything else, or null, hides the button).
    void onSelectChange(const rt::Ref<vo::item::ItemBasicVO>& value);
    // The fragments of a kind in reply order (none for another kind or without a reply).
    rt::Ref<utils::HashMap> getDataByType(const rt::String& type = u"0") const;

    // The layout's parts (null when the layout lacks them), stored by name.
    rt::Ref<display::GameTextField> coolDownText, sourceText;
    // The last inventory reply (copied at each refresh); null until the first.
    rt::Ref<rt::DynObject> itemData;
    rt::String selectItemId = u"";

    const rt::Ref<vo::item::ItemBasicVO>& selectItem() const { return _selectItem; }
    const rt::Ref<utils::HashMap>& fragmentData() const { return _fragmentData; }

protected:
    void startup() override;
    void reset() override;

private:
    void initItemRadioList();
    void refresh(const rt::Ref<utils::IHashMap>& value);
    std::int32_t getIndexById(const rt::String& id) const;
    rt::Ref<utils::HashMap> sortedOf(const rt::String& type) const;
    void itemRadioSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void pageChange(events::core::PageEvent& e);
    void itemSelectedHandler(components::velmarComponents::events::ListEvent& e) override;
    rt::Ref<vo::item::ItemBasicVO> integrated() const override;
    void onIntegrateBtnClick(rt::MouseEvent& e);
    void tipClickHandler(rt::TextEvent& e);
    void integrateTextClickHandler(rt::TextEvent& e);
    void goldOffer();
    void noCellsLeft();
    rt::String countLine(const rt::String& text, const vo::item::ItemFragmentVO& fragment) const;
    rt::Ref<vo::achievement::AchievementVO> getAchievementVO() const;
    void setBgForBless(std::int32_t rare, rt::DisplayObject& icon);
    void clear();

    rt::Ref<vo::item::ItemBasicVO> _selectItem;
    rt::Ref<utils::HashMap> _fragmentData;
    // The kind's list of the refresh running (both of its passes read it), and its kind.
    bool _refreshing = false;
    mutable bool _refreshSorted = false;
    mutable rt::Ref<utils::HashMap> _refreshList;
    mutable rt::String _refreshType;
};

}  // namespace game::module::item
