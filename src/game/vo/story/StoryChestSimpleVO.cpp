#include "game/vo/story/StoryChestSimpleVO.h"


namespace game::vo::story {

RT_DEFINE_CLASS(StoryChestSimpleVO, "game.vo.story.StoryChestSimpleVO") {
    c.constructible();
}

}  // namespace game::vo::story
