#pragma once
// The attributes of a partner.
#include "rt/Reflection.h"

namespace game::vo::partners {

class PartnerAttributesVO : public rt::Object {
    RT_CLASS(PartnerAttributesVO, rt::Object)
public:
};

}  // namespace game::vo::partners
