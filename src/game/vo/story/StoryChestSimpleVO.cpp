/*
 * Builds the pair of chests from one object, each through ChestSimpleVO and independently of the
 * other, so a story may end up with both, one or neither.
 */
#include "game/vo/story/StoryChestSimpleVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/story/ChestSimpleVO.h"

namespace game::vo::story {

RT_DEFINE_CLASS(StoryChestSimpleVO, "game.vo.story.StoryChestSimpleVO") {
    c.var(u"reward_chest", &StoryChestSimpleVO::reward_chest)
        .var(u"buy_chest", &StoryChestSimpleVO::buy_chest)
        .constructible();
}

rt::Ref<StoryChestSimpleVO> StoryChestSimpleVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<StoryChestSimpleVO>(object);
    auto vo = rt::make<StoryChestSimpleVO>();
    rt::Value reward = VOUtil::member(object, u"reward_chest");
    // The object test keeps "no chest" as null instead of a ChestSimpleVO with zero fields;
    // buy_chest follows the same rule.
    if (reward.as<rt::DynObject>()) vo->reward_chest = ChestSimpleVO::getInstanceByObject(reward);
    rt::Value buy = VOUtil::member(object, u"buy_chest");
    if (buy.as<rt::DynObject>()) vo->buy_chest = ChestSimpleVO::getInstanceByObject(buy);
    return vo;
}

}  // namespace game::vo::story
