#pragma once
// Buying one item in the guild shop. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class GuildExchangeEvent : public mvc::control::MvcEvent {
    RT_CLASS(GuildExchangeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"guildExchangeEvent";

    std::uint32_t item_id = 0;

    explicit GuildExchangeEvent(std::uint32_t item_id_);
};

}  // namespace game::events::guild
