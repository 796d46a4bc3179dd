#include "game/module/guide/GuideInnManager.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideInnManager, "game.module.guide.GuideInnManager") {}

void GuideInnManager::hideGuideRefreshPartner() { ++_refreshPartnerHidden; }

}  // namespace game::module::guide
