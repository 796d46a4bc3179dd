#pragma once
// The chairman's donation to one guild skill, paid from the guild's coins. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class ChairmanDonateGuildEvent : public mvc::control::MvcEvent {
    RT_CLASS(ChairmanDonateGuildEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"ChairmanDonateGuildEvent";

    std::uint32_t guild_skill_id = 0;
    std::uint32_t coins = 0;

    ChairmanDonateGuildEvent(std::uint32_t guild_skill_id_, std::uint32_t coins_);
};

}  // namespace game::events::guild
