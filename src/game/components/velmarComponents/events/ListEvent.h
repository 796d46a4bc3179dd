#pragma once
// What a List announces on itself (not bubbling, not cancelable): ITEM_SELECTED and the roll
// events carry the renderer, ITEM_CLICK the clicked renderer's value. DATA_CHANGE is a type for
// owners; the list itself never dispatches it.
#include "rt/Event.h"

namespace game::components::velmarComponents::events {

class ListEvent : public rt::Event {
    RT_CLASS(ListEvent, rt::Event)
public:
    static constexpr const char16_t* DATA_CHANGE = u"DATA_CHANGE";
    static constexpr const char16_t* ITEM_SELECTED = u"ITEM_SELECTED";
    static constexpr const char16_t* ITEM_ROLL_OVER = u"ITEM_ROLL_OVER";
    static constexpr const char16_t* ITEM_CLICK = u"ITEM_CLICK";
    static constexpr const char16_t* ITEM_ROLL_OUT = u"ITEM_ROLL_OUT";

    rt::Value data;

    explicit ListEvent(const rt::String& type, const rt::Value& data = rt::null)
        : rt::Event(type, false, false), data(data) {}
    rt::Ref<rt::Event> clone() const override { return rt::make<ListEvent>(type(), data); }
};

}  // namespace game::components::velmarComponents::events
