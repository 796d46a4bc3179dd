/*
 * Copies one slump record by name and builds a joint map key from its harbour and category.
 */
#include "game/vo/exchange/SlumpsItemVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::exchange {

RT_DEFINE_CLASS(SlumpsItemVO, "game.vo.exchange.SlumpsItemVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"harbor_id", &SlumpsItemVO::harbor_id)
        .var(u"category_id", &SlumpsItemVO::category_id)
        .var(u"demands", &SlumpsItemVO::demands)
        .getter(u"hashMapKey", &SlumpsItemVO::hashMapKey)
        .constructible();
}

// Neither id is enough alone, as one category can slump at several harbours. Harbour 3 with
// category 12 gives "3_12"; the underscore keeps 1 and 23 ("1_23") apart from 12 and 3 ("12_3").
rt::Value SlumpsItemVO::hashMapKey() const {
    return rt::Value(rt::toString(rt::Value(harbor_id)) + u"_" + rt::toString(rt::Value(category_id)));
}

rt::Ref<SlumpsItemVO> SlumpsItemVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<SlumpsItemVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::exchange
