/*
 * Makes a queue entry typed whether it arrives as a plain object or as a finished record.
 */
#include "game/vo/main/CoolDownQueuesVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::main {

RT_DEFINE_CLASS(CoolDownQueuesVO, "game.vo.main.CoolDownQueuesVO") {
    c.var(u"ordinal", &CoolDownQueuesVO::ordinal)
        .var(u"left_time", &CoolDownQueuesVO::left_time)
        .var(u"bound_time", &CoolDownQueuesVO::bound_time)
        .constructible();
}

rt::Ref<CoolDownQueuesVO> CoolDownQueuesVO::getInstanceByObject(const rt::Value& object) {
    // The same record is handed back, not a copy, so a change made through the result also shows
    // in the caller's entry.
    if (auto same = object.as<CoolDownQueuesVO>()) return same;
    auto vo = rt::make<CoolDownQueuesVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::main
