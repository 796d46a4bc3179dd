/*
 * Builds the gamble state from a reply, handing the nested parts to InnGambleRewardVO,
 * InnGambleTargetVO and logsFrom. Keys the reply lacks leave the defaults in place, so a null
 * stages or logs map means the key was absent, while an empty one means it held nothing usable.
 * max_quantity later reads the end of the ladder from the stages map.
 */
#include "game/vo/inn/InnGambleVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/inn/InnGambleLogVO.h"
#include "game/vo/inn/InnGambleRewardVO.h"
#include "game/vo/inn/InnGambleTargetVO.h"
#include "rt/DynObject.h"

namespace game::vo::inn {

RT_DEFINE_CLASS(InnGambleVO, "game.vo.inn.InnGambleVO") {
    c.var(u"quantity", &InnGambleVO::quantity)
        .var(u"is_allow_change", &InnGambleVO::is_allow_change)
        .var(u"change_require_gold", &InnGambleVO::change_require_gold)
        .var(u"change_free_times", &InnGambleVO::change_free_times)
        .var(u"stages", &InnGambleVO::stages)
        .var(u"talk", &InnGambleVO::talk)
        .var(u"target", &InnGambleVO::target)
        .var(u"logs", &InnGambleVO::logs)
        .getter(u"max_quantity", &InnGambleVO::max_quantity)
        .constructible();
}

InnGambleVO::InnGambleVO() = default;

// Relies on the reply's order: stages of 3, 5 and 10 give 10, but 10 followed by 5 gives 5. The
// empty check comes first because length() - 1 has no valid index in an empty map.
std::uint32_t InnGambleVO::max_quantity() const {
    if (!stages || stages->length() == 0) return 0;
    auto last = stages->getValueByIndex(stages->length() - 1).as<InnGambleRewardVO>();
    return last ? last->quantity : 0;
}

rt::Ref<utils::HashMap> InnGambleVO::logsFrom(const rt::Value& value) {
    auto map = rt::make<utils::HashMap>();
    if (auto list = value.as<rt::Array>()) {
        for (const rt::Value& line : list->items()) {
            auto log = rt::make<InnGambleLogVO>();
            // A non-text element still takes its place with a null line, so later lines keep their
            // positions.
            log->log = line.isString() ? rt::toString(line) : rt::String();
            map->add(rt::Value(log));
        }
    }
    return map;
}

rt::Ref<InnGambleVO> InnGambleVO::getInstance(const rt::Value& object) {
    auto vo = rt::make<InnGambleVO>();
    auto obj = object.as<rt::DynObject>();
    // A reply that is not an object gives a gamble with defaults only, never null.
    if (!obj) return vo;
    if (obj->hasOwn(u"quantity")) vo->quantity = rt::toUint32(obj->get(u"quantity"));
    if (obj->hasOwn(u"is_allow_change")) vo->is_allow_change = rt::toBoolean(obj->get(u"is_allow_change"));
    // An element that is not an object is still added, as a stage of quantity 0; as the last stage
    // it would make max_quantity 0.
    if (obj->hasOwn(u"stages")) {
        vo->stages = rt::make<utils::HashMap>();
        if (auto list = obj->get(u"stages").as<rt::Array>())
            for (const rt::Value& stage : list->items())
                vo->stages->add(rt::Value(InnGambleRewardVO::getInstance(stage)));
    }
    if (obj->hasOwn(u"talk")) vo->talk = rt::toString(obj->get(u"talk"));
    if (obj->hasOwn(u"target")) vo->target = InnGambleTargetVO::getInstance(obj->get(u"target"));
    if (obj->hasOwn(u"change_require_gold")) vo->change_require_gold = rt::toInt32(obj->get(u"change_require_gold"));
    if (obj->hasOwn(u"change_free_times")) vo->change_free_times = rt::toInt32(obj->get(u"change_free_times"));
    if (obj->hasOwn(u"logs")) vo->logs = logsFrom(obj->get(u"logs"));
    return vo;
}

}  // namespace game::vo::inn
