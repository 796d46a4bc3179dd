#include "game/module/guide/GuideDiscoverManager.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideDiscoverManager, "game.module.guide.GuideDiscoverManager") {}

void GuideDiscoverManager::hideDiscoverGuide() { ++_discoverGuideHidden; }

}  // namespace game::module::guide
