#pragma once
// One worship, for the score it brings. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class GuildWorshipEvent : public mvc::control::MvcEvent {
    RT_CLASS(GuildWorshipEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"guildWorshipEvent";

    std::uint32_t worship_score = 0;

    explicit GuildWorshipEvent(std::uint32_t worship_score_ = 0);
};

}  // namespace game::events::guild
