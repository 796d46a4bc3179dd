#pragma once
// The automatic-trade state. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::autotrade {

class AutoTradeVO : public rt::Object {
    RT_CLASS(AutoTradeVO)
public:
};

}  // namespace game::vo::autotrade
