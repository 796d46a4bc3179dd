/*
 * Carries the new notice text, stored unchanged by the constructor and registered under the
 * field's name.
 */
#include "game/events/guild/SetGuildNoticeEvent.h"

namespace game::events::guild {

RT_DEFINE_CLASS(SetGuildNoticeEvent, "game.events.guild.SetGuildNoticeEvent") {
    c.var(u"notice", &SetGuildNoticeEvent::notice);
}

SetGuildNoticeEvent::SetGuildNoticeEvent(const rt::String& notice_) : MvcEvent(EVENT_ID), notice(notice_) {}

}  // namespace game::events::guild
