#include "game/module/world/WorldManager.h"

namespace game::module::world {

RT_DEFINE_CLASS(WorldManager, "game.module.world.WorldManager") {}

rt::Ref<WorldManager> WorldManager::getInstance() { return nullptr; }

}  // namespace game::module::world
