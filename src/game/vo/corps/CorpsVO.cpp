#include "game/vo/corps/CorpsVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/corps/CorpsInfoVO.h"

namespace game::vo::corps {

using game::utils::HashMap;
using MapGet = const rt::Ref<HashMap>& (CorpsVO::*)() const;
using MapSet = void (CorpsVO::*)(const rt::Ref<HashMap>&);

RT_DEFINE_CLASS(CorpsVO, "game.vo.corps.CorpsVO") {
    c.var(u"battle_id", &CorpsVO::battle_id)
        .var(u"uid", &CorpsVO::uid)
        .var(u"responseTempData", &CorpsVO::responseTempData)
        .hiddenVar(u"_corpsInfoVO", &CorpsVO::_corpsInfoVO)
        .hiddenVar(u"_fortsHashMap", &CorpsVO::_fortsHashMap)
        .hiddenVar(u"_ranksHashMap", &CorpsVO::_ranksHashMap)
        .hiddenVar(u"_members", &CorpsVO::_members)
        .hiddenVar(u"_propsHashMap", &CorpsVO::_propsHashMap)
        .accessor(u"corpsInfoVO", static_cast<const rt::Ref<CorpsInfoVO>& (CorpsVO::*)() const>(&CorpsVO::corpsInfoVO),
                  static_cast<void (CorpsVO::*)(const rt::Ref<CorpsInfoVO>&)>(&CorpsVO::corpsInfoVO))
        .accessor(u"fortsHashMap", static_cast<MapGet>(&CorpsVO::fortsHashMap), static_cast<MapSet>(&CorpsVO::fortsHashMap))
        .accessor(u"ranksHashMap", static_cast<MapGet>(&CorpsVO::ranksHashMap), static_cast<MapSet>(&CorpsVO::ranksHashMap))
        .accessor(u"members", static_cast<MapGet>(&CorpsVO::members), static_cast<MapSet>(&CorpsVO::members))
        .accessor(u"propsHashMap", static_cast<MapGet>(&CorpsVO::propsHashMap), static_cast<MapSet>(&CorpsVO::propsHashMap))
        .constructible();
}

CorpsVO::CorpsVO() : _corpsInfoVO(rt::make<CorpsInfoVO>()) {}
CorpsVO::~CorpsVO() = default;

void CorpsVO::corpsInfoVO(const rt::Ref<CorpsInfoVO>& value) { valueChanged(u"corpsInfoVO", u"_corpsInfoVO", rt::Value(value)); }
void CorpsVO::fortsHashMap(const rt::Ref<HashMap>& value) { valueChanged(u"fortsHashMap", u"_fortsHashMap", rt::Value(value)); }
void CorpsVO::ranksHashMap(const rt::Ref<HashMap>& value) { valueChanged(u"ranksHashMap", u"_ranksHashMap", rt::Value(value)); }
void CorpsVO::members(const rt::Ref<HashMap>& value) { valueChanged(u"members", u"_members", rt::Value(value)); }
void CorpsVO::propsHashMap(const rt::Ref<HashMap>& value) { valueChanged(u"propsHashMap", u"_propsHashMap", rt::Value(value)); }

}  // namespace game::vo::corps
