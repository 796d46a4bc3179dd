#pragma once
// Collecting the guild reward (again with ignore_acquire_warn after the player's OK). Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class GuildGetRewardEvent : public mvc::control::MvcEvent {
    RT_CLASS(GuildGetRewardEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GuildGetRewardEvent";

    bool ignore_acquire_warn = false;

    explicit GuildGetRewardEvent(bool ignore_acquire_warn_ = false);
};

}  // namespace game::events::guild
