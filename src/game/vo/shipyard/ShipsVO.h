#pragma once
// The ships offered for sale in the shipyard. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::shipyard {

class ShipsVO : public rt::Object {
    RT_CLASS(ShipsVO, rt::Object)
public:
};

}  // namespace game::vo::shipyard
