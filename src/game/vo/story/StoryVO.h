#pragma once
// The story campaign state. Created empty; the feature's commands fill it.
#include "rt/Reflection.h"

namespace game::vo::story {

class StoryVO : public rt::Object {
    RT_CLASS(StoryVO, rt::Object)
public:
};

}  // namespace game::vo::story
