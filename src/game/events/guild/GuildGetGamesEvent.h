#pragma once
// The guild battle's schedule. Dispatched on Constants::MAIN.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class GuildGetGamesEvent : public mvc::control::MvcEvent {
    RT_CLASS(GuildGetGamesEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"guildGetGamesEvent";


    GuildGetGamesEvent();
};

}  // namespace game::events::guild
