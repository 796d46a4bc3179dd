#pragma once
// A step of the new-player guide.
#include "rt/Reflection.h"

namespace game::vo::task {

class DictGuideConfigVO : public rt::Object {
    RT_CLASS(DictGuideConfigVO, rt::Object)
public:
};

}  // namespace game::vo::task
