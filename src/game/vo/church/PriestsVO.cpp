/*
 * Fills a priest from a reply row and then lays the static table's texts over it. The prices and
 * the accepted currencies stay as the reply gave them. If the table has no entry, or cannot be
 * built, the texts from the reply remain too, so a priest is still usable without static data.
 */
#include "game/vo/church/PriestsVO.h"

#include <exception>

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::church {

RT_DEFINE_CLASS(PriestsVO, "game.vo.church.PriestsVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &PriestsVO::id)
        .var(u"require_coins", &PriestsVO::require_coins)
        .var(u"require_golds", &PriestsVO::require_golds)
        .var(u"is_allow_coins", &PriestsVO::is_allow_coins)
        .var(u"is_allow_golds", &PriestsVO::is_allow_golds)
        .var(u"name", &PriestsVO::name)
        .var(u"title", &PriestsVO::title)
        .var(u"introduction", &PriestsVO::introduction)
        .getter(u"hashMapKey", &PriestsVO::hashMapKey)
        .constructible();
}

rt::Value PriestsVO::hashMapKey() const { return rt::Value(rt::String(u"id") + rt::numberToString(id)); }

rt::Ref<PriestsVO> PriestsVO::upDataInstanceByObject(const rt::Value& object, const rt::Ref<PriestsVO>& instance) {
    if (!instance) return instance;
    // Has to come before the lookup: hashMapKey is made from id, which this copy sets.
    VOUtil::copyRow(*instance, object);
    // While the static table itself is made a row finds no entry (never an earlier row).
    rt::Ref<PriestsVO> entry;
    try {
        const auto& statics = common::StaticData::getInstance();
        entry = statics->entryOf(statics->priestStaticData(), instance->hashMapKey()).as<PriestsVO>();
    } catch (const std::exception&) {
        // A static table that cannot be built (logged by StaticData) leaves the reply's texts.
    }
    // When the table's entry is the very object being filled, there is nothing to copy over.
    if (entry && entry != instance) {
        instance->name = entry->name;
        instance->title = entry->title;
        instance->introduction = entry->introduction;
    }
    return instance;
}

// Cannot return null, because the instance passed on is always a new one.
rt::Ref<PriestsVO> PriestsVO::getInstanceByObject(const rt::Value& object) {
    return upDataInstanceByObject(object, rt::make<PriestsVO>());
}

}  // namespace game::vo::church
