#pragma once
// The story campaign's map module as the UI manager recognises it (a scene whose completed
// switch does not re-check the guide). Its members come with the story campaign.
#include "rt/Reflection.h"

namespace game::module::story {

class IStory {
    RT_INTERFACE(IStory)
public:
    virtual ~IStory() = default;
};

}  // namespace game::module::story
