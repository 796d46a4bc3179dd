#pragma once
// What the clear-cool-down dialog shows and clears: the dialog title, the cool-down and its
// seconds left, its name and queue number. No command serves it; the cool-down check
// (CDRequestManager) and the feature views hand it to BuyCDPanel.
#include <cstdint>

#include "game/mvc/control/MvcEvent.h"
#include "game/vo/Forward.h"

namespace game::events::role {

class GetCDInfoEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetCDInfoEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"GetCDInfoEvent";

    rt::String showTitle;
    rt::Ref<vo::main::CoolDownSimpleVO> coolDown;
    std::int32_t leftTime = 0;
    rt::String cd_name;
    std::uint32_t ordinal = 0;

    GetCDInfoEvent(const rt::String& showTitle, const rt::Ref<vo::main::CoolDownSimpleVO>& value, std::int32_t leftTime,
                   const rt::String& cd_name, std::uint32_t ordinal);
};

}  // namespace game::events::role
