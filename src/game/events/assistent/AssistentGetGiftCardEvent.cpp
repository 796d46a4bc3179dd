/*
 * Carries a card code from the constructor to the reflected name "cardid"; the text is stored
 * without trimming or checking.
 */
#include "game/events/assistent/AssistentGetGiftCardEvent.h"

namespace game::events::assistent {

RT_DEFINE_CLASS(AssistentGetGiftCardEvent, "game.events.assistent.AssistentGetGiftCardEvent") {
    c.var(u"cardid", &AssistentGetGiftCardEvent::cardid);
}

AssistentGetGiftCardEvent::AssistentGetGiftCardEvent(const rt::String& cardid) : MvcEvent(EVENT_ID), cardid(cardid) {}

}  // namespace game::events::assistent
