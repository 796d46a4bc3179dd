#pragma once
// Asks for the harbour list of one sea region (region_id) with the harbours' scopes
// (is_include_scope), dispatched on "main" by the sea chart's region switch. Its command comes
// with the exploration's harbour lists.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::discover {

class NavigateGetHarborsEvent : public mvc::control::MvcEvent {
    RT_CLASS(NavigateGetHarborsEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"navigateGetHarborsEvent";

    bool is_include_scope = false;
    std::uint32_t region_id = 1;

    explicit NavigateGetHarborsEvent(bool is_include_scope, std::uint32_t region_id = 1);
};

}  // namespace game::events::discover
