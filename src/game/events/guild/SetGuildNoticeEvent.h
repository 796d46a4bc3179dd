#pragma once
// A new notice of the own guild. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class SetGuildNoticeEvent : public mvc::control::MvcEvent {
    RT_CLASS(SetGuildNoticeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"SetGuildNoticeEvent";

    rt::String notice = u"";

    explicit SetGuildNoticeEvent(const rt::String& notice_);
};

}  // namespace game::events::guild
