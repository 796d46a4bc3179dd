/*
 * Declares an event that picks the other player by a string uid.
 */
#pragma once
// Another player's posts ("partners/get_other"), on "main".
#include "game/mvc/control/MvcEvent.h"

namespace game::events::partners {

class GetOtherRolePartnersEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetOtherRolePartnersEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getOtherRolePartnersEvent";

    rt::String uid = rt::String::empty();

    // The default argument makes this the default constructor too, with uid left at
    // rt::String::empty().
    explicit GetOtherRolePartnersEvent(const rt::String& uid = rt::String::empty());
};

}  // namespace game::events::partners
