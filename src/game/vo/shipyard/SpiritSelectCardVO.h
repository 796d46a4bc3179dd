#pragma once
// The spirit card selection. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::shipyard {

class SpiritSelectCardVO : public rt::Object {
    RT_CLASS(SpiritSelectCardVO, rt::Object)
public:
};

}  // namespace game::vo::shipyard
