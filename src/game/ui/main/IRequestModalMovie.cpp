/*
 * Registers the request overlay's interface with the runtime, exposing no members.
 */
#include "game/ui/main/IRequestModalMovie.h"

namespace game::ui::main {

RT_DEFINE_CLASS(IRequestModalMovie, "game.ui.main.IRequestModalMovie") {}

}  // namespace game::ui::main
