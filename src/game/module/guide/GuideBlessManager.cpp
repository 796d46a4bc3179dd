#include "game/module/guide/GuideBlessManager.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideBlessManager, "game.module.guide.GuideBlessManager") {}

}  // namespace game::module::guide
