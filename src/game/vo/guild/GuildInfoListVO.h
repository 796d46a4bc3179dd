#pragma once
// The list of guilds. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::guild {

class GuildInfoListVO : public rt::Object {
    RT_CLASS(GuildInfoListVO, rt::Object)
public:
};

}  // namespace game::vo::guild
