#pragma once
// Mail to every member of the guild. Dispatched on Constants::MN_INFORMATION.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class GuildSendMailsEvent : public mvc::control::MvcEvent {
    RT_CLASS(GuildSendMailsEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GuildSendMailsEvent";

    rt::String subject = u"";
    rt::String body = u"";

    GuildSendMailsEvent(const rt::String& subject_, const rt::String& body_);
};

}  // namespace game::events::guild
