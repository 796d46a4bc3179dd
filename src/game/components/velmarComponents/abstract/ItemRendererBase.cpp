/*
 * Keeps what a list cell shares with its list: the value shown, the cell size and the selection
 * look. An incoming value is filtered, stored and then announced to the subclass through
 * dataChanged; player actions go out as events that carry the renderer.
 */
#include "game/components/velmarComponents/abstract/ItemRendererBase.h"

#include "game/components/velmarComponents/abstract/IHashData.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/effects/ASStyle.h"
#include "rt/Array.h"
#include "rt/GlowFilter.h"

namespace game::components::velmarComponents::abstract {

RT_DEFINE_CLASS(ItemRendererBase, "game.components.velmarComponents.abstract.ItemRendererBase") {
    c.implements<IItemRenderer>()
        .var(u"index", &ItemRendererBase::index)
        .var(u"equal", &ItemRendererBase::equal)
        .accessor(u"data", &ItemRendererBase::data, &ItemRendererBase::setData)
        .accessor(u"itemWidth", &ItemRendererBase::itemWidth, &ItemRendererBase::setItemWidth)
        .accessor(u"itemHeight", &ItemRendererBase::itemHeight, &ItemRendererBase::setItemHeight)
        .accessor(u"selected", &ItemRendererBase::selected, &ItemRendererBase::setSelected)
        .constructible();
}

ItemRendererBase::ItemRendererBase() = default;

void ItemRendererBase::setData(const rt::Value& value) {
    // isObject comes first, so asObject is reached only for objects. A number, a text or an object
    // that is no IHashData is stored as null, and dataChanged still runs, so subclasses must cope
    // with null.
    _data = value.isObject() && dynamic_cast<const IHashData*>(value.asObject().get()) ? value : rt::Value(rt::null);
    dataChanged();
}

// A declared 0 means undeclared: a displayed height of 20.7 then gives 20, while a declared 30
// gives 30 whatever is drawn.
std::int32_t ItemRendererBase::itemHeight() const { return _itemHeight != 0 ? _itemHeight : rt::toInt32(height()); }
std::int32_t ItemRendererBase::itemWidth() const { return _itemWidth != 0 ? _itemWidth : rt::toInt32(width()); }

void ItemRendererBase::setSelected(bool value) {
    _selected = value;
    // The list stays empty on deselection, which takes the glow off; either way it replaces the
    // filters set before.
    auto list = rt::make<rt::Array>();
    if (value) list->push(rt::Ref<rt::Object>(effects::ASStyle::GLOW_FILTER()));
    setFilters(list);
}

void ItemRendererBase::dispatchItemEvent(const rt::String& type) {
    dispatchEvent(rt::make<events::ItemRendererEvent>(type, rt::Value(self<ItemRendererBase>())));
}

}  // namespace game::components::velmarComponents::abstract
