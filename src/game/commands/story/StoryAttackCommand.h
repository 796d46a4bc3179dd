#pragma once
// One attack of a story target. The request comes with the story campaign; until then this is
// what the game calls of it.
#include "rt/Value.h"

namespace game::commands::story {

class StoryAttackCommand {
public:
    StoryAttackCommand() = delete;

    // Applies the story part of a fight reply (status, story chest, quick-attack switches) to
    // the story model.
    static void updata(const rt::Value& data);
};

}  // namespace game::commands::story
