#pragma once
// A member's donation of coins to one guild skill. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class DonateGuildEvent : public mvc::control::MvcEvent {
    RT_CLASS(DonateGuildEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"DonateGuildEvent";

    std::uint32_t guild_skill_id = 0;
    std::uint32_t coins = 0;

    DonateGuildEvent(std::uint32_t guild_skill_id_, std::uint32_t coins_);
};

}  // namespace game::events::guild
