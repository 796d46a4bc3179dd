#pragma once
// The story reply steps the story commands share: the chest state of a static story and the
// quick-attack switches of a story's list state.
#include <cstdint>

#include "game/vo/Forward.h"
#include "rt/DynObject.h"

namespace game::commands::story {

// The static story of id; null when the static table lacks it.
rt::Ref<vo::story::StorySimpleVO> staticStory(std::uint32_t id);
// When reply (to action) holds "story_chest": the static story's chest state becomes it, read as
// its record (common::STORY_CHESTS) in owner's step; one that is none is refused with one failure
// logged, and the story keeps its state.
void storeChestState(const char16_t* owner, const rt::String& action, std::uint32_t storyID,
                     const rt::Ref<rt::DynObject>& reply);
// The two quick-attack switches of reply, each when present, into the story's list state (a
// story without one ignores them).
void storeQuickAttackSwitches(std::uint32_t storyID, const rt::Ref<rt::DynObject>& reply);
// Whether the reply holds an "error" of the given type.
bool isErrorType(const rt::Ref<rt::DynObject>& reply, const char16_t* type);

}  // namespace game::commands::story
