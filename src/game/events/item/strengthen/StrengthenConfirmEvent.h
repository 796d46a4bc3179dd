/*
 * Declares the strengthening event, whose fields start from defaults that the constructor
 * replaces, except for one.
 */
#pragma once
// Strengthens one equipment ("items/strengthen_confim"); a strengthening always allows the token purchase.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::item::strengthen {

class StrengthenConfirmEvent : public mvc::control::MvcEvent {
    RT_CLASS(StrengthenConfirmEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"strengthenConfirmEvent";

    rt::String role_item_id = rt::String::empty();
    bool auto_cd = false;
    // No constructor parameter sets this, so this initialiser decides the value of each new event.
    bool auto_token = true;
    std::uint32_t level = 0;
    bool certain = false;

    // Passing level means passing both flags before it.
    explicit StrengthenConfirmEvent(const rt::String& role_item_id = u"", bool auto_cd = false, bool certain = false, std::uint32_t level = 0);
};

}  // namespace game::events::item::strengthen
