#pragma once
// The module's opener as its callers reach it (its row: StoryOpener.cpp).
#include <cstdint>

#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::story {

// Shows the story scene of storyID (isShowLoadBar: behind the loading bar); whether an object is
// the story scene.
void showStory(std::uint32_t storyID, bool isShowLoadBar = true);
bool isStory(const rt::Object* object);

}  // namespace game::module::story
