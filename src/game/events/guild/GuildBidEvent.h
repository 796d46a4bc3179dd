#pragma once
// A bid for the guild battle. Dispatched on Constants::MAIN.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class GuildBidEvent : public mvc::control::MvcEvent {
    RT_CLASS(GuildBidEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"guildBidEvent";

    double coins = 0;

    explicit GuildBidEvent(double coins_);
};

}  // namespace game::events::guild
