#pragma once
// Withdrawing the application to a guild. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class CancelJoinGuildEvent : public mvc::control::MvcEvent {
    RT_CLASS(CancelJoinGuildEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"CancelJoinGuildEvent";

    rt::String guild_id = u"";

    explicit CancelJoinGuildEvent(const rt::String& guild_id_);
};

}  // namespace game::events::guild
