/*
 * Registers the rival's rank and id and the two purchase flags by name.
 */
#include "game/events/governor/HarborChallengeEvent.h"

namespace game::events::governor {

RT_DEFINE_CLASS(HarborChallengeEvent, "game.events.governor.HarborChallengeEvent") {
    c.var(u"rival_rank", &HarborChallengeEvent::rival_rank)
        .var(u"rival_id", &HarborChallengeEvent::rival_id)
        .var(u"auto_cd", &HarborChallengeEvent::auto_cd)
        .var(u"auto_token", &HarborChallengeEvent::auto_token);
}

// Rank comes before id, and both are strings, so order matters; auto_token is not set here and
// stays true.
HarborChallengeEvent::HarborChallengeEvent(const rt::String& rivalRank, const rt::String& rivalId, bool autoCD)
    : MvcEvent(EVENT_ID), rival_rank(rivalRank), rival_id(rivalId), auto_cd(autoCD) {}

}  // namespace game::events::governor
