#pragma once
// A chest.
#include "rt/Reflection.h"

namespace game::vo::story {

class ChestSimpleVO : public rt::Object {
    RT_CLASS(ChestSimpleVO, rt::Object)
public:
};

}  // namespace game::vo::story
