/*
 * Registers the skills window's interface with the runtime under its class name.
 */
#include "game/module/skills/ISkills.h"

namespace game::module::skills {

RT_DEFINE_CLASS(ISkills, "game.module.skills.ISkills") {}

}  // namespace game::module::skills
