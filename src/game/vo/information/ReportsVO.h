#pragma once
// The battle reports. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::information {

class ReportsVO : public rt::Object {
    RT_CLASS(ReportsVO, rt::Object)
public:
};

}  // namespace game::vo::information
