#pragma once
// The facilities of a harbour.
#include "rt/Reflection.h"

namespace game::vo::harbor {

class HarborFacilitiesVO : public rt::Object {
    RT_CLASS(HarborFacilitiesVO, rt::Object)
public:
};

}  // namespace game::vo::harbor
