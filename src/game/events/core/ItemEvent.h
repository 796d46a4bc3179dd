#pragma once
// Raised when an item becomes selected (a radio-button group: the button and its index; null
// and -1 when the selection is cleared). It bubbles.
#include <cstdint>

#include "rt/Event.h"

namespace game::events::core {

class ItemEvent : public rt::Event {
    RT_CLASS(ItemEvent, rt::Event)
public:
    static constexpr const char16_t* SELECTED = u"SELECTED";

    std::int32_t index = -1;
    rt::Value item;

    explicit ItemEvent(const rt::String& type, const rt::Value& item = rt::null, std::int32_t index = -1)
        : rt::Event(type, true, false), index(index), item(item) {}
    rt::Ref<rt::Event> clone() const override { return rt::make<ItemEvent>(type(), item, index); }
};

}  // namespace game::events::core
