/*
 * Fills a map with one entry per element of the reply's "harbors", handing the same profit bonus
 * down to each harbour's builder, which puts it on the cargo lines.
 */
#include "game/vo/exchange/ExchangeInformationVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/exchange/ExchangeInformationSimpleVO.h"
#include "rt/Array.h"

namespace game::vo::exchange {

// No members are registered, as the entries live in the inherited map and this class adds no
// fields.
RT_DEFINE_CLASS(ExchangeInformationVO, "game.vo.exchange.ExchangeInformationVO") {
    c.constructible();
}

rt::Ref<ExchangeInformationVO> ExchangeInformationVO::getInstanceByObject(const rt::Value& object,
                                                                         std::uint32_t profit_multiply) {
    VOUtil::readByHand<ExchangeInformationVO>(object);
    auto vo = rt::make<ExchangeInformationVO>();
    if (auto list = VOUtil::listMember(object, u"harbors", u"ExchangeInformationVO")) {
        for (const rt::Value& e : list->items())
            vo->add(rt::Value(ExchangeInformationSimpleVO::getInstanceByObject(e, profit_multiply)));
    }
    return vo;
}

}  // namespace game::vo::exchange
