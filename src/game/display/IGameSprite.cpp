/*
 * Gives the interface its reflection name and registers no members.
 */
#include "game/display/IGameSprite.h"

namespace game::display {

RT_DEFINE_CLASS(IGameSprite, "game.display.IGameSprite") {}

}  // namespace game::display
