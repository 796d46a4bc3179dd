#pragma once
// A chest of a story.
#include "rt/Reflection.h"

namespace game::vo::story {

class StoryChestSimpleVO : public rt::Object {
    RT_CLASS(StoryChestSimpleVO, rt::Object)
public:
};

}  // namespace game::vo::story
