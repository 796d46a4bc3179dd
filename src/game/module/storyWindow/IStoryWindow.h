#pragma once
// The story window as the UI manager and the new-player guide keep it (its opener fills the
// field on first opening).
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Reflection.h"

namespace game::module::storyWindow {

class IStoryWindow {
    RT_INTERFACE(IStoryWindow)
public:
    virtual ~IStoryWindow() = default;
    // The stage point of the story's cell in its tab; null when the story has no cell.
    virtual rt::Ref<rt::Point> getItemPointById(std::uint32_t storyId) = 0;
};

}  // namespace game::module::storyWindow
