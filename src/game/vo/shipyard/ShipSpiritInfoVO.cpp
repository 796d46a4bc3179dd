/*
 * Turns a reply's spirit record into a typed object: the counters are converted one by one, then
 * the raw effects list becomes a map of ShipSpiritEffectVO. A value that is not an object gives
 * the defaults, with no effects map.
 */
#include "game/vo/shipyard/ShipSpiritInfoVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/shipyard/ShipSpiritEffectVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::shipyard {

RT_DEFINE_CLASS(ShipSpiritInfoVO, "game.vo.shipyard.ShipSpiritInfoVO") {
    c.var(u"spirit", &ShipSpiritInfoVO::spirit)
        .var(u"spirit_level", &ShipSpiritInfoVO::spirit_level)
        .var(u"upgrade_spirit", &ShipSpiritInfoVO::upgrade_spirit)
        .var(u"max_spirit_level", &ShipSpiritInfoVO::max_spirit_level)
        .var(u"effects", &ShipSpiritInfoVO::effects)
        .var(u"refresh_effect_coins", &ShipSpiritInfoVO::refresh_effect_coins)
        .var(u"refresh_effect_spirit", &ShipSpiritInfoVO::refresh_effect_spirit)
        .constructible();
}

ShipSpiritInfoVO::ShipSpiritInfoVO() = default;

rt::Ref<ShipSpiritInfoVO> ShipSpiritInfoVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<ShipSpiritInfoVO>(object);
    auto vo = rt::make<ShipSpiritInfoVO>();
    auto o = object.as<rt::DynObject>();
    if (!o) return vo;
    vo->spirit = rt::toUint32(o->get(u"spirit"));
    vo->spirit_level = rt::toUint32(o->get(u"spirit_level"));
    vo->upgrade_spirit = rt::toUint32(o->get(u"upgrade_spirit"));
    vo->max_spirit_level = rt::toUint32(o->get(u"max_spirit_level"));
    vo->refresh_effect_coins = rt::toUint32(o->get(u"refresh_effect_coins"));
    vo->refresh_effect_spirit = rt::toUint32(o->get(u"refresh_effect_spirit"));
    if (o->hasOwn(u"effects"))
        if (auto list = o->get(u"effects").as<rt::Array>(); list && list->length() > 0) {
            // The map is made only once the list is known to have entries, so a reader must test
            // effects for null before using it.
            vo->effects = rt::make<utils::HashMap>();
            vo->effects->reserve(list->length());
            // Each element is converted without a check of its own: a null in the list still
            // becomes an effect with default fields and is added, not skipped.
            for (const rt::Value& e : list->items()) vo->effects->add(rt::Value(ShipSpiritEffectVO::getInstanceByObject(e)));
        }
    return vo;
}

}  // namespace game::vo::shipyard
