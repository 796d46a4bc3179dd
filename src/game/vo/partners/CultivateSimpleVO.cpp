/*
 * Registers the record's five fields and its computed hashMapKey with the runtime's reflection,
 * and builds a record from a loosely typed source row.
 */
#include "game/vo/partners/CultivateSimpleVO.h"

#include "game/vo/VOUtil.h"
#include "rt/DynObject.h"

namespace game::vo::partners {

RT_DEFINE_CLASS(CultivateSimpleVO, "game.vo.partners.CultivateSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"name", &CultivateSimpleVO::name)
        .var(u"title", &CultivateSimpleVO::title)
        .var(u"coins", &CultivateSimpleVO::coins)
        .var(u"military", &CultivateSimpleVO::military)
        .var(u"golds", &CultivateSimpleVO::golds)
        .getter(u"hashMapKey", &CultivateSimpleVO::hashMapKey)
        .constructible();
}

rt::Ref<CultivateSimpleVO> CultivateSimpleVO::getInstanceByObject(const rt::Value& object) {
    // The type test comes before the allocation, so null, a number or a text gives a null
    // reference and not a record of defaults; a caller has to test the result.
    if (!object.is<rt::DynObject>()) return nullptr;
    auto vo = rt::make<CultivateSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::partners
