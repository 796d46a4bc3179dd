#pragma once
// The story window as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::module::storyWindow {

class IStoryWindow {
    RT_INTERFACE(IStoryWindow)
public:
    virtual ~IStoryWindow() = default;
};

}  // namespace game::module::storyWindow
