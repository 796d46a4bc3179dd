#include "game/vo/corps/CorpsFortVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/corps/CorpsBossInfoVO.h"
#include "rt/DynObject.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(CorpsFortVO, "game.vo.corps.CorpsFortVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"fort_id", &CorpsFortVO::fort_id)
        .var(u"category", &CorpsFortVO::category)
        .var(u"title", &CorpsFortVO::title)
        .var(u"is_allow_enter", &CorpsFortVO::is_allow_enter)
        .var(u"boss", &CorpsFortVO::boss)
        .getter(u"hashMapKey", &CorpsFortVO::hashMapKey)
        .constructible();
}

rt::Value CorpsFortVO::hashMapKey() const {
    return rt::Value(fort_id);
}

rt::Ref<CorpsFortVO> CorpsFortVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CorpsFortVO>();
    VOUtil::copyRow(*vo, object, {u"boss"});
    rt::Value boss = VOUtil::member(object, u"boss");
    if (boss.is<rt::DynObject>()) vo->boss = CorpsBossInfoVO::getInstanceByObject(boss);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->corpsStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::corps
