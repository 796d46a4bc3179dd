#include "game/module/guide/GuideExchangeManager.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideExchangeManager, "game.module.guide.GuideExchangeManager") {}

}  // namespace game::module::guide
