/*
 * Registers the interface's runtime class info under its dotted name.
 */
#include "game/module/discover/IDiscover.h"

namespace game::module::discover {

RT_DEFINE_CLASS(IDiscover, "game.module.discover.IDiscover") {}

}  // namespace game::module::discover
