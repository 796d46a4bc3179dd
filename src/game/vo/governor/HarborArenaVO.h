#pragma once
// The harbour arena. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::governor {

class HarborArenaVO : public rt::Object {
    RT_CLASS(HarborArenaVO, rt::Object)
public:
};

}  // namespace game::vo::governor
