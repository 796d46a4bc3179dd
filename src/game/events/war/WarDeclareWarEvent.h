#pragma once
// Declares the player's guild's war on a harbour ("war/declare_war" with harbor_id). The
// server decides whether the guild may and what it costs. Dispatched on Constants::MN_GOVERNOR.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::war {

class WarDeclareWarEvent : public mvc::control::MvcEvent {
    RT_CLASS(WarDeclareWarEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"warDeclareWarEvent";

    std::int32_t harbor_id = 0;

    explicit WarDeclareWarEvent(std::int32_t harborId);
};

}  // namespace game::events::war
