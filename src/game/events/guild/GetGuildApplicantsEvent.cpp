/*
 * Carries just a page number, which the constructor stores as given, with no range check, zero
 * included.
 */
#include "game/events/guild/GetGuildApplicantsEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(GetGuildApplicantsEvent, "game.events.guild.GetGuildApplicantsEvent") {
    c.var(u"page", &GetGuildApplicantsEvent::page);
}

GetGuildApplicantsEvent::GetGuildApplicantsEvent(std::uint32_t page_) : MvcEvent(EVENT_ID), page(page_) {}

}  // namespace game::events::guild
