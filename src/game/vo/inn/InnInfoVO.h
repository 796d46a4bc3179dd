#pragma once
// The inn state. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::inn {

class InnInfoVO : public rt::Object {
    RT_CLASS(InnInfoVO, rt::Object)
public:
};

}  // namespace game::vo::inn
