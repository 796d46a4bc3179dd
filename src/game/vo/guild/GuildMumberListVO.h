#pragma once
// The members of the guild. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::guild {

class GuildMumberListVO : public rt::Object {
    RT_CLASS(GuildMumberListVO, rt::Object)
public:
};

}  // namespace game::vo::guild
