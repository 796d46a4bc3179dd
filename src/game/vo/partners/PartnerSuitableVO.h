#pragma once
// A partner's suitability for a post.
#include "rt/Reflection.h"

namespace game::vo::partners {

class PartnerSuitableVO : public rt::Object {
    RT_CLASS(PartnerSuitableVO, rt::Object)
public:
};

}  // namespace game::vo::partners
