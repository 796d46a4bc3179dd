#pragma once
// The recruit of one candidate: "inn/partner_recruit" with use_gold and
// candidate_id. Dispatched on Constants::MN_INN.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::inn {

class RecruitInnPartnerEvent : public mvc::control::MvcEvent {
    RT_CLASS(RecruitInnPartnerEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"recruitInnPartnerEvent";

    bool use_gold = false;
    rt::String candidate_id;

    RecruitInnPartnerEvent(const rt::String& candidateId, bool isUseGold);
};

}  // namespace game::events::inn
