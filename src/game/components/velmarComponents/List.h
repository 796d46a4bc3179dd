#pragma once
// The one list widget: the values of an ordered map (IHashMap) as a grid of item renderers, one
// new renderer per shown value, made from the renderer class the owner names (an
// ItemRendererBase subclass constructible without arguments). At most rows x columns values are
// shown, the first ones of the map; the list neither scrolls nor pages (owners give it another
// map, or put it under a scroll bar).
//
//   auto list = rt::make<List>(5, 1, &MailItem::staticClassInfo(), 4);
//   list->on(ListEvent::ITEM_SELECTED, this, &MailTab::onPick);
//   list->setData(model->mails);                 // rebuilds: new renderers, selection cleared
//
// A long map under a scroll bar: with a view height the list builds only the rows a view of that
// height shows (those in view and one more, at most rows of them), from its first row; each
// renderer sits where it would in the whole list, and wholeHeight() is the whole list's, so the
// bar measures all of it and the cost stays that of the rows shown, however long the map:
//
//   list->setViewHeight(200);
//   list->setData(records);
//   bar->source(list, rt::toInt32(list->wholeHeight()));
//   // on the bar's Event::SCROLL:
//   list->setFirstRow(bar->scrolled() / list->rowPitch());   // rebuilds when the row changes
//
// A windowed list's rows are equal in height (the first renderer's itemHeight and rowGap give the
// pitch); moving the window clears the selection, as a rebuild does.
//
// Layout: one row places renderers side by side by their own itemWidth; otherwise column
// i mod columns at (itemWidth + columnGap) steps and row i / columns at (itemHeight + rowGap)
// steps, a renderer with equal false corrected by the real height of the one before; addHeight
// stacks them by their displayed heights. A renderer that listens for a tap itself (click, press or
// release) takes one anywhere between its parts: an invisible fill under its parts of the box
// they cover, so no measure of a row changes.
//
// Renderer events become list events: ITEMRENDER_SELECTED selects (ITEM_SELECTED with the
// renderer, unless noEvent, which the selection consumes), ITEMRENDER_CLICK gives ITEM_CLICK with
// the renderer's value, the roll events ITEM_ROLL_OVER / ITEM_ROLL_OUT with the renderer.
// Clearing (data null, or before every rebuild) resets each renderer and removes the list's
// listeners from it. Renderers are never reused. The listeners are tied to the list: an owner
// that keeps a renderer after the list is gone keeps no listener of it.
#include <cstdint>

#include "game/Forward.h"
#include "game/components/velmarComponents/abstract/ComponentBase.h"

namespace game::components::velmarComponents {

namespace abstract {
class ItemRendererBase;
}
namespace events {
class ItemRendererEvent;
}

class List : public abstract::ComponentBase {
    RT_CLASS(List, abstract::ComponentBase)
public:
    List(std::int32_t rowsNum = 0, std::int32_t columnsNum = 0, const rt::ClassInfo* itemRendererClass = nullptr,
         std::int32_t rowGap = 0, std::int32_t columnGap = 0, const rt::String& listName = u"",
         bool addHeight = false);

    rt::String listName;
    // The next selection dispatches no ITEM_SELECTED (and sets this back to false).
    bool noEvent = false;

    // Deselects every renderer and forgets the selection; no event.
    void clearSelected();
    const rt::Ref<abstract::ItemRendererBase>& selectedRender() const { return _selectedRender; }
    void setSelectedRender(const rt::Ref<abstract::ItemRendererBase>& value);
    const rt::Ref<utils::IHashMap>& data() const { return _data; }
    // Null clears the list; a map rebuilds it (when a renderer class was given).
    void setData(const rt::Ref<utils::IHashMap>& value);
    const rt::Value& selectedItem() const { return _selectedItem; }
    // Selects the renderer of the map's value with an equal key; nothing for another item.
    void setSelectedItem(const rt::Value& value);
    // The map's index of the first value equal to item; -1 when none (or without a map).
    std::int32_t getValueIndex(const rt::Value& item) const;
    std::int32_t selectedIndex() const { return _selectedIndex; }
    // Selects the renderer at index when the map holds a value there.
    void setSelectedIndex(std::int32_t value);
    // doWithView of every renderer, in child order.
    void doWithView();
    // Takes effect at the next rebuild.
    void setRowGap(std::int32_t value) { _rowGap = value; }

    // The height of the view over the list (0, the default: every row up to rows is built).
    // Takes effect at the next rebuild.
    void setViewHeight(std::int32_t value) { _viewHeight = value; }
    // Shows the window from that row (at most the first row of the last full window); nothing
    // when it is already there.
    void setFirstRow(std::int32_t row);
    std::int32_t firstRow() const { return _firstRow; }
    // A row's height and the gap after it (0 before a renderer was made).
    std::int32_t rowPitch() const { return _rowPitch; }
    // The height of every row of the map, built or not: the list's own height while all are built.
    double wholeHeight();

private:
    void clearList();
    void itemRollOverHandler(events::ItemRendererEvent& e);
    void itemSelected(events::ItemRendererEvent* e, const rt::Ref<abstract::ItemRendererBase>& render);
    void itemSelectedHandler(events::ItemRendererEvent& e);
    void itemClickHandler(events::ItemRendererEvent& e);
    void itemRollOutHandler(events::ItemRendererEvent& e);
    void createList(const rt::Ref<utils::IHashMap>& value);
    // Makes the renderers from the first row's first value.
    void build();
    void removeRenderers();
    void listen(abstract::ItemRendererBase& render);
    void unlisten(abstract::ItemRendererBase& render);
    // The map's rows (columns a row).
    std::int64_t mapRows() const;
    // The renderer of the map's value at index, when it is built.
    rt::Ref<abstract::ItemRendererBase> builtAt(std::int32_t index);

    std::int32_t _columnsNum;
    rt::Ref<utils::IHashMap> _data;
    std::int32_t _columnGap;
    const rt::ClassInfo* _itemRendererClass;
    rt::Value _selectedItem = rt::null;
    std::int32_t _rowsNum;
    rt::Ref<abstract::ItemRendererBase> _selectedRender;
    std::int32_t _selectedIndex = -1;
    std::int32_t _rowGap;
    bool _addHeight;
    std::int32_t _viewHeight = 0;
    std::int32_t _firstRow = 0;
    std::int32_t _rowPitch = 0;
    std::int32_t _windowRows = 0;  // the rows made at most
    std::int64_t _built = 0;  // values shown from the first row's first one
};

}  // namespace game::components::velmarComponents
