#pragma once
// The profession tasks. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::task {

class ProfessionTaskVO : public rt::Object {
    RT_CLASS(ProfessionTaskVO, rt::Object)
public:
};

}  // namespace game::vo::task
