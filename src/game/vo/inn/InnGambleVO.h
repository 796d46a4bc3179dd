#pragma once
// The inn's gamble. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::inn {

class InnGambleVO : public rt::Object {
    RT_CLASS(InnGambleVO, rt::Object)
public:
};

}  // namespace game::vo::inn
