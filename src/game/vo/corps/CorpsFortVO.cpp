#include "game/vo/corps/CorpsFortVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(CorpsFortVO, "game.vo.corps.CorpsFortVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"fort_id", &CorpsFortVO::fort_id)
        .getter(u"hashMapKey", &CorpsFortVO::hashMapKey)
        .constructible();
}

rt::Value CorpsFortVO::hashMapKey() const {
    return rt::Value(fort_id);
}

rt::Ref<CorpsFortVO> CorpsFortVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CorpsFortVO>();
    VOUtil::copyRow(*vo, object);
    VOUtil::completeFrom(*vo, game::common::StaticData::getInstance()->corpsStaticData()->getValueByKey(vo->hashMapKey()), object);
    return vo;
}

}  // namespace game::vo::corps
