/*
 * Registers the chest state's fields and fills a new state from a source object by name. A renamed
 * field therefore has to keep its registered name equal to the source's key.
 */
#include "game/vo/story/StoryChestStateVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::story {

RT_DEFINE_CLASS(StoryChestStateVO, "game.vo.story.StoryChestStateVO") {
    c.var(u"reward_chest_taked", &StoryChestStateVO::reward_chest_taked)
        .var(u"buy_chest_taked", &StoryChestStateVO::buy_chest_taked)
        .var(u"buy_chest_gold", &StoryChestStateVO::buy_chest_gold)
        .constructible();
}

rt::Ref<StoryChestStateVO> StoryChestStateVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<StoryChestStateVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::story
