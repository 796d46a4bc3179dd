/*
 * Reads eight harbour facility levels from a source object into a fresh value object. One local
 * reader does both the lookup and the number conversion, so all the fields follow the same rule
 * for missing input.
 */
#include "game/vo/VOUtil.h"
#include "game/vo/harbor/HarborFacilitiesVO.h"

#include "rt/DynObject.h"

namespace game::vo::harbor {

RT_DEFINE_CLASS(HarborFacilitiesVO, "game.vo.harbor.HarborFacilitiesVO") {
    c.var(u"terminalLevel", &HarborFacilitiesVO::terminalLevel)
        .var(u"exchangeLevel", &HarborFacilitiesVO::exchangeLevel)
        .var(u"tavernLevel", &HarborFacilitiesVO::tavernLevel)
        .var(u"shopLevel", &HarborFacilitiesVO::shopLevel)
        .var(u"shipyardLevel", &HarborFacilitiesVO::shipyardLevel)
        .var(u"squareLevel", &HarborFacilitiesVO::squareLevel)
        .var(u"churchLevel", &HarborFacilitiesVO::churchLevel)
        .var(u"palaceLevel", &HarborFacilitiesVO::palaceLevel)
        .constructible();
}

rt::Ref<HarborFacilitiesVO> HarborFacilitiesVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<HarborFacilitiesVO>(object);
    auto vo = rt::make<HarborFacilitiesVO>();
    const auto row = object.as<rt::DynObject>();
    // The row test sits inside the reader, so a source that is no object still yields a complete
    // HarborFacilitiesVO and not null. With terminalLevel 3 as the only key, terminalLevel becomes
    // 3 and the other seven levels become 0.
    const auto level = [&](const char16_t* key) { return row ? rt::toUint32(row->get(key)) : 0u; };
    vo->terminalLevel = level(u"terminalLevel");
    vo->exchangeLevel = level(u"exchangeLevel");
    vo->tavernLevel = level(u"tavernLevel");
    vo->shopLevel = level(u"shopLevel");
    vo->shipyardLevel = level(u"shipyardLevel");
    vo->squareLevel = level(u"squareLevel");
    vo->churchLevel = level(u"churchLevel");
    vo->palaceLevel = level(u"palaceLevel");
    return vo;
}

}  // namespace game::vo::harbor
