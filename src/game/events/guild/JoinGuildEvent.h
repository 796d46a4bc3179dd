#pragma once
// Applying to a guild with a message. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class JoinGuildEvent : public mvc::control::MvcEvent {
    RT_CLASS(JoinGuildEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"JoinGuildEvent";

    rt::String guild_id = u"";
    rt::String message = u"";

    JoinGuildEvent(const rt::String& guild_id_, const rt::String& message_);
};

}  // namespace game::events::guild
