/*
 * Registers the selection's index and item by name; the header does the rest.
 */
#include "game/events/core/ItemEvent.h"

namespace game::events::core {

RT_DEFINE_CLASS(ItemEvent, "game.events.core.ItemEvent") {
    c.var(u"index", &ItemEvent::index).var(u"item", &ItemEvent::item).declaredAs(u"Object");
}

}  // namespace game::events::core
