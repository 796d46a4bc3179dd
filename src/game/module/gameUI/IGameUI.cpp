#include "game/module/gameUI/IGameUI.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(IGameUI, "game.module.gameUI.IGameUI") {}

}  // namespace game::module::gameUI
