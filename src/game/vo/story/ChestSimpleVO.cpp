#include "game/vo/story/ChestSimpleVO.h"


namespace game::vo::story {

RT_DEFINE_CLASS(ChestSimpleVO, "game.vo.story.ChestSimpleVO") {
    c.constructible();
}

}  // namespace game::vo::story
