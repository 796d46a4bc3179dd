#pragma once
// A partner of the role.
#include "rt/Reflection.h"

namespace game::vo::partners {

class PartnerSimpleVO : public rt::Object {
    RT_CLASS(PartnerSimpleVO)
public:
};

}  // namespace game::vo::partners
