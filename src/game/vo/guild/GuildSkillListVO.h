#pragma once
// The guild skills. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::guild {

class GuildSkillListVO : public rt::Object {
    RT_CLASS(GuildSkillListVO, rt::Object)
public:
};

}  // namespace game::vo::guild
