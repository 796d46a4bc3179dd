#pragma once
// The shipyard's ship construction tab: the role's designs (a paged 3 x 2 list, six a page,
// those that can be built first), the selected design's ship with its values, the slot board
// (its SAILS, DECK, CANNON and SPACE slots in that order, at most 8 cells shown, every slot kept)
// and the role's stuffs (a paged 4 x 3 list, twelve a page, filtered by kind). Stuffs are dragged
// from the list onto fitting slots; the tab previews the ship's values and weight and orders the
// construction ("shipyard/construct"), the re-construction of a built design at 0.75 of its
// price, a used-up stuff ("items/purchase_stuff") or more weight ("items/purchase_design_weight").
//
// The board model: stuffArray holds one slot record per slot (design_set its kind, index its
// number; role_item_id and item_id the stuff placed, empty and 0 for an empty slot); the stuff
// list's entries keep amount = the units not placed, so amount plus the slots holding a stack
// equals the stack of the last reply. The placed stuff of slot i is the tab's child
// "tempStuff" + i, a built stuff shown faded on it "tempStuffCreated" + i.
//
// The two catalogue maps (ShipsVO::shipDesignsHashMap, shipStuffsHashMap) drive the tab through
// two bindings, on from startup (which asks for "shipyard/design_info") to reset. A purchase
// reply saves the placement first (dealWithTempStuffArray(1)) so the rebuilt lists get it back;
// a construction drops it (2).
//
// Layout: Shipyard.xml "shipCreateTab": nameBg (view, property), the icons, texts and buttons by
// name, list, imgList, stuffList, page, stuffPage, star, typeSearch, shipImg.
#include <cstdint>
#include <vector>

#include "game/Forward.h"
#include "game/module/Forward.h"
#include "game/module/shipyard/ShipyardTab.h"
#include "game/ui/Layout.h"
#include "game/utils/CellDrag.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module::shipyard::create {

class ShipStuffItem;
class StuffItem;

class ShipCreateTab : public ShipyardTab {
    RT_CLASS(ShipCreateTab, ShipyardTab)
public:
    static constexpr const char16_t* TEMP_CATEGORY = u"tempStuff";
    static constexpr const char16_t* TEMP_CATEGORY_CREATED = u"tempStuffCreated";
    static constexpr std::uint32_t itemEachNum = 6;
    static constexpr std::uint32_t stuffItemEachNum = 12;
    // The share of a design's price that a re-construction costs.
    static constexpr double rate = 0.75;
    // Slot cells the board shows (2 rows of 4).
    static constexpr std::int32_t BOARD_CELLS = 8;

    ShipCreateTab();

    // ---- the guide's points (stage coordinates) ----
    // The construct button's top centre.
    rt::Ref<rt::Point> getCreateBtnPoint() const;
    // The stuff the guide has the player drag next; null while there is none (the arrow may go
    // to the stuff pager or the re-construct button itself).
    rt::Ref<rt::Point> getStuffPoint();
    // During a drag: shows the arrow over the first empty slot fitting the pressed stuff.
    rt::Ref<rt::Point> getShipStuffItemPoint();
    // After a purchase (1) the placement is kept to be put back; any other type drops it.
    void dealWithTempStuffArray(std::int32_t type);

    // ---- the lists (the bindings' setters) ----
    void onShowDesignListChange(const rt::Ref<utils::HashMap>& value);
    void onShowStuffListChange(const rt::Ref<utils::HashMap>& value);
    // Shows a design (a deep copy of it becomes the selection); null clears the detail.
    void onSelectChange(const rt::Ref<vo::item::ItemDesignVO>& value);
    // The design list's choice: the placed stuffs go back to the list first; the selected
    // design again changes nothing.
    void selectDesign(const rt::Ref<vo::item::ItemDesignVO>& value);
    // The stuff list of a kind ("ALL" or a design_set), in its shown order.
    rt::Ref<utils::HashMap> getStuffByType(const rt::String& type) const;
    void initStuffListData();
    void setStuffDesition() { initStuffListData(); }
    // The kind filter's choice ("ALL", "SAILS", "DECK", "CANNON", "SPACE").
    void setFilter(std::int32_t option);

    // ---- the board ----
    // The stuff of currentStuffItem onto the slot of currentStuffDesition (the old one returns).
    void setStuffArray();
    // Shows the placed stuff of the current slot.
    void setStuffDesitionItem();
    // A built stuff faded on slot index.
    void setStuffDesitionItemForCreated(const rt::Ref<vo::item::ItemStuffVO>& stuff, std::int32_t index);
    // The stuff of the current slot off the board.
    void removeStuffArray();
    // One unit of stack id back into the list (item_id names its type when the entry left).
    void addItemByOne(const rt::String& id, const rt::String& item_id = u"");
    void removeItemByOne(const rt::String& id);
    void cloneStuffArrayTemp();
    void setTempStuffArray();
    // Writes the preview of the ship with the stuffs on the board; the weight text for
    // stuffWeightText (empty while nothing weighs).
    rt::String getCurrentWeightByAllStuffs();
    // Places the stuff of a list cell on slot index through the drop rules of a release over
    // that slot (false: refused, with the refusal's message where there is one).
    bool dropOnSlot(const rt::Ref<StuffItem>& cell, std::int32_t index);

    // ---- the orders ----
    void acceptHandler(rt::MouseEvent& e);
    void confirmReCreateBtnClickHandler(rt::MouseEvent& e);
    void confirmFunction();
    void confirmBuyStuffFunction();
    void addWeightBtnClickHandler(rt::MouseEvent& e);
    void confirmWeightFunction();
    void cancelHandler(rt::MouseEvent& e);
    void embattleHandler(rt::MouseEvent& e);
    // A click on a used-up stuff: its purchase when the role's VIP level allows it.
    void mouseClickHandler(rt::MouseEvent& e);

