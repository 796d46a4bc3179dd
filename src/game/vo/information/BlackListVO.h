#pragma once
// The players the player blocks. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::information {

class BlackListVO : public rt::Object {
    RT_CLASS(BlackListVO, rt::Object)
public:
};

}  // namespace game::vo::information
