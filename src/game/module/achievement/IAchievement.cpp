/*
 * Registers IAchievement with the runtime's reflection under its dotted name, exposing no members.
 */
#include "game/module/achievement/IAchievement.h"

namespace game::module::achievement {

RT_DEFINE_CLASS(IAchievement, "game.module.achievement.IAchievement") {}

}  // namespace game::module::achievement
