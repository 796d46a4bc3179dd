/*
 * Defines the runtime class entry of the pooled result views' common base, listing no members for
 * it.
 */
#include "game/module/gameUI/result/ResultStrip.h"

#include "game/components/GameLoader.h"
#include "game/display/GameTextField.h"
#include "rt/MovieClip.h"

namespace game::module::gameUI::result {

RT_DEFINE_CLASS(ResultStrip, "game.module.gameUI.result.ResultStrip") {}

}  // namespace game::module::gameUI::result
