/*
 * Splits its fields by registration: n and cd_name are plain variables, while coolDown and
 * showTitle are hidden ones.
 */
#include "game/events/role/PurchaseTokenEvent.h"

#include "game/vo/main/CoolDownSimpleVO.h"

namespace game::events::role {

RT_DEFINE_CLASS(PurchaseTokenEvent, "game.events.role.PurchaseTokenEvent") {
    c.var(u"n", &PurchaseTokenEvent::n)
        .var(u"cd_name", &PurchaseTokenEvent::cd_name)
        .hiddenVar(u"coolDown", &PurchaseTokenEvent::coolDown)
        .hiddenVar(u"showTitle", &PurchaseTokenEvent::showTitle);
}

// The title comes before the cool-down name and both are strings, so swapped arguments still
// compile; num defaults to 1.
PurchaseTokenEvent::PurchaseTokenEvent(const rt::String& showTitle, const rt::String& cd_name,
                                       const rt::Ref<vo::main::CoolDownSimpleVO>& value, std::uint32_t num)
    : MvcEvent(EVENT_ID), n(num), cd_name(cd_name), coolDown(value), showTitle(showTitle) {}

}  // namespace game::events::role
