#pragma once
// The story campaign's map module as the UI manager recognises it (a scene whose completed
// switch does not re-check the guide), told the story it shows.
#include <cstdint>

#include "rt/Reflection.h"

namespace game::module::story {

class IStory {
    RT_INTERFACE(IStory)
public:
    virtual ~IStory() = default;

    // The story whose map the scene shows.
    virtual void storyID(std::uint32_t value) = 0;
    // Lays the target list out at the stored story scale (Common::story_target_scale) on the
    // right edge of the game area.
    virtual void setTargetListScaleHandler() = 0;
};

}  // namespace game::module::story
