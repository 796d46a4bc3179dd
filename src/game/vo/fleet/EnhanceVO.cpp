/*
 * Builds a ship's enhancement state from a reply. The plain numbers are copied by name first, then
 * the rapid offer and the two option maps are built from their own keys, each nested record by its
 * own factory. The getters turn the stored integers into display values.
 */
#include "game/vo/fleet/EnhanceVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/fleet/EnhanceRapidVO.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::fleet {

RT_DEFINE_CLASS(EnhanceVO, "game.vo.fleet.EnhanceVO") {
    c.var(u"time_left", &EnhanceVO::time_left)
        .var(u"efficiency", &EnhanceVO::efficiency)
        .var(u"exp_pre_second", &EnhanceVO::exp_pre_second)
        .var(u"rapid", &EnhanceVO::rapid)
        .var(u"enhances", &EnhanceVO::enhances)
        .var(u"advances", &EnhanceVO::advances)
        .getter(u"expPreSecond", &EnhanceVO::expPreSecond)
        .getter(u"efficiencyString", &EnhanceVO::efficiencyString)
        .constructible();
}

EnhanceVO::EnhanceVO() : enhances(rt::make<utils::HashMap>()), advances(rt::make<utils::HashMap>()) {}

// Dividing by a double keeps the fraction: 25000 gives 2.5.
double EnhanceVO::expPreSecond() const { return exp_pre_second / 10000.0; }

rt::String EnhanceVO::efficiencyString() const { return rt::numberToString(efficiency) + u"%"; }

rt::Ref<EnhanceVO> EnhanceVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<EnhanceVO>();
    // The three nested members are left out of the copy because they need typed records, which are
    // built below.
    VOUtil::copyRow(*vo, object, {u"rapid", u"enhances", u"advances"});
    auto row = object.as<rt::DynObject>();
    if (!row) return vo;
    if (row->hasOwn(u"rapid") && row->get(u"rapid").is<rt::DynObject>()) vo->rapid = EnhanceRapidVO::getInstanceByObject(row->get(u"rapid"));
    // Each pair holds a reference to the vo's own map, so adding through it fills the vo.
    for (auto [key, map] : {std::pair{u"enhances", vo->enhances}, std::pair{u"advances", vo->advances}}) {
        if (!row->hasOwn(key)) continue;
        if (auto list = row->get(key).as<rt::Array>())
            for (const rt::Value& entry : list->items()) map->add(rt::Value(EnhanceSimpleVO::getInstanceByObject(entry)));
    }
    return vo;
}

}  // namespace game::vo::fleet
