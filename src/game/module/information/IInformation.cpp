/*
 * Registers the interface IInformation under its reflection name, without extra entries.
 */
#include "game/module/information/IInformation.h"

namespace game::module::information {

RT_DEFINE_CLASS(IInformation, "game.module.information.IInformation") {}

}  // namespace game::module::information
