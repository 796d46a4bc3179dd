/*
 * Registers the cool-down's name openly and its queue number as a hidden variable.
 */
#include "game/events/role/ClearCDEvent.h"

namespace game::events::role {

RT_DEFINE_CLASS(ClearCDEvent, "game.events.role.ClearCDEvent") {
    // The hidden key keeps the underscore; the command supplies the name "ordinal".
    c.var(u"cd_name", &ClearCDEvent::cd_name).hiddenVar(u"_ordinal", &ClearCDEvent::_ordinal);
}

ClearCDEvent::ClearCDEvent(const rt::String& cdName, std::uint32_t ordinal)
    : MvcEvent(EVENT_ID), cd_name(cdName), _ordinal(ordinal) {}

}  // namespace game::events::role
