#pragma once
// The player's guild. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::guild {

class GuildVO : public rt::Object {
    RT_CLASS(GuildVO, rt::Object)
public:
};

}  // namespace game::vo::guild
