#pragma once
// What a renderer dispatches on itself, with itself as data (not bubbling, not cancelable).
// The first two types are spelled "ITEMRENDER_", the roll types "ITEMRENDERER_".
#include "rt/Event.h"

namespace game::components::velmarComponents::events {

class ItemRendererEvent : public rt::Event {
    RT_CLASS(ItemRendererEvent, rt::Event)
public:
    static constexpr const char16_t* ITEMRENDER_SELECTED = u"ITEMRENDER_SELECTED";
    static constexpr const char16_t* ITEMRENDER_CLICK = u"ITEMRENDER_CLICK";
    static constexpr const char16_t* ITEMRENDERER_ROLL_OUT = u"ITEMRENDERER_ROLL_OUT";
    static constexpr const char16_t* ITEMRENDERER_ROLL_OVER = u"ITEMRENDERER_ROLL_OVER";

    rt::Value data;

    explicit ItemRendererEvent(const rt::String& type, const rt::Value& data = rt::null)
        : rt::Event(type, false, false), data(data) {}
    rt::Ref<rt::Event> clone() const override { return rt::make<ItemRendererEvent>(type(), data); }
};

}  // namespace game::components::velmarComponents::events
