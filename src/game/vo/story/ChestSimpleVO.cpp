#include "game/vo/story/ChestSimpleVO.h"

#include "game/vo/common/ResultVO.h"

namespace game::vo::story {

RT_DEFINE_CLASS(ChestSimpleVO, "game.vo.story.ChestSimpleVO") {
    c.var(u"chest_id", &ChestSimpleVO::chest_id).var(u"reward", &ChestSimpleVO::reward).constructible();
}

}  // namespace game::vo::story
