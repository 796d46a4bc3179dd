#pragma once
// Puts a partner on a post, or takes it off with post 0 ("partners/set_job"): role_partner_id
// (the member partner_id) and job_id, a number.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::partners {

class SetJobEvent : public mvc::control::MvcEvent {
    RT_CLASS(SetJobEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"setJobEvent";

    rt::String partner_id = rt::String::empty();
    std::uint32_t job_id = 0;

    SetJobEvent(const rt::String& partner_id, std::uint32_t job_id);
};

}  // namespace game::events::partners
