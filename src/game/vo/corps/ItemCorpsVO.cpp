/*
 * Builds battle props from source rows in two layers: the row's own members are copied first, then
 * the descriptive fields are overwritten from the prop table. The copy has to come first, since it
 * supplies the item_id for the lookup and the values that stay when no entry is found.
 */
#include "game/vo/corps/ItemCorpsVO.h"

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/utils/Log.h"
#include "game/vo/VOUtil.h"
#include "game/vo/corps/ItemCorpsEffectVO.h"
#include "rt/Array.h"

namespace game::vo::corps {

RT_DEFINE_CLASS(ItemCorpsVO, "game.vo.corps.ItemCorpsVO") {
    c.var(u"level", &ItemCorpsVO::level)
        .var(u"effects", &ItemCorpsVO::effects)
        .var(u"direct_use", &ItemCorpsVO::direct_use)
        .var(u"effect_times", &ItemCorpsVO::effect_times)
        .var(u"max_level", &ItemCorpsVO::max_level)
        .constructible();
}

rt::Value ItemCorpsVO::hashMapKey() const {
    // A prop with role_item_id "81" and item_id 5 is keyed "81"; without a role_item_id it is
    // keyed 5.
    return role_item_id.isEmpty() ? rt::Value(item_id) : rt::Value(role_item_id);
}

rt::Ref<ItemCorpsVO> ItemCorpsVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<ItemCorpsVO>();
    // effects is held back from the copy because it is built as a typed list further down.
    VOUtil::copyRow(*vo, object, {u"effects"});
    // The table is keyed by item id; an owned prop's own key is its owned-item id.
    rt::Ref<ItemCorpsVO> row;
    try {
        const auto& statics = game::common::StaticData::getInstance();
        row = statics->entryOf(statics->corpsPropsStaticData(), rt::Value(vo->item_id)).as<ItemCorpsVO>();
    } catch (const std::exception& e) {
        // Without a readable prop table a prop keeps what its row says.
        utils::Log::print(u"ItemCorpsVO", u"prop table not readable", e);
    }
    if (row && row.get() != vo.get()) {
        vo->introduction = row->introduction;
        vo->name = row->name;
        vo->rare = row->rare;
        vo->title = row->title;
        vo->source = row->source;
        vo->max_level = row->max_level;
        vo->direct_use = row->direct_use;
        vo->effect_times = row->effect_times;
    }
    auto list = VOUtil::listOf<ItemCorpsEffectVO>(VOUtil::member(object, u"effects"));
    // An empty list is stored as null, so after this a null test alone tells whether the prop has
    // effects.
    vo->effects = list && list->length() > 0 ? list : nullptr;
    return vo;
}

}  // namespace game::vo::corps
