#pragma once
// What the item window's inventory and synthesis tabs share: the layout (Constants::UIC_ITEM,
// the tab's element), the paged grid of ItemList cells (list, page) under a row of five kind
// cells (itemRadioList), the details picture (goods) with its blessing glow (picture), the
// kept item list (cheatItemsList) and the parts both layouts name.
//
// The steps here: the grid's roll-over tips (equipment, a fragment's product, a blessing, any
// other item), the option menu a second pick of an entry opens, the stage click that closes it,
// the glow of the shown entry's cell, a fragment's count line and integrate button, and the gold
// purchase of a fragment's missing pieces (below the VIP level integrate_vip an alert instead).
#include <cstdint>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/church/BlessPicture.h"
#include "game/ui/Layout.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::item {

class ItemGridTab : public display::GameSprite {
    RT_CLASS(ItemGridTab, display::GameSprite)
public:
    static constexpr std::int32_t itemEachNum = 12;

    // A static table, its row under id (null also for a table that cannot be built, which
    // StaticData has logged) and that row as a T.
    using Table = rt::Ref<utils::HashMap> (common::StaticData::*)();
    static rt::Value rowOf(Table table, const rt::Value& id);
    template <class T>
    static rt::Ref<T> targetOf(Table table, std::uint32_t id) {
        return rowOf(table, rt::Value(id)).template as<T>();
    }

    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<components::velmarComponents::List>& itemRadioList() const { return _itemRadioList; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    // The blessing glow of the details (its glow null while none).
    const church::BlessPicture& picture() const { return _picture; }

    // The layout's parts (null when the layout lacks them), stored by name.
    rt::Ref<components::Button> cancelBtn, integrateBtn, toEquipBtn;
    rt::Ref<display::GameTextField> nameText, infoText, integrateText;
    rt::Ref<rt::Sprite> goods;

protected:
    // Named name, its layout the element entry; chestTargets: the tips and the purchase take a
    // fragment's chest product too.
    ItemGridTab(const char16_t* name, const char16_t* entry, bool chestTargets);
    // The tab's parts from its element (the tab's own fields too, so the tab's constructor runs
    // it), the details picture, the grid and the pager.
    void buildGrid();

    // The kind row: five cells of class cell (rows on the row's page) captioned by the labels,
    // the first chosen; a new group; the grid on page 1 of 1.
    void placeKinds(const rt::ClassInfo& cell, std::int32_t rows, const char16_t* const (&labels)[5],
                    rt::Ref<components::RadioButtonGroup>& group, rt::Ref<vo::item::ItemRadioSimpleVO>& chosen);
    // The grid's roll-over, roll-out and pick, registered once and kept.
    void listenToGrid();
    // The stage click of a visit (again from none); false without a stage.
    bool listenToStage();

    // The entry the integrate request is for; null while none.
    virtual rt::Ref<vo::item::ItemBasicVO> integrated() const = 0;
    virtual void itemSelectedHandler(components::velmarComponents::events::ListEvent& e) = 0;
    void mousOverHandler(components::velmarComponents::events::ListEvent& e);
    void mousOutHandler(components::velmarComponents::events::ListEvent& e);
    void removeChatUserOptionHandler(rt::MouseEvent& e);
    void cancelHandler(rt::MouseEvent& e);
    // The option menu of an entry picked again (a chest, a fragment, an equipment, a stuff).
    void showOptions(const rt::Value& entry);
    // The glow on the cells holding the shown entry (none for null), off on the others.
    void markShown(const vo::item::ItemBasicVO* shown);
    // The integrate button of a fragment: disabled, with the VIP tip, while pieces are missing
    // below the VIP level integrate_vip.
    void enableIntegrate(const vo::item::ItemFragmentVO& fragment);
    // "710112" with the fragment's count (green once complete).
    static rt::String countOf(const vo::item::ItemFragmentVO& fragment);
    // The rarity and title of a fragment's product (every table holding it, the later wins; the
    // chest table with chestTargets); false for a spirit product, which cannot be bought.
    bool productOf(const vo::item::ItemFragmentVO& fragment, std::int32_t& rare, rt::String& title) const;
    // The gold purchase of the missing pieces for price, the product shown in the colour of
    // rare; below the VIP level an alert.
    void offerGold(const rt::String& title, std::int32_t rare, std::int32_t price);
    void itemIntegrateHandler();
    std::int64_t vip() const;

    static void tip(const rt::String& text);

    ui::Layout config;
    rt::Ref<vo::item::ItemListVO> _items;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<components::velmarComponents::List> _list, _itemRadioList;
    rt::Ref<ui::Page1> _page;
    church::BlessPicture _picture;
    const bool _chestTargets;
    bool _gridListening = false;
    rt::Connections _gridListeners;   // the grid's three: registered at the first startup, kept
    rt::Connections _stageListeners;  // the stage click of a visit
    rt::Connections _listeners;       // of a visit
    utils::bind::Bindings _bindings;  // bound while shown
};

}  // namespace game::module::item
