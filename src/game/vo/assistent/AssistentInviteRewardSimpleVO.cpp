/*
 * Reads one invitation reward tier field by field from a reply object, using the task field
 * helpers for numbers and text and ResultVO for the nested rewards. Nothing is checked against
 * DAY_LIMIT here; limit is stored as read.
 */
#include "game/vo/assistent/AssistentInviteRewardSimpleVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/common/ResultVO.h"
#include "game/vo/task/TaskFields.h"

namespace game::vo::assistent {

RT_DEFINE_CLASS(AssistentInviteRewardSimpleVO, "game.vo.assistent.AssistentInviteRewardSimpleVO") {
    using V = AssistentInviteRewardSimpleVO;
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"chest_id", &V::chest_id)
        .var(u"amount", &V::amount)
        .var(u"current", &V::current)
        .var(u"level", &V::level)
        .var(u"title", &V::title)
        .var(u"limit", &V::limit)
        .var(u"rewards", &V::rewards)
        .getter(u"hashMapKey", &V::hashMapKey)
        .constructible();
}

// An empty result is created up front, so a tier made without a reply can have its rewards read
// without a null check.
AssistentInviteRewardSimpleVO::AssistentInviteRewardSimpleVO() : rewards(rt::make<common::ResultVO>()) {}

rt::Value AssistentInviteRewardSimpleVO::hashMapKey() const { return rt::Value(chest_id); }

rt::Ref<AssistentInviteRewardSimpleVO> AssistentInviteRewardSimpleVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<AssistentInviteRewardSimpleVO>(object);
    using namespace task::fields;
    auto vo = rt::make<AssistentInviteRewardSimpleVO>();
    vo->chest_id = uintOf(object, u"chest_id");
    vo->amount = uintOf(object, u"amount");
    vo->current = uintOf(object, u"current");
    vo->level = uintOf(object, u"level");
    vo->limit = uintOf(object, u"limit");
    vo->title = textOf(object, u"title");
    // The key is tested first so that a reply without "rewards" keeps the constructor's empty
    // result; otherwise the parsed one replaces it.
    if (has(object, u"rewards"))
        vo->rewards = common::ResultVO::getInstanceByObject(VOUtil::member(object, u"rewards"));
    return vo;
}

}  // namespace game::vo::assistent
