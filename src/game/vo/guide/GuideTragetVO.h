#pragma once
// The guide target of one main task: a `guide` element of the guide document. scene is "0"
// (no scene to reach: the window guidance at once) or target scene ids joined by "|" (the way
// leads to the nearest), tab the panel or tab to open at the end ("" for none).
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::vo::guide {

class GuideTragetVO : public rt::Object {
    RT_CLASS(GuideTragetVO, rt::Object)
public:
    GuideTragetVO() = default;
    // id read as a signed integer, scene and tab as text ("" when absent); a null element
    // fails with rt::ArgumentError.
    explicit GuideTragetVO(const rt::Ref<rt::XML>& element);

    // The task id.
    std::int32_t id = 0;
    rt::String scene = u"";
    rt::String tab = u"";
};

}  // namespace game::vo::guide
