#include "game/module/guide/GuideRoleInfoManager.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideRoleInfoManager, "game.module.guide.GuideRoleInfoManager") {}

}  // namespace game::module::guide
