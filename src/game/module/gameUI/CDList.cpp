/*
 * Registers the sprite's class under its qualified runtime name, without any fields.
 */
#include "game/module/gameUI/CDList.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(CDList, "game.module.gameUI.CDList") {}

}  // namespace game::module::gameUI
