#include "game/module/skills/Skills.h"

namespace game::module::skills {

RT_DEFINE_CLASS(Skills, "game.module.skills.Skills") { c.implements<ISkills>().staticInstance(); }

Skills::Skills(Token) { setName(u"skills"); }

Skills::~Skills() = default;

}  // namespace game::module::skills
