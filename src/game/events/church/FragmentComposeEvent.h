#pragma once
// Builds the blessing kind role_item_id_1 from fragments ("items/integrate_blessing_fragments",
// sent as "item_id").
// Dispatched on Constants::MN_CHURCH; its type is its class name.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::church {

class FragmentComposeEvent : public mvc::control::MvcEvent {
    RT_CLASS(FragmentComposeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"FragmentComposeEvent";

    std::uint32_t role_item_id_1 = 0;

    explicit FragmentComposeEvent(std::uint32_t role_item_id_1_);
};

}  // namespace game::events::church
