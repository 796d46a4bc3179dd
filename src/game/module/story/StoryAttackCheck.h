#pragma once
// The checks before a story attack, shared by the fort map's double click and the target cell's
// attack link, and the story's own attack token record.
//
// The checks, in order:
//   1. the story world activity runs at the target's fort and its tokens (coolDown.game_fort)
//      are spent: the cool-down check of "game_fort" titled "110659" (a missing game_fort
//      record counts as not spent);
//   2. the story has a token record of its own (stories 5, 9, 10, 11, 12) with no tokens left:
//      the token purchase titled "110600"; nothing is sent;
//   3. otherwise the cool-down check of the shared record coolDown.story (made empty first
//      when the server sent none) with StoryCD::LEFT_TIME, titled "110600".
// A check that lets the attack go ahead calls request with its clearing decision.
#include <cstdint>
#include <functional>

#include "game/vo/Forward.h"
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::story {

struct StoryOwnRecord {
    rt::Ref<vo::main::CoolDownSimpleVO> record;  // null while the server sent none
    rt::String name;                              // "story_5" ...; empty: no record of its own
    rt::String titleID;                           // the language id of its purchase title
};

// The own token record of a story ("story_<id>" for 5, 9, 10, 11, 12; an empty name otherwise).
StoryOwnRecord storyOwnRecord(std::uint32_t storyID);
// The story world activity runs at this fort.
bool storyActivityAtFort(std::uint32_t fortID);
// A record that is present and has no tokens.
bool exhausted(const rt::Ref<vo::main::CoolDownSimpleVO>& record);
// Runs the checks above for an attack on a target of storyID at fortID.
void checkStoryAttack(std::uint32_t storyID, std::uint32_t fortID, const std::function<void(bool)>& request,
                      const std::function<void(bool)>& gameFortRequest);

}  // namespace game::module::story
