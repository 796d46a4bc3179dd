#include "game/module/achievement/Achievement.h"

namespace game::module::achievement {

RT_DEFINE_CLASS(Achievement, "game.module.achievement.Achievement") { c.implements<IAchievement>().staticInstance(); }

Achievement::Achievement(Token) { setName(u"achievement"); }

Achievement::~Achievement() = default;

}  // namespace game::module::achievement
