#include "game/module/guide/GuideCorsairManager.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideCorsairManager, "game.module.guide.GuideCorsairManager") {}

}  // namespace game::module::guide
