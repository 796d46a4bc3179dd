#pragma once
// The friends of the player. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::information {

class FriendsVO : public rt::Object {
    RT_CLASS(FriendsVO, rt::Object)
public:
};

}  // namespace game::vo::information
