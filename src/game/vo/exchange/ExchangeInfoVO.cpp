/*
 * Parses one exchange reply into plain counters, two arrays and a map of cargo lines, each list
 * element going through the builder of its own class. The reply itself is kept in the result, and
 * clone() relies on it to parse an independent copy.
 */
#include "game/vo/exchange/ExchangeInfoVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/exchange/CargolItemVO.h"
#include "game/vo/exchange/HotsItemVO.h"
#include "game/vo/exchange/SpecialItemVO.h"
#include "rt/Array.h"

namespace game::vo::exchange {

RT_DEFINE_CLASS(ExchangeInfoVO, "game.vo.exchange.ExchangeInfoVO") {
    c.var(u"hots", &ExchangeInfoVO::hots)
        .var(u"specialties", &ExchangeInfoVO::specialties)
        .var(u"cargoesHashMap", &ExchangeInfoVO::cargoesHashMap)
        .var(u"cargo_spaces", &ExchangeInfoVO::cargo_spaces)
        .var(u"profit_multiply", &ExchangeInfoVO::profit_multiply)
        .var(u"jsonData", &ExchangeInfoVO::jsonData)
        .getter(u"cargoes", &ExchangeInfoVO::cargoes)
        .constructible();
}

ExchangeInfoVO::ExchangeInfoVO() : hots(rt::make<rt::Array>()), specialties(rt::make<rt::Array>()) {}

// With a map, the caller gets its live array, so changes to that array reach this state. Without
// one, each call makes a fresh array, and whatever is pushed into it is lost to this object.
rt::Ref<rt::Array> ExchangeInfoVO::cargoes() const {
    if (cargoesHashMap && cargoesHashMap->arr()) return cargoesHashMap->arr();
    return rt::make<rt::Array>();
}

// Parses the reply again instead of copying fields, so changes made to this object's lists or
// counters since it was built do not appear in the clone.
rt::Ref<ExchangeInfoVO> ExchangeInfoVO::clone() const {
    return getInstanceByObject(jsonData);
}

rt::Ref<ExchangeInfoVO> ExchangeInfoVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ExchangeInfoVO>();
    // The named members are kept out of the copy because they are filled by hand: the lists need
    // typed elements in place of raw ones, and jsonData has to hold the whole reply.
    VOUtil::copyRow(*vo, object, {u"hots", u"specialties", u"cargoesHashMap", u"jsonData"});
    vo->jsonData = object;
    if (auto list = VOUtil::listMember(object, u"specialties", u"ExchangeInfoVO")) {
        for (const rt::Value& e : list->items()) vo->specialties->push(rt::Value(SpecialItemVO::getInstanceByObject(e)));
    }
    if (auto list = VOUtil::listMember(object, u"cargoes", u"ExchangeInfoVO")) {
        // The map is made only when a list was found, so null keeps "no cargo list" apart from a
        // list without entries; cargoes() gives an empty array for both.
        vo->cargoesHashMap = rt::make<utils::HashMap>();
        for (const rt::Value& e : list->items()) vo->cargoesHashMap->add(rt::Value(CargolItemVO::getInstanceByObject(e)));
    }
    if (auto list = VOUtil::listMember(object, u"hots", u"ExchangeInfoVO")) {
        for (const rt::Value& e : list->items()) vo->hots->push(rt::Value(HotsItemVO::getInstanceByObject(e)));
    }
    return vo;
}

}  // namespace game::vo::exchange
