#pragma once
// The daily tasks. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::task {

class DailyTaskVO : public rt::Object {
    RT_CLASS(DailyTaskVO, rt::Object)
public:
};

}  // namespace game::vo::task
