/*
 * Builds the cargo view of one harbour: the harbour id is read by hand, then each element of
 * "cargoes" becomes a CargolItemVO in a map. The caller passes the profit bonus in, and it is
 * stamped on each line as the line is built.
 */
#include "game/vo/exchange/ExchangeInformationSimpleVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "rt/Array.h"

namespace game::vo::exchange {

RT_DEFINE_CLASS(ExchangeInformationSimpleVO, "game.vo.exchange.ExchangeInformationSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"harbor_id", &ExchangeInformationSimpleVO::harbor_id)
        .var(u"cargolItemHashMap", &ExchangeInformationSimpleVO::cargolItemHashMap)
        .getter(u"hashMapKey", &ExchangeInformationSimpleVO::hashMapKey)
        .constructible();
}

// The harbour id is the key, so a map of these objects is looked up by harbour, while the inner
// map is looked up by commodity.
rt::Value ExchangeInformationSimpleVO::hashMapKey() const {
    return rt::Value(harbor_id);
}

rt::Ref<ExchangeInformationSimpleVO> ExchangeInformationSimpleVO::getInstanceByObject(const rt::Value& object,
                                                                                     std::uint32_t profit_multiply) {
    VOUtil::readByHand<ExchangeInformationSimpleVO>(object);
    auto vo = rt::make<ExchangeInformationSimpleVO>();
    vo->harbor_id = rt::toUint32(VOUtil::member(object, u"harbor_id"));
    // Made before the list is looked for, so a harbour without cargoes has an empty map after
    // parsing, where ExchangeInfoVO would leave null.
    vo->cargolItemHashMap = rt::make<utils::HashMap>();
    if (auto list = VOUtil::listMember(object, u"cargoes", u"ExchangeInformationSimpleVO")) {
        for (const rt::Value& e : list->items()) {
            auto line = CargolItemVO::getInstanceByObject(e);
            // Set after the line is built, so it replaces a profit_multiply copied from the
            // element: with 500 passed in, a line that came with 200 ends with 500.
            line->profit_multiply = profit_multiply;
            vo->cargolItemHashMap->add(rt::Value(line));
        }
    }
    return vo;
}

}  // namespace game::vo::exchange
