/*
 * Registers the IPopular interface with the runtime's reflection under its full name.
 */
#include "game/module/gameUI/worldActivity/popular/IPopular.h"

namespace game::module::gameUI::worldActivity::popular {

RT_DEFINE_CLASS(IPopular, "game.module.gameUI.worldActivity.popular.IPopular") {}

}  // namespace game::module::gameUI::worldActivity::popular
