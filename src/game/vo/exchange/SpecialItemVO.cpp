/*
 * Builds a goods item from a reply object and completes it from the static commodity table, whose
 * rows are of this same class. The lookup is also used by CargolItemVO, so both kinds of line show
 * the same texts for an id. A failed lookup is no error: the item then keeps what the reply gave.
 */
#include "game/vo/exchange/SpecialItemVO.h"

#include <exception>

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::exchange {

RT_DEFINE_CLASS(SpecialItemVO, "game.vo.exchange.SpecialItemVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &SpecialItemVO::id)
        .var(u"title", &SpecialItemVO::title)
        .var(u"name", &SpecialItemVO::name)
        .var(u"category_id", &SpecialItemVO::category_id)
        .var(u"category", &SpecialItemVO::category)
        .var(u"price", &SpecialItemVO::price)
        .var(u"quantity", &SpecialItemVO::quantity)
        .var(u"max_quantity", &SpecialItemVO::max_quantity)
        .var(u"introduction", &SpecialItemVO::introduction)
        .var(u"limit", &SpecialItemVO::limit)
        .var(u"scale", &SpecialItemVO::scale)
        .var(u"tax", &SpecialItemVO::tax)
        .var(u"tax_rate", &SpecialItemVO::tax_rate)
        .var(u"demands", &SpecialItemVO::demands)
        .getter(u"hashMapKey", &SpecialItemVO::hashMapKey)
        .constructible();
}

rt::Value SpecialItemVO::hashMapKey() const {
    return rt::Value(id);
}

rt::Ref<SpecialItemVO> SpecialItemVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<SpecialItemVO>();
    // Fills the id, which the lookup on the next line needs.
    VOUtil::copyRow(*vo, object);
    if (auto row = staticCommodity(vo->hashMapKey())) {
        vo->category = row->category;
        vo->title = row->title;
        vo->name = row->name;
        vo->introduction = row->introduction;
        // The category id is taken along with the category text so that the two stay in step; a
        // cargo line has no such field. Price, quantities, tax and demands remain the reply's.
        vo->category_id = row->category_id;
    }
    return vo;
}

// Finds the row by id in the commodity table and casts it to this class; a value that is no
// SpecialItemVO gives null.
rt::Ref<SpecialItemVO> SpecialItemVO::staticCommodity(const rt::Value& id) {
    try {
        const auto& statics = game::common::StaticData::getInstance();
        return statics->entryOf(statics->commoditiesStaticData(), id).as<SpecialItemVO>();
    } catch (const std::exception&) {
        // A standard exception from getting the table or the row ends here as null, so a reply can
        // still be parsed without static texts.
        return nullptr;
    }
}

}  // namespace game::vo::exchange
