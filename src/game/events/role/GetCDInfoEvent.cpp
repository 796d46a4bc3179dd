/*
 * Bundles the title, cool-down, time left and queue data of the dialog into registered variables,
 * and includes the full cool-down type that the header takes from forward declarations.
 */
#include "game/events/role/GetCDInfoEvent.h"

#include "game/vo/main/CoolDownSimpleVO.h"

namespace game::events::role {

RT_DEFINE_CLASS(GetCDInfoEvent, "game.events.role.GetCDInfoEvent") {
    c.var(u"showTitle", &GetCDInfoEvent::showTitle)
        .var(u"coolDown", &GetCDInfoEvent::coolDown)
        .var(u"leftTime", &GetCDInfoEvent::leftTime)
        .var(u"cd_name", &GetCDInfoEvent::cd_name)
        .var(u"ordinal", &GetCDInfoEvent::ordinal);
}

// leftTime is signed and stored as given, so a negative count passes through unchanged.
GetCDInfoEvent::GetCDInfoEvent(const rt::String& showTitle, const rt::Ref<vo::main::CoolDownSimpleVO>& value,
                               std::int32_t leftTime, const rt::String& cd_name, std::uint32_t ordinal)
    : MvcEvent(EVENT_ID),
      showTitle(showTitle),
      coolDown(value),
      leftTime(leftTime),
      cd_name(cd_name),
      ordinal(ordinal) {}

}  // namespace game::events::role
