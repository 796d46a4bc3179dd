#pragma once
// The arena state of the player. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::arena {

class ArenaVO : public rt::Object {
    RT_CLASS(ArenaVO, rt::Object)
public:
};

}  // namespace game::vo::arena
