/*
 * Builds one cargo line in two passes: the reply object's members are copied by name, then the
 * texts of the static commodity with the same id are laid over them. The id ties the passes
 * together, being both the key of the line in a map and the key of the lookup in SpecialItemVO's
 * table.
 */
#include "game/vo/exchange/CargolItemVO.h"

#include "game/vo/exchange/SpecialItemVO.h"
#include "game/vo/VOUtil.h"

namespace game::vo::exchange {

// The staged mark is not registered here: it is set by local code and is no member of a reply.
RT_DEFINE_CLASS(CargolItemVO, "game.vo.exchange.CargolItemVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &CargolItemVO::id)
        .var(u"title", &CargolItemVO::title)
        .var(u"price", &CargolItemVO::price)
        .var(u"cost", &CargolItemVO::cost)
        .var(u"amount", &CargolItemVO::amount)
        .var(u"introduction", &CargolItemVO::introduction)
        .var(u"demands", &CargolItemVO::demands)
        .var(u"demands_add", &CargolItemVO::demands_add)
        .var(u"category", &CargolItemVO::category)
        .var(u"trend", &CargolItemVO::trend)
        .var(u"name", &CargolItemVO::name)
        .var(u"available", &CargolItemVO::available)
        .var(u"tax", &CargolItemVO::tax)
        .var(u"tax_rate", &CargolItemVO::tax_rate)
        .var(u"profit_multiply", &CargolItemVO::profit_multiply)
        .getter(u"hashMapKey", &CargolItemVO::hashMapKey)
        .constructible();
}

rt::Value CargolItemVO::hashMapKey() const {
    return rt::Value(id);
}

rt::Ref<CargolItemVO> CargolItemVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<CargolItemVO>();
    // The copy has to come first, because the lookup below goes by the id it fills in; before it
    // the id is still 0.
    VOUtil::copyRow(*vo, object);
    // The static commodity's texts replace the reply's.
    if (auto row = SpecialItemVO::staticCommodity(vo->hashMapKey())) {
        // Just these four texts are replaced. Numbers such as price, amount and tax stay as the
        // reply gave them, and without a static row the reply's own texts stay too.
        vo->category = row->category;
        vo->title = row->title;
        vo->name = row->name;
        vo->introduction = row->introduction;
    }
    return vo;
}

}  // namespace game::vo::exchange
