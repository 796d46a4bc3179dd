#pragma once
// The item window's inventory tab "itemsTab": the items of one of five categories (chests,
// equipment, fragments, designs with stuffs and experience items, other items) as a paged grid
// of 12 cells, built from the last inventory reply (itemData) at every rebuild.
//
//   "0" chests      getItemChestList(chests)                       openChestBtn, checkBox
//   "1" equipment   getEquipList(equipments)                       sellBtn, toEquipBtn
//   "2" fragments   getFragmentList(fragments)                     integrateText, integrateBtn*
//   "3" designs     getDesignAndStuffList(designs, stuffs, exps)
//   "4" others      getOtherList(maps)  (maps, props, spirits, books, potentials)
//   * while the synthesis feature is open.
//
// Equipment sorts on role_ship_id_sort, rare, item_id, level; the others on rare, item_id; all
// numeric and descending. The tab redraws when cheatItemsList.itemList.showList is replaced and
// shows the details of cheatItemsList.selectItem (both bound while the tab is shown). Picking the
// selected entry again opens the chat option panel's menu for it; another pick, or a stage click
// outside the grid, closes it. Hiding returns to the chest category; the page is kept.
//
// The details (onSelectChange) show the entry's picture in goods (at goodsIcon; a fragment's
// product picture above its own), its title and introduction, a design's part lines, a chest's
// level, a fragment's count, an equipment's slot and, when strengthened, its "+level" text
// (strengthenLevelText) in goods. A fragment whose product is a blessing shows the blessing's
// picture and name over its rarity glow and the church's back (BlessPicture: the restart timer
// goes with clear, a hide and the tab).
//
// The combine button sends a complete stack free; missing pieces are bought with gold through
// the purchase prompt (PayPanel) from the VIP level integrate_vip on (below it the button is
// disabled with tip "71001905"); without a price, or for a spirit product, tip "71001904".
//
// The grid, its tips and option menu, the integrate button and the gold purchase are the steps
// of ItemGridTab, which the synthesis tab shares.
//
// Layout: the document Constants::UIC_ITEM, its depot element: the buttons and texts by name,
// goods, goodsIcon, strengthenLevelText, list, page, itemRadioList, checkBox.
#include <cstdint>

#include "game/Forward.h"
#include "game/module/item/ItemGridTab.h"
#include "game/vo/Forward.h"
#include "rt/DynObject.h"

namespace game::module::item {

class ItemsTab : public ItemGridTab {
    RT_CLASS(ItemsTab, ItemGridTab)
public:
    ItemsTab();

    // The last inventory reply, as received (the item commands write it; the tabs and the item
    // model's getOtherList read it), or null.
    static inline rt::Ref<rt::DynObject> itemData;
    // The group of the category filter's radio buttons (ItemRaido).
    static rt::Ref<components::RadioButtonGroup>& group();
    // The chosen category (its data "0" to "4"); null before the first.
    static rt::Ref<vo::item::ItemRadioSimpleVO>& selectRadio();

    // The chosen category's list built from itemData and sorted (empty without a reply or for
    // an unknown category).
    rt::Ref<utils::HashMap> buildList() const;
    // Pages of n entries (at least 1).
    static std::int32_t pagesOf(std::int32_t n);

    // The layout's parts (null when the layout lacks them), stored by name.
    rt::Ref<components::Button> sellBtn, openChestBtn, throwBtn, useBtn;
    rt::Ref<display::GameTextField> requireLevelText, typeText;
    rt::Ref<components::CheckBox> checkBox;
    // The "+level" text of a strengthened equipment shown, made anew for each (null while none).
    rt::Ref<display::GameTextField> strengthenLevelText;

    // The entry whose details are shown; null while none.
    const rt::Value& selectItem() const { return _selectItem; }

protected:
    void startup() override;
    void reset() override;

private:
    void initItemRadioList();
    void itemSelectedHandler(components::velmarComponents::events::ListEvent& e) override;
    rt::Ref<vo::item::ItemBasicVO> integrated() const override;
    bool isIntegrate() const;
    void onSelectChange(const rt::Value& value);
    void addPicture(const rt::String& name, bool isFragment);
    void setBgForBless(const vo::church::BlessBasicVO& bless);
    void onShowListChange();
    void itemRadioSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void pageChange(events::core::PageEvent& e);
    void openChestHandler(rt::MouseEvent& e);
    void sellHandler(rt::MouseEvent& e);
    void onIntegrateBtnClick(rt::MouseEvent& e);
    void toEquipHandler(rt::MouseEvent& e);
    void showControls(const rt::String& code);
    void clear();

    rt::Value _selectItem;
};

}  // namespace game::module::item
