/*
 * Builds the recruit request from a candidate and a payment choice, and registers both fields by
 * name.
 */
#include "game/events/inn/RecruitInnPartnerEvent.h"

namespace game::events::inn {

RT_DEFINE_CLASS(RecruitInnPartnerEvent, "game.events.inn.RecruitInnPartnerEvent") {
    c.var(u"use_gold", &RecruitInnPartnerEvent::use_gold).var(u"candidate_id", &RecruitInnPartnerEvent::candidate_id);
}

// The id comes first here, although use_gold is declared, and so initialised, first.
RecruitInnPartnerEvent::RecruitInnPartnerEvent(const rt::String& candidateId, bool isUseGold)
    : MvcEvent(EVENT_ID), use_gold(isUseGold), candidate_id(candidateId) {}

}  // namespace game::events::inn
