/*
 * Converts a dynamic reply object into a typed buff record and registers the record's fields with
 * the runtime's reflection under their own names. The factory creates the record before it looks
 * at the value, so a value that is no object gives a record with the declared defaults, not null.
 */
#include "game/vo/VOUtil.h"
#include "game/vo/war/WarBuffVO.h"

#include "rt/DynObject.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarBuffVO, "game.vo.war.WarBuffVO") {
    c.var(u"effect", &WarBuffVO::effect)
        .var(u"effect_value", &WarBuffVO::effect_value)
        .var(u"next_value", &WarBuffVO::next_value)
        .var(u"level", &WarBuffVO::level)
        .var(u"max_level", &WarBuffVO::max_level)
        .var(u"need_gold", &WarBuffVO::need_gold)
        .var(u"effect_title", &WarBuffVO::effect_title)
        .constructible();
}

rt::Ref<WarBuffVO> WarBuffVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<WarBuffVO>(object);
    auto vo = rt::make<WarBuffVO>();
    if (const auto o = object.as<rt::DynObject>()) {
        vo->effect = o->getUint(u"effect");
        vo->effect_value = o->getUint(u"effect_value");
        vo->next_value = o->getUint(u"next_value");
        vo->level = o->getUint(u"level");
        vo->max_level = o->getUint(u"max_level");
        vo->need_gold = o->getUint(u"need_gold");
        vo->effect_title = o->getString(u"effect_title");
    }
    return vo;
}

}  // namespace game::vo::war
