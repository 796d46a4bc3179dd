#pragma once
// The findings of the player. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::information::finding {

class FindingVO : public rt::Object {
    RT_CLASS(FindingVO, rt::Object)
public:
};

}  // namespace game::vo::information::finding
