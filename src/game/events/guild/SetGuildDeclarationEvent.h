#pragma once
// A new declaration of the own guild. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class SetGuildDeclarationEvent : public mvc::control::MvcEvent {
    RT_CLASS(SetGuildDeclarationEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"SetGuildDeclarationEvent";

    rt::String declaration = u"";

    explicit SetGuildDeclarationEvent(const rt::String& declaration_);
};

}  // namespace game::events::guild
