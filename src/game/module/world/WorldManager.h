#pragma once
// The world map of the navigation scene. So far only its accessor: getInstance answers null
// until the world map is built.
#include "rt/Sprite.h"

namespace game::module::world {

class WorldManager : public rt::Sprite {
    RT_CLASS(WorldManager, rt::Sprite)
public:
    static rt::Ref<WorldManager> getInstance();
};

}  // namespace game::module::world
