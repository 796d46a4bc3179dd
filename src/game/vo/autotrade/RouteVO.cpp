/*
 * Copies a trade route from a reply object by name and composes the text the route selector shows
 * for it. The label is built anew on each call from the harbour table and the language texts, so
 * it follows changes to the route's fields.
 */
#include "game/vo/autotrade/RouteVO.h"

#include <exception>

#include "game/common/Lang.h"
#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/harbor/HarborSimpleVO.h"

namespace game::vo::autotrade {

RT_DEFINE_CLASS(RouteVO, "game.vo.autotrade.RouteVO") {
    c.implements<components::velmarComponents::abstract::IHashData>()
        .var(u"id", &RouteVO::id)
        .var(u"role_ship_id", &RouteVO::role_ship_id)
        .var(u"profit", &RouteVO::profit)
        .var(u"icon", &RouteVO::icon)
        .var(u"runtime", &RouteVO::runtime)
        .var(u"harbor_start_id", &RouteVO::harbor_start_id)
        .var(u"harbor_target_id", &RouteVO::harbor_target_id)
        .var(u"role_partner_id", &RouteVO::role_partner_id)
        .var(u"discount", &RouteVO::discount)
        .var(u"is_gold_route", &RouteVO::is_gold_route)
        .var(u"profit_multiply", &RouteVO::profit_multiply)
        .var(u"is_allow_take", &RouteVO::is_allow_take)
        .var(u"text", &RouteVO::text)
        .var(u"total_profit", &RouteVO::total_profit)
        .getter(u"hashMapKey", &RouteVO::hashMapKey)
        .getter(u"label", &RouteVO::label)
        .getter(u"data", &RouteVO::data)
        .constructible();
}

namespace {

// An exception derived from std::exception while the table is fetched or searched is swallowed and
// ends like a missing table or row: the id is returned as text. A label can thus be made even when
// the harbour data cannot be read.
rt::String harborTitle(std::uint32_t id) {
    rt::Ref<harbor::HarborSimpleVO> harbor;
    try {
        if (const auto table = common::StaticData::getInstance()->harborsStaticData())
            harbor = table->getValueByKey(rt::Value(id)).as<harbor::HarborSimpleVO>();
    } catch (const std::exception&) {
    }
    return harbor ? harbor->title : rt::toString(rt::Value(id));
}

}  // namespace

// The placeholder returns before any harbour is looked up. Otherwise, if harbour 3 has a title and
// harbour 12 is not in the table, the text is that title followed by " <-> 12".
rt::String RouteVO::label() const {
    if (id == 0) return common::lang(u"200522");
    rt::String text = harborTitle(harbor_start_id) + u" <-> " + harborTitle(harbor_target_id);
    if (is_gold_route) text = text + common::lang(u"200528");
    return text;
}

rt::Ref<RouteVO> RouteVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<RouteVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::autotrade
