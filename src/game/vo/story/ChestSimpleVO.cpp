/*
 * Builds a chest from a table row: the numbers are copied by name, and the nested reward object
 * goes through ResultVO.
 */
#include "game/vo/story/ChestSimpleVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/common/ResultVO.h"

namespace game::vo::story {

RT_DEFINE_CLASS(ChestSimpleVO, "game.vo.story.ChestSimpleVO") {
    c.var(u"chest_id", &ChestSimpleVO::chest_id)
        .var(u"buy_vip_limit", &ChestSimpleVO::buy_vip_limit)
        .var(u"reward", &ChestSimpleVO::reward)
        .constructible();
}

rt::Ref<ChestSimpleVO> ChestSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ChestSimpleVO>();
    VOUtil::copyRow(*vo, object, {u"reward"});
    rt::Value reward = VOUtil::member(object, u"reward");
    // A row whose "reward" is not an object keeps a null reward, which a reader has to check for.
    if (reward.as<rt::DynObject>()) vo->reward = common::ResultVO::getInstanceByObject(reward);
    return vo;
}

}  // namespace game::vo::story