    // ---- state ----
    const rt::Ref<vo::item::ItemDesignVO>& selectDesignVO() const { return _selectDesignVO; }
    const rt::Ref<rt::Array>& stuffArray() const { return _stuffArray; }
    const rt::Ref<rt::Array>& stuffCreatedArray() const { return _stuffCreatedArray; }
    const rt::Ref<rt::Array>& tempStuffArray() const { return _tempStuffArray; }
    const rt::Ref<utils::HashMap>& tempStuffData() const { return _tempStuffData; }
    const rt::Ref<utils::HashMap>& designData() const { return _designData; }
    const rt::Ref<rt::Array>& array() const { return _array; }
    bool createAvailable() const { return _createAvailable; }
    // The frame the weight bar was last sent to (a percentage, not capped).
    std::int32_t weightFrame() const { return _weightFrame; }
    const rt::Ref<components::velmarComponents::List>& stuffList() const { return _stuffList; }
    const rt::Ref<components::velmarComponents::List>& imgList() const { return _imgList; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    const rt::Ref<ui::Page1>& stuffPage() const { return _stuffPage; }
    const rt::Ref<components::MyComboBox>& typeSearch() const { return _typeSearch; }
    // The filter's kind ("ALL" without a selection).
    rt::String typeValue() const;
    rt::Ref<StuffItem> currentStuffItem() const { return _currentStuffItem.lock(); }
    rt::Ref<ShipStuffItem> currentStuffDesition() const { return _currentStuffDesition.lock(); }
    void setCurrent(const rt::Ref<StuffItem>& item, const rt::Ref<ShipStuffItem>& slot);

    // The layout's parts (null when the layout lacks them), stored by name.
    rt::Ref<rt::DisplayObject> coinsIcon, nameTitleBg, seaBg, shipHover;
    rt::Ref<rt::DisplayObject> weightProcessBar;
    rt::Ref<display::GameTextField> priceText, sailorsText, buyInfoText, weightText, stuffWeightText, descriptionText,
        numText;
    rt::Ref<rt::InteractiveObject> createBtn, confirmReCreateBtn, reCreateBtn, addWeightBtn, embattleBtn;

protected:
    void startup() override;
    void reset() override;

private:
    void showAttributes(const vo::shipyard::ShipBaseVO& base, double sailors, double supplies, double speed,
                        double attack, double defence);
    void clear();
    void clearTempStuffItem();
    void clearTempStuffCreatedItem();
    void initComboBox();
    void initImgListData();
    void initStuffEvent();
    void placeItem(const rt::Ref<vo::item::ItemStuffVO>& stuff, std::int32_t index, bool built);
    rt::Ref<vo::item::ItemStuffVO> slot(std::int32_t index) const;
    rt::Ref<ShipStuffItem> slotCell(std::int32_t index) const;
    bool weightAndSlotTest();
    void setWeightFrame(std::int32_t frame);
    void glow(bool on);
    void pageChange(events::core::PageEvent& e);
    void stuffPageChange(events::core::PageEvent& e);
    void itemSelectedHandler(components::velmarComponents::events::ListEvent& e);
    void itemMouseOverHandler(components::velmarComponents::events::ListEvent& e);
    void itemMouseOutHandler(components::velmarComponents::events::ListEvent& e);
    void stuffOverHandler(components::velmarComponents::events::ListEvent& e);
    void stuffOutHandler(components::velmarComponents::events::ListEvent& e);
    void placedOverHandler(rt::MouseEvent& e);
    void placedOutHandler(rt::MouseEvent& e);
    void changeHandler(rt::Event& e);
    void mouseDownHandler(rt::MouseEvent& e);
    void mouseUpHandler(rt::MouseEvent& e);
    void clearMouseEvent(bool dragging);
    bool checkPosition(const rt::Ref<StuffItem>& cell, bool fromList);

    rt::Ref<vo::shipyard::ShipsVO> _shipsVO;
    rt::Ref<vo::main::MainVO> _main;
    rt::Ref<utils::HashMap> _designData, _tempStuffData;
    rt::Ref<vo::item::ItemDesignVO> _selectDesignVO;
    rt::Ref<vo::item::ItemStuffVO> _selectStuff;
    rt::Ref<rt::Array> _stuffArray, _stuffCreatedArray, _tempStuffArray, _array;
    rt::Ref<components::velmarComponents::List> _imgList, _stuffList;
    rt::Ref<ui::Page1> _page, _stuffPage;
    rt::Ref<components::MyComboBox> _typeSearch;
    rt::Weak<StuffItem> _currentStuffItem;
    rt::Weak<ShipStuffItem> _currentStuffDesition;
    std::vector<std::pair<double, double>> _homes;  // the stuff cells' resting positions, by list order
    std::vector<std::int32_t> _glowing;             // the slots glowing during the drag under way
    bool _createAvailable = false;
    bool _shown = false;  // between startup and reset
    std::int32_t _weightFrame = 1;
    utils::CellDrag _drag;
    rt::Connections _placedListeners;  // of the placed and built stuffs on the board
    rt::Connections _cellListeners;    // of the stuff list's cells
    rt::Connections _dragListeners;    // the release of the drag under way
    // The bindings (the base's): the designs' and stuffs' bindings, bound during a visit.
};

}  // namespace game::module::shipyard::create
