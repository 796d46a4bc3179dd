/*
 * Builds the bar girl's state from a reply, field by field, and turns the nested ranking list into
 * a map of BargirlFavorVO rows. Each row is checked for its role object first, because
 * BargirlFavorVO takes the player's data from there. The target is kept as the reply gave it, with
 * its harbour id also read out into a field.
 */
#include "game/vo/inn/BargirlVO.h"

#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/VOUtil.h"
#include "game/vo/inn/BargirlFavorVO.h"
#include "rt/DynObject.h"

namespace game::vo::inn {

RT_DEFINE_CLASS(BargirlVO, "game.vo.inn.BargirlVO") {
    c.var(u"name", &BargirlVO::name)
        .var(u"favor", &BargirlVO::favor)
        .var(u"favor_level", &BargirlVO::favor_level)
        .var(u"is_closest", &BargirlVO::is_closest)
        .var(u"talk", &BargirlVO::talk)
        .var(u"drink_coins", &BargirlVO::drink_coins)
        .var(u"gift_golds", &BargirlVO::gift_golds)
        .var(u"target", &BargirlVO::target)
        .var(u"_targetHarbor", &BargirlVO::_targetHarbor)
        .var(u"ranks", &BargirlVO::ranks)
        .constructible();
}

BargirlVO::BargirlVO() = default;

rt::Ref<BargirlVO> BargirlVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<BargirlVO>(object);
    auto vo = rt::make<BargirlVO>();
    vo->name = rt::toStringOrNull(VOUtil::member(object, u"name"));
    vo->favor = rt::toUint32(VOUtil::member(object, u"favor"));
    vo->favor_level = rt::toUint32(VOUtil::member(object, u"favor_level"));
    vo->is_closest = rt::toBoolean(VOUtil::member(object, u"is_closest"));
    vo->talk = rt::toStringOrNull(VOUtil::member(object, u"talk"));
    vo->drink_coins = rt::toUint32(VOUtil::member(object, u"drink_coins"));
    vo->gift_golds = rt::toUint32(VOUtil::member(object, u"gift_golds"));
    const rt::Value target = VOUtil::member(object, u"target");
    // Without a target both fields keep their defaults, null and 0, so a harbour of 0 can also
    // mean that there is no target.
    if (!target.isNullish()) {
        vo->target = target;
        vo->_targetHarbor = rt::toUint32(VOUtil::member(target, u"harbor_id"));
    }
    // Made before the list is looked at, so a reply without ranks still yields an empty map and
    // not null.
    vo->ranks = rt::make<utils::HashMap>();
    if (auto list = VOUtil::listAsWritten(VOUtil::member(object, u"ranks"))) {
        for (const rt::Value& row : list->items()) {
            // One unusable row is logged and skipped; the rows after it are still read.
            if (!VOUtil::member(row, u"role").as<rt::DynObject>()) {
                utils::Log::print(u"BargirlVO", u"ranking row without its role left out");
                continue;
            }
            vo->ranks->add(rt::Value(BargirlFavorVO::getInstanceByObject(row)));
        }
    }
    return vo;
}

}  // namespace game::vo::inn
