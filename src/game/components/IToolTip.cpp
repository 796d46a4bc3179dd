/*
 * Gives the interface its reflection name and registers no members.
 */
#include "game/components/IToolTip.h"

namespace game::components {

RT_DEFINE_CLASS(IToolTip, "game.components.IToolTip") {}

}  // namespace game::components
