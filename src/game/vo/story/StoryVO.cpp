#include "game/vo/story/StoryVO.h"

namespace game::vo::story {

RT_DEFINE_CLASS(StoryVO, "game.vo.story.StoryVO") { c.constructible(); }

}  // namespace game::vo::story
