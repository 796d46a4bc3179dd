/*
 * Carries the new declaration text, stored unchanged by the constructor and registered under the
 * same name as the field.
 */
#include "game/events/guild/SetGuildDeclarationEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(SetGuildDeclarationEvent, "game.events.guild.SetGuildDeclarationEvent") {
    c.var(u"declaration", &SetGuildDeclarationEvent::declaration);
}

SetGuildDeclarationEvent::SetGuildDeclarationEvent(const rt::String& declaration_) : MvcEvent(EVENT_ID), declaration(declaration_) {}

}  // namespace game::events::guild
