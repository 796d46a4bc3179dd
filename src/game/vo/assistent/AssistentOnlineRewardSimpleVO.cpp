/*
 * Reads one online-time reward from a reply object: its chest id, its two flags and, if present,
 * its rewards, which ResultVO parses. The chest id is also the key the entry is found by.
 */
#include "game/vo/assistent/AssistentOnlineRewardSimpleVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/task/TaskFields.h"

namespace game::vo::assistent {

RT_DEFINE_CLASS(AssistentOnlineRewardSimpleVO, "game.vo.assistent.AssistentOnlineRewardSimpleVO") {
    using V = AssistentOnlineRewardSimpleVO;
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"chest_id", &V::chest_id)
        .var(u"is_allow_take", &V::is_allow_take)
        .var(u"is_taken", &V::is_taken)
        .var(u"time", &V::time)
        .var(u"rewards", &V::rewards)
        .getter(u"hashMapKey", &V::hashMapKey)
        .constructible();
}

AssistentOnlineRewardSimpleVO::AssistentOnlineRewardSimpleVO() = default;

rt::Value AssistentOnlineRewardSimpleVO::hashMapKey() const { return rt::Value(chest_id); }

rt::Ref<AssistentOnlineRewardSimpleVO> AssistentOnlineRewardSimpleVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<AssistentOnlineRewardSimpleVO>(object);
    using namespace task::fields;
    auto vo = rt::make<AssistentOnlineRewardSimpleVO>();
    vo->chest_id = uintOf(object, u"chest_id");
    // The two flags are read independently and not checked against each other, so code that offers
    // the reward should not work out one from the other.
    vo->is_allow_take = flagOf(object, u"is_allow_take");
    vo->is_taken = flagOf(object, u"is_taken");
    // Without a "rewards" key the member keeps the value it had on construction.
    if (has(object, u"rewards"))
        vo->rewards = common::ResultVO::getInstanceByObject(VOUtil::member(object, u"rewards"));
    return vo;
}

}  // namespace game::vo::assistent
