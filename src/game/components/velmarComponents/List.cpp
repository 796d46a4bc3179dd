#include "game/components/velmarComponents/List.h"

#include <algorithm>

#include "game/components/velmarComponents/abstract/ItemRendererBase.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/components/velmarComponents/events/ListEvent.h"
#include "game/utils/IHashMap.h"
#include "game/utils/Log.h"
#include "rt/Graphics.h"
#include "rt/MouseEvent.h"
#include "rt/Rectangle.h"

namespace game::components::velmarComponents {

using abstract::ItemRendererBase;
using events::ItemRendererEvent;
using events::ListEvent;

RT_DEFINE_CLASS(List, "game.components.velmarComponents.List") {
    c.var(u"listName", &List::listName)
        .var(u"noEvent", &List::noEvent)
        .accessor(u"selectedIndex", &List::selectedIndex, &List::setSelectedIndex)
        .accessor(u"selectedItem", &List::selectedItem, &List::setSelectedItem)
        .setter(u"rowGap", &List::setRowGap)
        .constructible();
}

List::List(std::int32_t rowsNum, std::int32_t columnsNum, const rt::ClassInfo* itemRendererClass,
           std::int32_t rowGap, std::int32_t columnGap, const rt::String& listName, bool addHeight)
    : listName(listName),
      _columnsNum(columnsNum),
      _columnGap(columnGap),
      _itemRendererClass(itemRendererClass),
      _rowsNum(rowsNum),
      _rowGap(rowGap),
      _addHeight(addHeight) {}

void List::setData(const rt::Ref<utils::IHashMap>& value) {
    if (!value) {
        clearList();
        return;
    }
    if (_itemRendererClass) createList(value);
}

namespace {

// The renderer event types as texts, made once: a list registers and removes four listeners per
// renderer on every rebuild.
struct RendererTypes {
    rt::String click{ItemRendererEvent::ITEMRENDER_CLICK};
    rt::String selected{ItemRendererEvent::ITEMRENDER_SELECTED};
    rt::String rollOver{ItemRendererEvent::ITEMRENDERER_ROLL_OVER};
    rt::String rollOut{ItemRendererEvent::ITEMRENDERER_ROLL_OUT};
};

const RendererTypes& types() {
    static const RendererTypes t;
    return t;
}

// The keys of the list's four listeners on each renderer (owner: the list).
enum RendererKey : int { kClick = 1, kSelected, kRollOver, kRollOut };

// A renderer that answers a tap itself takes one anywhere in the box its parts cover, between
// its parts as on them: an invisible fill of that box under its parts, so such a tap never falls
// through to what lies under the list (the window's background, the HUD, the scene). The fill
// adds nothing to the box, so every measure of the renderer (its height, by which a stacked list
// places the next row; its width; the list's own size) is what it was without it. A display-only
// renderer (no tap listener of its own) gets none: a tap between its parts falls through as it
// always did.
bool answersTaps(const ItemRendererBase& r) {
    if (!r.mouseEnabled()) return false;
    for (const char16_t* type : {rt::MouseEvent::CLICK, rt::MouseEvent::MOUSE_DOWN, rt::MouseEvent::MOUSE_UP})
        if (r.hasEventListener(type)) return true;
    return false;
}

void takesTapsInItsBox(ItemRendererBase& r) {
    if (!answersTaps(r)) return;
    const rt::Rectangle parts = r.getBounds(&r);
    if (parts.isEmpty()) return;
    rt::Graphics& g = r.graphicsRef();
    g.beginFill(0, 0);
    g.drawRect(parts.x, parts.y, parts.width, parts.height);
    g.endFill();
}

}  // namespace

// Handlers that capture only the list stay inside their std::function (no allocation per
// renderer); an event of another class under these types is not a renderer's and is ignored.
void List::listen(ItemRendererBase& r) {
    const RendererTypes& t = types();
    r.addEventListener(t.click, this, int(kClick), [this](rt::Event& e) {
        if (auto* ie = dynamic_cast<ItemRendererEvent*>(&e)) itemClickHandler(*ie);
    });
    r.addEventListener(t.selected, this, int(kSelected), [this](rt::Event& e) {
        if (auto* ie = dynamic_cast<ItemRendererEvent*>(&e)) itemSelectedHandler(*ie);
    });
    r.addEventListener(t.rollOver, this, int(kRollOver), [this](rt::Event& e) {
        if (auto* ie = dynamic_cast<ItemRendererEvent*>(&e)) itemRollOverHandler(*ie);
    });
    r.addEventListener(t.rollOut, this, int(kRollOut), [this](rt::Event& e) {
        if (auto* ie = dynamic_cast<ItemRendererEvent*>(&e)) itemRollOutHandler(*ie);
    });
}

void List::unlisten(ItemRendererBase& r) {
    const RendererTypes& t = types();
    r.removeEventListener(t.click, this, int(kClick));
    r.removeEventListener(t.selected, this, int(kSelected));
    r.removeEventListener(t.rollOver, this, int(kRollOver));
    r.removeEventListener(t.rollOut, this, int(kRollOut));
}

void List::clearList() {
    removeRenderers();
    _data = nullptr;
    clearSelected();
}

void List::removeRenderers() {
    while (numChildren() > 0) {
        auto child = removeChildAt(0);
        if (auto r = rt::as<ItemRendererBase>(child)) {
            r->reset();
            unlisten(*r);
        }
    }
    _built = 0;
}

std::int64_t List::mapRows() const {
    if (!_data) return 0;
    const std::int64_t columns = std::max(1, _columnsNum);
    return std::min<std::int64_t>(std::max(0, _rowsNum), (_data->length() + columns - 1) / columns);
}

void List::createList(const rt::Ref<utils::IHashMap>& value) {
    clearList();
    _data = value;
    _firstRow = 0;
    build();
}

void List::build() {
    const std::int64_t columns = std::max(1, _columnsNum);
    const std::int64_t first = static_cast<std::int64_t>(_firstRow) * columns;
    const std::int64_t cells = static_cast<std::int64_t>(_rowsNum) * _columnsNum;
    std::int64_t count = std::min<std::int64_t>(cells, _data->length()) - first;
    double m = 0;       // the running x of a one-row list
    double offset = 0;  // the running correction of renderers that are not all equal in height
    rt::Ref<ItemRendererBase> previous;
    for (std::int64_t i = first; i < first + count; ++i) {
        auto r = rt::as<ItemRendererBase>(_itemRendererClass->create());
        if (!r) {
            utils::Log::print(u"List", rt::Value(rt::String(u"no item renderer made of ") + _itemRendererClass->name()));
            break;
        }
        const auto index = static_cast<std::int32_t>(i);
        r->index = index;
        r->setData(_data->getValueByIndex(index));
        if (!previous) {
            // The first renderer gives the pitch, and with a view height the rows to build.
            _rowPitch = r->itemHeight() + _rowGap;
            _windowRows = _viewHeight > 0 && _rowPitch > 0 ? _viewHeight / _rowPitch + 2 : _rowsNum;
            count = std::min<std::int64_t>(count, static_cast<std::int64_t>(_windowRows) * columns);
        }
        if (_rowsNum == 1) {
            r->setX(m);
            m = rt::toInt32(m + r->itemWidth() + _columnGap);
        } else {
            r->setX(static_cast<double>(index % _columnsNum) * (r->itemWidth() + _columnGap));
        }
        if (_addHeight) {
            r->setY(previous ? previous->y() + previous->height() : static_cast<double>(_firstRow) * _rowPitch);
        } else {
            double y = static_cast<double>(index / _columnsNum) * (r->itemHeight() + _rowGap);
            if (previous && !r->equal) {
                offset = rt::toInt32(offset + previous->height() - r->itemHeight());
                y += offset;
            }
            r->setY(y);
        }
        addChild(r);
        r->addToStage();
        takesTapsInItsBox(*r);
        listen(*r);
        previous = r;
        ++_built;
    }
}

void List::setFirstRow(std::int32_t row) {
    if (!_data || !_itemRendererClass) return;
    // The last window still full.
    const std::int64_t last = std::max<std::int64_t>(0, mapRows() - _windowRows);
    row = static_cast<std::int32_t>(std::clamp<std::int64_t>(row, 0, last));
    if (row == _firstRow) return;
    removeRenderers();
    clearSelected();
    _firstRow = row;
    build();
}

double List::wholeHeight() {
    if (!_data) return 0;
    if (_firstRow == 0 && _built >= std::min<std::int64_t>(static_cast<std::int64_t>(_rowsNum) * _columnsNum, _data->length()))
        return height();
    return static_cast<double>(mapRows()) * _rowPitch - _rowGap;
}

rt::Ref<ItemRendererBase> List::builtAt(std::int32_t index) {
    const std::int64_t at = index - static_cast<std::int64_t>(_firstRow) * std::max(1, _columnsNum);
    if (at < 0 || at >= numChildren()) return nullptr;
    return rt::as<ItemRendererBase>(getChildAt(static_cast<std::int32_t>(at)));
}

void List::clearSelected() {
    for (std::int32_t i = 0; i < numChildren(); ++i)
        if (auto r = rt::as<ItemRendererBase>(getChildAt(i))) r->setSelected(false);
    _selectedItem = rt::null;
    _selectedIndex = -1;
    _selectedRender = nullptr;
}

void List::itemSelected(ItemRendererEvent* e, const rt::Ref<ItemRendererBase>& render) {
    clearSelected();
    rt::Ref<ItemRendererBase> r = e ? e->data.as<ItemRendererBase>() : render;
    _selectedRender = r;
    if (!r) {
        _selectedItem = rt::null;
        return;
    }
    _selectedItem = r->data();
    _selectedIndex = _data ? _data->getIndexByValue(_selectedItem) : -1;
    r->setSelected(true);
    if (noEvent) {
        noEvent = false;
        return;
    }
    ListEvent ev(ListEvent::ITEM_SELECTED, rt::Ref<rt::Object>(r));
    dispatchEvent(ev);
}

void List::itemSelectedHandler(ItemRendererEvent& e) { itemSelected(&e, nullptr); }

void List::itemClickHandler(ItemRendererEvent& e) {
    rt::Value value = rt::null;
    if (auto r = e.data.as<ItemRendererBase>()) value = r->data();
    ListEvent ev(ListEvent::ITEM_CLICK, value);
    dispatchEvent(ev);
}

void List::itemRollOverHandler(ItemRendererEvent& e) {
    ListEvent ev(ListEvent::ITEM_ROLL_OVER, e.data);
    dispatchEvent(ev);
}

void List::itemRollOutHandler(ItemRendererEvent& e) {
    ListEvent ev(ListEvent::ITEM_ROLL_OUT, e.data);
    dispatchEvent(ev);
}

void List::setSelectedRender(const rt::Ref<ItemRendererBase>& value) { itemSelected(nullptr, value); }

void List::setSelectedItem(const rt::Value& value) {
    clearSelected();
    if (value.isNull() || value.isUndefined() || !_data) return;
    const std::int32_t index = _data->getIndexByHashData(value);
    if (index < 0) return;
    if (auto r = builtAt(index)) itemSelected(nullptr, r);
}

std::int32_t List::getValueIndex(const rt::Value& item) const { return _data ? _data->getIndexByValue(item) : -1; }

void List::setSelectedIndex(std::int32_t value) {
    clearSelected();
    if (!_data) return;
    rt::Value v = _data->getValueByIndex(value);
    if (v.isNull() || v.isUndefined() || value < 0) return;
    if (auto r = builtAt(value)) itemSelected(nullptr, r);
}

void List::doWithView() {
    for (std::int32_t i = 0; i < numChildren(); ++i)
        if (auto r = rt::as<ItemRendererBase>(getChildAt(i))) r->doWithView();
}

}  // namespace game::components::velmarComponents
