/*
 * Registers detail by name; the header defines construction and cloning inline.
 */
#include "game/events/core/CloseEvent.h"

namespace game::events::core {

RT_DEFINE_CLASS(CloseEvent, "game.events.core.CloseEvent") {
    c.var(u"detail", &CloseEvent::detail).declaredAs(u"Object");
}

}  // namespace game::events::core
