#include "game/vo/achievement/AchievementManageVO.h"

namespace game::vo::achievement {

RT_DEFINE_CLASS(AchievementManageVO, "game.vo.achievement.AchievementManageVO") { c.constructible(); }

}  // namespace game::vo::achievement
