#pragma once
// The main tasks. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::task {

class MainTaskVO : public rt::Object {
    RT_CLASS(MainTaskVO, rt::Object)
public:
};

}  // namespace game::vo::task
