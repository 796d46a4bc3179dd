#include "game/module/guide/GuideManager.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideManager, "game.module.guide.GuideManager") {}

GuideManager::GuideManager(Token) {}

void GuideManager::checkData() { ++_checkDataCalls; }

}  // namespace game::module::guide
