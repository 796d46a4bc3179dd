/*
 * Registers the run-time class name of the main city interface.
 */
#include "game/module/mainCity/IMainCity.h"

namespace game::module::mainCity {

RT_DEFINE_CLASS(IMainCity, "game.module.mainCity.IMainCity") {}

}  // namespace game::module::mainCity
