#pragma once
// The guild battle's bidding figures. Dispatched on Constants::MAIN.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class GuildGetBidInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(GuildGetBidInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"guildGetBidInfoEvent";


    GuildGetBidInfoEvent();
};

}  // namespace game::events::guild
