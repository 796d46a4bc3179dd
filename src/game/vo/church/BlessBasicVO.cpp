/*
 * Builds a blessing kind from a source row, with its effects turned into typed objects.
 */
#include "game/vo/church/BlessBasicVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/church/BlessEffectVO.h"
#include "rt/Array.h"

namespace game::vo::church {

RT_DEFINE_CLASS(BlessBasicVO, "game.vo.church.BlessBasicVO") {
    c.var(u"type", &BlessBasicVO::type)
        .var(u"sell_price", &BlessBasicVO::sell_price)
        .var(u"max_level", &BlessBasicVO::max_level)
        .var(u"base_experience", &BlessBasicVO::base_experience)
        .var(u"fragments", &BlessBasicVO::fragments)
        .var(u"effects", &BlessBasicVO::effects)
        .constructible();
}

rt::Ref<BlessBasicVO> BlessBasicVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<BlessBasicVO>();
    // Effects is kept out of the copy because the row holds raw objects, while users of the member
    // expect BlessEffectVO entries; the next step converts them.
    VOUtil::copyRow(*vo, object, {u"effects"});
    vo->effects = VOUtil::listOf<BlessEffectVO>(rt::Value(VOUtil::listMember(object, u"effects", u"BlessBasicVO")));
    return vo;
}

}  // namespace game::vo::church
