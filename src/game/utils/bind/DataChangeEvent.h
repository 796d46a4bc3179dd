#pragma once
// The change of one bindable property: its public name, the value before and the value after.
#include "rt/Event.h"

namespace game::utils::bind {

class DataChangeEvent : public rt::Event {
    RT_CLASS(DataChangeEvent, rt::Event)
public:
    // The type of every such event (the runtime's generic change type).
    static constexpr const char16_t* CHANGE = u"change";

    rt::Value newValue;
    rt::Value oldValue;
    rt::String valueName;

    // A "change" event that neither bubbles nor can be cancelled.
    explicit DataChangeEvent(const rt::String& valueName, const rt::Value& oldValue = rt::null,
                             const rt::Value& newValue = rt::null);

    rt::Ref<rt::Event> clone() const override;
    rt::String toString() const override;
};

}  // namespace game::utils::bind
