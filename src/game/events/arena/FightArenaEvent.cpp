/*
 * Carries the rival's rank and id as text, plus two flags. The constructor takes only auto_cd;
 * auto_token keeps its initial true unless written after construction.
 */
#include "game/events/arena/FightArenaEvent.h"

namespace game::events::arena {

RT_DEFINE_CLASS(FightArenaEvent, "game.events.arena.FightArenaEvent") {
    c.var(u"rival_rank", &FightArenaEvent::rival_rank)
        .var(u"rival_id", &FightArenaEvent::rival_id)
        .var(u"auto_cd", &FightArenaEvent::auto_cd)
        .var(u"auto_token", &FightArenaEvent::auto_token);
}

FightArenaEvent::FightArenaEvent(const rt::String& rivalRank, const rt::String& rivalId, bool autoCD)
    : MvcEvent(EVENT_ID), rival_rank(rivalRank), rival_id(rivalId), auto_cd(autoCD) {}

}  // namespace game::events::arena
