/*
 * Registers the value object with the runtime's reflection, so its hash-key interface and both
 * fields can be reached by name.
 */
#include "game/ui/main/RequestModalVO.h"

namespace game::ui::main {

RT_DEFINE_CLASS(RequestModalVO, "game.ui.main.RequestModalVO") {
    c.implements<components::velmarComponents::abstract::IHashData>();
    c.var(u"action", &RequestModalVO::action).var(u"time", &RequestModalVO::time).constructible();
}

}  // namespace game::ui::main
