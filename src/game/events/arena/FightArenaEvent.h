#pragma once
// Challenges an arena rival ("arena/fight"); tokens are always bought as needed (auto_token),
// the cool-down cleared when auto_cd. Dispatched on Constants::MN_ARENA.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::arena {

class FightArenaEvent : public mvc::control::MvcEvent {
    RT_CLASS(FightArenaEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"FightArenaEvent";

    rt::String rival_rank;
    rt::String rival_id;
    bool auto_cd = false;
    bool auto_token = true;

    FightArenaEvent(const rt::String& rivalRank, const rt::String& rivalId, bool autoCD);
};

}  // namespace game::events::arena
