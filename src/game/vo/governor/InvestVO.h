#pragma once
// The harbour investment. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::governor {

class InvestVO : public rt::Object {
    RT_CLASS(InvestVO, rt::Object)
public:
};

}  // namespace game::vo::governor
