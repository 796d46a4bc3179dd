/*
 * Registers the interface with the reflection system; its methods' defaults are in the header.
 */
#include "game/module/corsair/ICorsair.h"

namespace game::module::corsair {

RT_DEFINE_CLASS(ICorsair, "game.module.corsair.ICorsair") {}

}  // namespace game::module::corsair
