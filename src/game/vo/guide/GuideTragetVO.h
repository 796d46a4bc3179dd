#pragma once
// The guide target of one main task. So far the fields the guide funnels read; the guide's
// document fills the rest when the guide is built.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::vo::guide {

class GuideTragetVO : public rt::Object {
    RT_CLASS(GuideTragetVO, rt::Object)
public:
    // The task id.
    std::int32_t id = 0;
    // The target's scene id in decimal text.
    rt::String scene = u"";
    // The target's window tab name ("" for none).
    rt::String tab = u"";
};

}  // namespace game::vo::guide
