#include "game/module/guide/GuidePartnersManager.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuidePartnersManager, "game.module.guide.GuidePartnersManager") {}

}  // namespace game::module::guide
