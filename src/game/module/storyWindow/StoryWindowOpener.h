#pragma once
// The module's opener as its callers reach it (its row: StoryWindowOpener.cpp).
#include <cstdint>

#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::storyWindow {

// Opens the story window on that tab (storyId is accepted and not used).
void showStoryWindow(const rt::String& panelName = u"storyTab", std::uint32_t storyId = 0);

}  // namespace game::module::storyWindow
