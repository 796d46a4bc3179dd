/*
 * Parses the day's activity with its thresholds and derives the progress figures from them.
 * Nothing derived is stored: the getters search the thresholds again on every call through
 * openIndex() and at(), so they follow any change to the map.
 */
#include "game/vo/assistent/AssistentRoleActivityVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/assistent/AssistentRewardVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::assistent {

RT_DEFINE_CLASS(AssistentRoleActivityVO, "game.vo.assistent.AssistentRoleActivityVO") {
    using V = AssistentRoleActivityVO;
    c.var(u"today_activity", &V::today_activity)
        .var(u"rewards", &V::rewards)
        .getter(u"max_activity", &V::max_activity)
        .getter(u"canTakeGift", &V::canTakeGift)
        .getter(u"current_index", &V::current_index)
        .getter(u"max_today_activity", &V::max_today_activity)
        .getter(u"min_today_activity", &V::min_today_activity)
        .constructible();
}

AssistentRoleActivityVO::AssistentRoleActivityVO() = default;

// Returns null for a missing map or an index out of range, including negative ones; the getters
// rely on this and pass -1 or -2 without checking first.
rt::Ref<AssistentRewardVO> AssistentRoleActivityVO::at(std::int32_t index) const {
    if (!rewards || index < 0 || index >= rewards->length()) return nullptr;
    return rewards->getValueByIndex(index).as<AssistentRewardVO>();
}

// With activities 20, 50, 80 and chest ids 0, 7, 9 this gives 1, so max_today_activity is 50,
// min_today_activity is 20 and max_activity is 80.
std::int32_t AssistentRoleActivityVO::openIndex() const {
    for (std::int32_t i = 0; rewards && i < rewards->length(); ++i)
        if (auto r = at(i); r && r->chest_id != 0) return i;
    return -1;
}

std::uint32_t AssistentRoleActivityVO::max_activity() const {
    const auto last = rewards ? at(rewards->length() - 1) : nullptr;
    return last ? last->activity : 0;
}

bool AssistentRoleActivityVO::canTakeGift() const { return openIndex() >= 0; }

// 0 means either the first threshold or no open chest; canTakeGift() tells the two apart.
std::uint32_t AssistentRoleActivityVO::current_index() const {
    const std::int32_t i = openIndex();
    return i < 0 ? 0 : static_cast<std::uint32_t>(i);
}

std::uint32_t AssistentRoleActivityVO::max_today_activity() const {
    const auto r = at(openIndex());
    return r ? r->activity : 0;
}

std::uint32_t AssistentRoleActivityVO::min_today_activity() const {
    const auto r = at(openIndex() - 1);
    return openIndex() > 0 && r ? r->activity : 0;
}

rt::Ref<AssistentRoleActivityVO> AssistentRoleActivityVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<AssistentRoleActivityVO>();
    VOUtil::copyRow(*vo, object, {u"rewards"});
    const auto row = object.as<rt::DynObject>();
    // Without the key, rewards stays null; with a value that is no list, it becomes an empty map.
    // The getters treat both alike.
    if (!row || !row->hasOwn(u"rewards")) return vo;
    vo->rewards = rt::make<utils::HashMap>();
    if (const auto list = VOUtil::listAsWritten(row->get(u"rewards")))
        for (const rt::Value& r : list->items()) vo->rewards->add(rt::Value(AssistentRewardVO::getInstanceByObject(r)));
    return vo;
}

}  // namespace game::vo::assistent
