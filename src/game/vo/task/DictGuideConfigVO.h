#pragma once
// A step of the new-player guide.
#include "rt/Reflection.h"

namespace game::vo::task {

class DictGuideConfigVO : public rt::Object {
    RT_CLASS(DictGuideConfigVO)
public:
};

}  // namespace game::vo::task
