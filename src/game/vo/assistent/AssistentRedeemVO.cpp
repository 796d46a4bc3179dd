/*
 * Builds a redeem offer from a reply object and finds its task in the static task table. The
 * factory copies the plain fields by name, then fills rewards key by key into the object the
 * constructor made. coins() reads the lower-case key that the factory adds last.
 */
#include "game/vo/assistent/AssistentRedeemVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/main/StaticTables.h"
#include "game/vo/task/TaskBasicVO.h"
#include "rt/DynObject.h"

namespace game::vo::assistent {

RT_DEFINE_CLASS(AssistentRedeemVO, "game.vo.assistent.AssistentRedeemVO") {
    using V = AssistentRedeemVO;
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"task_id", &V::task_id)
        .var(u"category", &V::category)
        .var(u"text", &V::text)
        .var(u"golds", &V::golds)
        .var(u"rewards", &V::rewards)
        .var(u"targets", &V::targets)
        .var(u"require_vip", &V::require_vip)
        .var(u"times", &V::times)
        .getter(u"hashMapKey", &V::hashMapKey)
        .constructible();
}

AssistentRedeemVO::AssistentRedeemVO() : rewards(rt::make<rt::DynObject>()) {}

rt::Value AssistentRedeemVO::hashMapKey() const { return rt::Value(task_id); }

rt::Ref<task::TaskBasicVO> AssistentRedeemVO::taskBasicVO() const {
    return main::StaticTables::row(u"tasksStaticData", rt::Value(task_id)).as<task::TaskBasicVO>();
}

// Also 0 when the reply carried no rewards, since the factory then returns before adding the
// lower-case key.
std::uint32_t AssistentRedeemVO::coins() const {
    if (!rewards || !rewards->hasOwn(u"coins")) return 0;
    return rt::toUint32(rewards->get(u"coins"));
}

rt::Ref<AssistentRedeemVO> AssistentRedeemVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<AssistentRedeemVO>();
    VOUtil::copyRow(*vo, object, {u"rewards"});
    const auto row = object.as<rt::DynObject>();
    if (!row || !row->hasOwn(u"rewards")) return vo;
    // A copy of the offer's rewards (the reply's object stays as it came), plus its coins.
    if (const auto given = row->get(u"rewards").as<rt::DynObject>())
        for (const rt::String& key : given->keys()) vo->rewards->set(key, given->get(key));
    // Rewards of {COINS: 500} end with both COINS and coins at 500. This runs after the copy loop,
    // so a coins key in the reply is overwritten; rewards that are null still get coins 0.
    const rt::Value coins = vo->rewards->hasOwn(u"COINS") ? vo->rewards->get(u"COINS") : rt::Value(0);
    vo->rewards->set(u"coins", rt::Value(rt::toUint32(coins)));
    return vo;
}

}  // namespace game::vo::assistent
