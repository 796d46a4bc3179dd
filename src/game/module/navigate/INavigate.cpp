/*
 * Registers the sea chart's interface for reflection, with no variables listed.
 */
#include "game/module/navigate/INavigate.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(INavigate, "game.module.navigate.INavigate") {}

}  // namespace game::module::navigate
