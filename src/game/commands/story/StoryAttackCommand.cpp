#include "game/commands/story/StoryAttackCommand.h"

namespace game::commands::story {

void StoryAttackCommand::updata(const rt::Value&) {}

}  // namespace game::commands::story
