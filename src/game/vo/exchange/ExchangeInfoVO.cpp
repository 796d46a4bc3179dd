#include "game/vo/exchange/ExchangeInfoVO.h"

#include "game/vo/VOUtil.h"
#include "rt/Array.h"

namespace game::vo::exchange {

RT_DEFINE_CLASS(ExchangeInfoVO, "game.vo.exchange.ExchangeInfoVO") {
    c.var(u"specialties", &ExchangeInfoVO::specialties)
        .var(u"cargoes", &ExchangeInfoVO::cargoes)
        .var(u"hots", &ExchangeInfoVO::hots)
        .constructible();
}

rt::Ref<ExchangeInfoVO> ExchangeInfoVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ExchangeInfoVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::exchange
