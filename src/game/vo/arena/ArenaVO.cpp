#include "game/vo/arena/ArenaVO.h"

#include <cmath>

#include "game/utils/HashMap.h"
#include "game/utils/bind/ChangeStamp.h"
#include "game/vo/VOUtil.h"
#include "game/vo/arena/ArenaLogoVO.h"
#include "game/vo/arena/ArenaRankVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::arena {

RT_DEFINE_CLASS(ArenaVO, "game.vo.arena.ArenaVO") {
    c.var(u"total", &ArenaVO::total)
        .var(u"rank", &ArenaVO::rank)
        .var(u"top_rank", &ArenaVO::top_rank)
        .var(u"challenge_reputation", &ArenaVO::challenge_reputation)
        .var(u"ranks", &ArenaVO::ranks)
        .var(u"self_logs", &ArenaVO::self_logs)
        .var(u"logs", &ArenaVO::logs)
        .hiddenVar(u"_arenaUpdate", &ArenaVO::_arenaUpdate)
        .constructible();
}

bool ArenaVO::announces(const rt::String& name) const { return name == u"arenaUpdate" || Data::announces(name); }

ArenaVO::ArenaVO() = default;

namespace {

// The list under key as a map of VO (null when the reply has no list there).
template <class VO>
rt::Ref<utils::HashMap> listOf(const rt::Ref<rt::DynObject>& o, const char16_t* key) {
    if (!o || !o->hasOwn(key)) return nullptr;
    const rt::Value list = o->get(key);
    // A key that holds no list is read as a missing one rather than failing the reply.
    if (!list.as<rt::Array>()) return nullptr;
    return utils::HashMap::getHashMapWithArray<VO>(list);
}

}  // namespace

rt::Ref<ArenaVO> ArenaVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<ArenaVO>(object);
    auto vo = rt::make<ArenaVO>();
    const auto o = object.as<rt::DynObject>();
    if (!o) return vo;
    vo->total = rt::toUint32(o->get(u"total"));
    vo->rank = rt::toUint32(o->get(u"rank"));
    vo->top_rank = rt::toUint32(o->get(u"top_rank"));
    vo->challenge_reputation = rt::toUint32(o->get(u"challenge_reputation"));
    vo->ranks = listOf<ArenaRankVO>(o, u"ranks");
    vo->self_logs = listOf<ArenaLogoVO>(o, u"self_logs");
    vo->logs = listOf<ArenaLogoVO>(o, u"logs");
    return vo;
}

void ArenaVO::updataByInstance(const rt::Ref<ArenaVO>& instance, const rt::Value& object) {
    if (!instance) return;
    const auto n = getInstanceByObject(object);
    instance->logs = n->logs;
    instance->ranks = n->ranks;
    instance->self_logs = n->self_logs;
    instance->rank = n->rank;
    instance->top_rank = n->top_rank;
    instance->total = n->total;
    instance->challenge_reputation = n->challenge_reputation;
    // The stamp only ever holds values of nextStamp (or NaN before the first update).
    const double held = instance->_arenaUpdate;
    const std::uint32_t last = std::isnan(held) ? 0 : static_cast<std::uint32_t>(held);
    instance->valueChanged(u"arenaUpdate", u"_arenaUpdate", rt::Value(double(utils::bind::nextStamp(last))));
}

}  // namespace game::vo::arena
