#pragma once
// Takes the rewards of reports ("mailbox/report_reward"); ignore_acquire_warn is set on the repeat the player confirms
// after "ERROR_ACQUIRE_EXCEED".
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Array.h"

namespace game::events::information::report {

class RewardReportEvent : public mvc::control::MvcEvent {
    RT_CLASS(RewardReportEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"rewardReportEvent";

    rt::Ref<rt::Array> mail_ids;
    bool ignore_acquire_warn = false;

    explicit RewardReportEvent(const rt::Ref<rt::Array>& array, bool ignoreAcquireWarn = false);
};

}  // namespace game::events::information::report
