#pragma once
// The applicants of the guild. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::guild {

class GuildRequestListVO : public rt::Object {
    RT_CLASS(GuildRequestListVO, rt::Object)
public:
};

}  // namespace game::vo::guild
