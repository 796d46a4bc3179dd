/*
 * Registers the scene's interface with the reflection system under its dotted name.
 */
#include "game/module/uncharted/IUncharted.h"

namespace game::module::uncharted {

RT_DEFINE_CLASS(IUncharted, "game.module.uncharted.IUncharted") {}

}  // namespace game::module::uncharted
