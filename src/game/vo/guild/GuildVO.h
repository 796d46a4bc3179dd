#pragma once
// The player's guild. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::guild {

class GuildVO : public rt::Object {
    RT_CLASS(GuildVO, rt::Object)
public:
    // The player's own membership record; null outside a guild.
    rt::Ref<rt::Object> role_guild;
};

}  // namespace game::vo::guild
