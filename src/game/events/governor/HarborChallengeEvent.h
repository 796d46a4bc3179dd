#pragma once
// Challenges a harbour arena entry ("governor/challenge"); a missing attempt is always bought
// (auto_token), the cool-down cleared when auto_cd. Dispatched on Constants::MN_GOVERNOR; its
// members are the request's parameters.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::governor {

class HarborChallengeEvent : public mvc::control::MvcEvent {
    RT_CLASS(HarborChallengeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"HarborChallengeEvent";

    rt::String rival_rank;
    rt::String rival_id;
    bool auto_cd = false;
    bool auto_token = true;

    HarborChallengeEvent(const rt::String& rivalRank, const rt::String& rivalId, bool autoCD);
};

}  // namespace game::events::governor
