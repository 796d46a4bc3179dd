#pragma once
// A new name of the own guild. Dispatched on Constants::MN_GUILD.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"

namespace game::events::guild {

class GuildSetTitleEvent : public mvc::control::MvcEvent {
    RT_CLASS(GuildSetTitleEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GuildSetTitleEvent";

    rt::String title = u"";

    explicit GuildSetTitleEvent(const rt::String& title_ = u"");
};

}  // namespace game::events::guild
