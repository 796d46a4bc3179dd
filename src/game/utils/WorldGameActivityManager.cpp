#include "game/utils/WorldGameActivityManager.h"

namespace game::utils {

RT_DEFINE_CLASS(WorldGameActivityManager, "game.utils.WorldGameActivityManager") {}

WorldGameActivityManager::WorldGameActivityManager(Token) {}

void WorldGameActivityManager::onSceneChange(std::uint32_t scene) { _scenes.push_back(scene); }

}  // namespace game::utils
