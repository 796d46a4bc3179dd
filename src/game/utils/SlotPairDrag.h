#pragma once
// The pieces two-slot drag tabs share: a paged grid of cells (a List) and two slots, a parent
// and a child, each a cell of the tab named after its slot and placed over a drop area. The
// shipyard's inheritance tab (ShipItem cells) and the item window's (EquipmentItem cells) use
// them; the drop rules, the slot contents and the tips stay each tab's own.
//
// The cells of the grid are listened to on one set of connections and the slots' cells on
// another, so a new page drops the grid's listeners and keeps the slots'.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <utility>

#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/utils/CellDrag.h"
#include "game/utils/Glow.h"
#include "game/vo/common/TipResultVO.h"
#include "rt/Array.h"
#include "rt/Connections.h"
#include "rt/MouseEvent.h"
#include "rt/Stage.h"
#include "rt/tween/TweenLite.h"

namespace game::utils::slotPair {

// The grid place of each grid cell, by the cell's name.
using Homes = std::map<rt::String, std::pair<double, double>>;
using Names = std::initializer_list<const char16_t*>;

// The slot hint, on at once (alpha 1) or off (alpha 0).
inline void glow(const rt::Ref<rt::DisplayObject>& area, bool on) { utils::glow::light(area, on ? 1 : 0); }

// Takes a slot's cell out of the tab: its glide stops and unlisten(cell) drops its listeners.
template <class Cell, class Unlisten>
void removeCell(rt::DisplayObjectContainer& tab, const rt::Ref<Cell>& cell, Unlisten&& unlisten) {
    rt::tween::TweenLite::killTweensOf(cell);
    unlisten(*cell);
    tab.removeChild(cell);
}

// The warning of a tip text: the part after the separator where there are two, else the whole.
inline rt::String warningOf(const rt::String& text) {
    const auto parts = text.split(vo::common::TipResultVO::GAP);
    return parts.size() == 2 ? parts[1] : text;
}

// f(cell, connections) on each grid cell (with the grid's connections) and each slot's cell
// (with the slots').
template <class Cell, class F>
void eachCell(rt::DisplayObjectContainer& tab, rt::DisplayObjectContainer& list, Names slots,
              rt::Connections& gridOn, rt::Connections& slotsOn, F&& f) {
    for (int i = 0; i < list.numChildren(); ++i)
        if (auto item = rt::as<Cell>(list.getChildAt(i))) f(*item, gridOn);
    for (const char16_t* name : slots)
        if (auto item = rt::as<Cell>(tab.getChildByName(name))) f(*item, slotsOn);
}

// Stops the glides of the grid's cells and the slots' cells.
inline void stopGlides(rt::DisplayObjectContainer& tab, rt::DisplayObjectContainer& list, Names slots) {
    for (int i = 0; i < list.numChildren(); ++i) rt::tween::TweenLite::killTweensOf(list.getChildAt(i));
    for (const char16_t* name : slots)
        if (auto item = tab.getChildByName(name)) rt::tween::TweenLite::killTweensOf(item);
}

// A cell's press, drag and click listeners (the click for grid cells only); unlisten takes
// them all off, the click included.
template <class Tab, class Down, class Over, class Out, class Click>
void listen(rt::Connections& on, rt::EventDispatcher& cell, Tab* tab, Down down, Over over, Out out, Click click,
            bool withClick) {
    on.on(cell, rt::MouseEvent::MOUSE_DOWN, tab, down);
    on.on(cell, rt::MouseEvent::MOUSE_OVER, tab, over);
    on.on(cell, rt::MouseEvent::MOUSE_OUT, tab, out);
    if (withClick) on.on(cell, rt::MouseEvent::CLICK, tab, click);
}
template <class Tab, class Down, class Over, class Out, class Click>
void unlisten(rt::Connections& on, rt::EventDispatcher& cell, Tab* tab, Down down, Over over, Out out, Click click) {
    on.off(cell, rt::MouseEvent::MOUSE_DOWN, tab, down);
    on.off(cell, rt::MouseEvent::MOUSE_OVER, tab, over);
    on.off(cell, rt::MouseEvent::MOUSE_OUT, tab, out);
    on.off(cell, rt::MouseEvent::CLICK, tab, click);
}

// The tip listeners of a cell off, and with tips on again.
template <class Tab, class Over, class Out>
void tips(rt::Connections& on, rt::EventDispatcher& cell, Tab* tab, Over over, Out out, bool tipsOn) {
    on.off(cell, rt::MouseEvent::MOUSE_OVER, tab, over);
    on.off(cell, rt::MouseEvent::MOUSE_OUT, tab, out);
    if (!tipsOn) return;
    on.on(cell, rt::MouseEvent::MOUSE_OVER, tab, over);
    on.on(cell, rt::MouseEvent::MOUSE_OUT, tab, out);
}

// A new page: each grid cell's place is its home and the cell is listened to (with its click).
template <class Cell, class F>
void takeHomes(rt::DisplayObjectContainer& list, Homes& homes, F&& listenTo) {
    homes.clear();
    for (int i = 0; i < list.numChildren(); ++i) {
        auto item = rt::as<Cell>(list.getChildAt(i));
        if (!item) continue;
        homes[item->name()] = {item->x(), item->y()};
        item->clear();
        listenTo(*item);
    }
}

// The press on a cell: the cell goes on top (a grid cell with its grid) and its drag starts,
// its click is heard again after the drag's own, and its release is heard on the stage, so a
// release off the pressed cell still ends its drag.
template <class Tab, class List, class Cell, class Click, class Up>
void press(Tab& tab, const rt::Ref<List>& list, const rt::Ref<Cell>& cell, bool inGrid, CellDrag& drag,
           rt::Connections& cellOn, rt::Connections& dragOn, Click click, Up up) {
    if (inGrid) {
        tab.setChildIndex(list, tab.numChildren() - 1);
        list->setChildIndex(cell, list->numChildren() - 1);
    } else {
        tab.setChildIndex(cell, tab.numChildren() - 1);
    }
    drag.press(cell);
    cellOn.off(*cell, rt::MouseEvent::CLICK, &tab, click);
    cellOn.on(*cell, rt::MouseEvent::CLICK, &tab, click);
    dragOn.clear();
    rt::EventDispatcher* upOn = cell.get();
    if (const auto& ui = common::Common::ui())
        if (auto stage = ui->stage()) upOn = stage.get();
    dragOn.on(*upOn, rt::MouseEvent::MOUSE_UP, &tab, up);
}

// Which slots glow for a dragged value: from the grid, an empty slot always and a filled one
// where may(parent, child) allows the pair with the dragged value in the other; from a slot, its
// own slot. {parent, child}.
template <class Vo, class May>
std::pair<bool, bool> glows(bool fromGrid, const Vo* p, const Vo* c, const Vo& dragged, bool fromParent, bool fromChild,
                            May&& may) {
    if (!fromGrid) return {fromParent, fromChild};
    if (p && !c) return {true, may(*p, dragged)};
    if (!p && c) return {may(dragged, *c), true};
    if (!p && !c) return {true, true};
    return {may(dragged, *c), may(*p, dragged)};
}

// The slot a released cell is dropped on, or null for none: over the parent's area unless it is
// the child's own cell, else over the child's unless it is the parent's own cell.
inline const char16_t* dropSlot(bool overParent, bool overChild, bool isParent, bool isChild, const char16_t* parent,
                                const char16_t* child) {
    if ((!overParent || isChild) && (!overChild || isParent)) return nullptr;
    return overParent && !isChild ? parent : child;
}

// The glide back of a cell: a grid cell to its home, a slot's cell to its slot area moved by
// (dx, dy); done runs at the end. Nothing glides without a home or an area.
template <class Done>
void glideHome(const rt::Ref<rt::DisplayObject>& cell, bool inGrid, const Homes& homes,
               const rt::Ref<rt::DisplayObject>& area, double dx, double dy, Done&& done) {
    double x = 0, y = 0;
    if (inGrid) {
        auto home = homes.find(cell->name());
        if (home == homes.end()) return;
        x = home->second.first;
        y = home->second.second;
    } else {
        if (!area) return;
        x = area->x() + dx;
        y = area->y() + dy;
    }
    CellDrag::returnHome(cell, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), std::forward<Done>(done));
}

// Where the option menu of a cell opens: 50 right of and 40 below the cell, on the stage.
inline std::pair<std::int32_t, std::int32_t> optionsAt(const rt::DisplayObject& tab, const rt::DisplayObject& cell,
                                                       const rt::DisplayObject* grid) {
    const auto& ui = common::Common::ui();
    auto stage = ui ? ui->stage() : nullptr;
    double x = (stage ? stage->mouseX() : 0) - tab.mouseX() + cell.x() + 50 - common::CommonNew::gameStageX();
    double y = (stage ? stage->mouseY() : 0) - tab.mouseY() + cell.y() + 40 - common::CommonNew::gameStageY();
    if (grid) {
        x += grid->x();
        y += grid->y();
    }
    return {rt::toInt32(x), rt::toInt32(y)};
}

}  // namespace game::utils::slotPair
