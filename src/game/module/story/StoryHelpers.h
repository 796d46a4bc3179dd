#pragma once
// The small helpers the story map's files share (Story.cpp defines them).
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/Forward.h"
#include "rt/Object.h"
#include "rt/String.h"
#include "rt/tween/Held.h"

namespace game::module::story::storyhelpers {

// The static story of that id (null without one).
rt::Ref<vo::story::StorySimpleVO> staticStory(std::uint32_t id);
// A clip of className (an empty clip without that class), named name.
rt::Ref<rt::MovieClip> makeClip(const rt::String& className, const rt::String& name);
void removeFromParent(const rt::Ref<rt::DisplayObject>& d);
// Stops the tween and forgets it.
void kill(rt::tween::Held<>& t);

}  // namespace game::module::story::storyhelpers
