#include "game/module/story/Story.h"

namespace game::module::story {

RT_DEFINE_CLASS(Story, "game.module.story.Story") { c.implements<IStory>().staticInstance(); }

Story::Story(Token) { setName(u"story"); }

Story::~Story() = default;

}  // namespace game::module::story
