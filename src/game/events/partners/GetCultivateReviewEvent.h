/*
 * Declares an event that ties a training option to the partner it is previewed for.
 */
#pragma once
// The preview of one training option ("partners/enhance_preview").
#include "game/mvc/control/MvcEvent.h"

namespace game::events::partners {

class GetCultivateReviewEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetCultivateReviewEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getCultivateReviewEvent";

    rt::String role_partner_id = rt::String::empty();
    // Names the option by string, not by number or position in a list.
    rt::String enhance_name = rt::String::empty();

    GetCultivateReviewEvent(const rt::String& role_partner_id, const rt::String& enhance_name);
};

}  // namespace game::events::partners
