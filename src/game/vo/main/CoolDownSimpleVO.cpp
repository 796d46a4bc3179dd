/*
 * Holds one cool-down kind's figures and gives typed access to its first queue.
 * getInstanceByObject copies a reply's record by name, which may leave plain objects in queues;
 * firstQueue hides that difference, and firstQueueOrdinal builds on it.
 */
#include "game/vo/main/CoolDownSimpleVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/main/CoolDownQueuesVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::main {

RT_DEFINE_CLASS(CoolDownSimpleVO, "game.vo.main.CoolDownSimpleVO") {
    using V = CoolDownSimpleVO;
    c.var(u"ordinal", &V::ordinal)
        .var(u"left_time", &V::left_time)
        .var(u"tokens", &V::tokens)
        .var(u"token_total", &V::token_total)
        .var(u"token_resume_secs", &V::token_resume_secs)
        .var(u"token_price", &V::token_price)
        .var(u"bound_time", &V::bound_time)
        .var(u"second_price", &V::second_price)
        .var(u"token_extra_resumes", &V::token_extra_resumes)
        .var(u"token_resume_time", &V::token_resume_time)
        .var(u"max_queues", &V::max_queues)
        .var(u"queues", &V::queues)
        .var(u"queue_golds", &V::queue_golds)
        .var(u"queue_coins", &V::queue_coins)
        .var(u"cd_price_lua", &V::cd_price_lua)
        .declaredAs(u"Object")
        .constructible();
}

// The one blank queue makes firstQueue return a record with ordinal 0 before a reply has supplied
// a list.
CoolDownSimpleVO::CoolDownSimpleVO() : queues(rt::make<rt::Array>()) {
    queues->push(rt::Value(rt::make<CoolDownQueuesVO>()));
}

rt::Ref<CoolDownSimpleVO> CoolDownSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CoolDownSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

rt::Ref<CoolDownQueuesVO> CoolDownSimpleVO::firstQueue() const {
    if (!queues || queues->length() == 0) return nullptr;
    const rt::Value first = queues->get(0);
    if (auto q = first.as<CoolDownQueuesVO>()) return q;
    // A plain object is converted anew on each call, so writes to the result do not reach queues.
    // The type test keeps other values, such as a number, from becoming a blank queue.
    return first.as<rt::DynObject>() ? CoolDownQueuesVO::getInstanceByObject(first) : nullptr;
}

// A result of 0 can also be a real queue's ordinal, so it does not prove that the queue is
// missing.
std::uint32_t firstQueueOrdinal(const rt::Ref<CoolDownSimpleVO>& record) {
    const auto q = record ? record->firstQueue() : nullptr;
    return q ? q->ordinal : 0;
}

}  // namespace game::vo::main
