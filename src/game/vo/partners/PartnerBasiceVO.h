#pragma once
// The base of every partner record.
#include "rt/Reflection.h"

namespace game::vo::partners {

class PartnerBasiceVO : public rt::Object {
    RT_CLASS(PartnerBasiceVO, rt::Object)
public:
};

}  // namespace game::vo::partners
