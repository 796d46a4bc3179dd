/*
 * Registers the home harbour interface for reflection under its dotted name.
 */
#include "game/module/mainHarbor/IMainHarbor.h"

namespace game::module::mainHarbor {

RT_DEFINE_CLASS(IMainHarbor, "game.module.mainHarbor.IMainHarbor") {}

}  // namespace game::module::mainHarbor
