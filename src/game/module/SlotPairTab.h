#pragma once
// What the two inheritance tabs share (the shipyard's over ShipItem cells holding ShipSimpleVO, the
// item window's over EquipmentItem cells holding EquipmentRoleSimpleVO; Tab is the tab itself): a paged grid of cells (list) under a pager (page),
// two slots, a parent and a child, each a cell of the tab named after its slot and placed over its
// drop area, the options list (inheritRadioList) and the slots' texts, arrow, sparks and buttons.
//
// The steps here are the drag and click of the cells (game::utils::slotPair's pieces): the press,
// the tips off while dragging and the slot glows, the release against the two areas, the glide
// back, the click that selects a cell's value and, on the selected one, opens the option menu;
// and the slots' cells going, the warnings under the slots, the options' click and the price
// question. What a slot holds, the pair rules and their refusals, the tips and the requests stay
// each tab's own, through the hooks below.
#include <cstdint>
#include <map>
#include <utility>

#include "game/Forward.h"
#include "game/display/GameSprite.h"
#include "game/module/Forward.h"
#include "game/utils/CellDrag.h"
#include "game/utils/bind/Bindings.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"

namespace game::module {

// The parts both tabs' layouts hold, described once for the layout.
class SlotPairParts : public display::GameSprite {
    RT_CLASS(SlotPairParts, display::GameSprite)
public:
    rt::Ref<rt::DisplayObject> inheritArrow;
    rt::Ref<rt::MovieClip> sparkBoxParent, sparkBoxChild;  // placed by the tab (none without a skin)
    rt::Ref<display::GameTextField> parentTextField, childTextField, warningParentText, warningChildText;
    rt::Ref<components::Button> inheritBtn, cancelBtn;

protected:
    SlotPairParts() = default;
};

template <class Tab, class Cell, class Vo>
class SlotPairTab : public SlotPairParts {
public:
    const rt::Ref<components::velmarComponents::List>& list() const { return _list; }
    const rt::Ref<components::velmarComponents::List>& inheritRadioList() const { return _inheritRadioList; }
    const rt::Ref<ui::Page1>& page() const { return _page; }
    const rt::Ref<utils::HashMap>& tempData() const { return _tempData; }
    // The cell of a slot (named after the slot); null while the slot is empty.
    rt::Ref<Cell> slotItem(const rt::String& category) const;
    std::uint32_t childLevel() const { return _childLevel; }

protected:
    using Handler = void (Tab::*)(rt::MouseEvent&);
    struct Slots {
        const char16_t* parent;  // the slots' names
        const char16_t* child;
        double dx, dy;           // a slot's cell against its drop area
        Handler over, out;       // the tab's tip handlers
    };
    explicit SlotPairTab(const Slots& slots);

    static constexpr std::uint32_t COIN_OPTION = 1;  // the options' enhance_id
    static constexpr std::uint32_t GOLD_OPTION = 2;

    // The drop area of the parent's or the child's slot.
    virtual const rt::Ref<rt::DisplayObject>& slotArea(bool parent) const = 0;
    // The value of the parent's or the child's slot (null while it is empty).
    virtual const rt::Ref<Vo>& slotValue(bool parent) const = 0;
    // The value a cell shows (none for null), and whether two values are the same one.
    virtual rt::Ref<Vo> valueOf(const Cell* item) const = 0;
    virtual bool same(const rt::Ref<Vo>& a, const rt::Ref<Vo>& b) const = 0;
    // Before a press starts a drag (the tip closes).
    virtual void beforePress(Cell& item) = 0;
    // Which slots glow for the dragged cell and its value, {parent, child}.
    virtual std::pair<bool, bool> glowsFor(const Cell& item, const Vo& dragged) const = 0;
    // A released cell dropped on no slot, not from the grid: a slot's own cell (fromParent or
    // fromChild), or a cell of neither.
    virtual void leftSlots(bool fromParent, bool fromChild) = 0;
    // A released cell dropped on the slot category.
    virtual void checkMouseUpHandler(const rt::Ref<Cell>& item, const rt::String& category) = 0;
    // A click's selection of the cell's value: true when it was the selected one already.
    virtual bool select(const Cell& item) = 0;
    // The option menu of the selected value, on a click on it or at the end of a glide.
    virtual void showOptions(const Cell& item, bool afterGlide) = 0;
    virtual void setLevelTextByCategory(const rt::String& category) = 0;

    static gameUI::chatnew::ChatUserOptionTipPanel& options();
    bool inList(const rt::DisplayObject& item) const;
    bool isParent(const rt::String& category) const { return category == _slots.parent; }
    // Places the grid, the options list and the pager, and the two sparks.
    void placeLists(const ui::Layout& config, const rt::Ref<components::velmarComponents::List>& list,
                    const rt::Ref<components::velmarComponents::List>& radios);
    void placeSparks(const ui::Layout& config);
    void hideSparks();
    void playSpark(const rt::Ref<rt::MovieClip>& spark);
    void clearWarnings();

    void initItemEvent();
    void listenToItem(Cell& item, bool withClick);
    void unlisten(Cell& item);
    void stopClick(Cell& item);
    // A slot's cell goes (a drag of it ends first).
    void removeSlotCell(const rt::String& category);
    void clear();
    // A slot's value back at the end of the working copy (made if there is none).
    void returnToList(bool parent);
    void setWarningTextByCategory(const rt::String& str, const rt::String& category);
    void inheritRadioItemClickHandler(components::velmarComponents::events::ListEvent& e);
    // Asks the option's price (coins or gold) with text; confirm runs on OK while the tab lives.
    void showPrice(const rt::String& text, const vo::fleet::EnhanceSimpleVO& option, void (Tab::*confirm)());

    void mouseDownHandler(rt::MouseEvent& e);
    void clearMouseEvent(bool flag);
    void mouseReleasedHandler(rt::MouseEvent& e);
    void refuse(const rt::Ref<Cell>& item, const rt::String& tip, const rt::String& warning,
                const rt::String& warningCategory, bool stop = true);
    void tweenLiteToInitPosition(const rt::Ref<Cell>& item);
    void onCompleteFun();
    void placeOptions(const Cell& item);
    void mouseClickHandler(rt::MouseEvent& e);
    void removeChatUserOptionHandler(rt::MouseEvent& e);
    void endDrag();

    const Slots _slots;
    rt::Ref<components::velmarComponents::List> _list, _inheritRadioList;
    rt::Ref<ui::Page1> _page;
    rt::Ref<utils::HashMap> _tempData;
    std::map<rt::String, std::pair<double, double>> _initpositionObj;
    rt::Ref<Cell> _currentItem;
    std::uint32_t _childLevel = 0;
    utils::CellDrag _drag;
    rt::Connections _dragListeners;  // the release of the drag under way
    rt::Connections _itemListeners;  // on the shown page's cells
    rt::Connections _slotListeners;  // on the slots' cells
    rt::Connections _listeners;      // of a visit
    utils::bind::Bindings _bindings;  // bound while shown; the last member: it goes first

private:
    Tab* tab() { return static_cast<Tab*>(this); }
};

}  // namespace game::module
