/*
 * Fills the record of an uncharted sea either from the static sea table or from the given object
 * itself. upDataInstanceByObject looks the object's id up in the table and prefers the entry found
 * there; getInstanceByObject does the same on a fresh instance, while fromRow copies a row
 * directly. The rows and cols read here decide the grid size of UnchartedSimpleVO.
 */
#include "game/vo/uncharted/UnchartedVO.h"

#include <exception>

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::uncharted {

RT_DEFINE_CLASS(UnchartedVO, "game.vo.uncharted.UnchartedVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &UnchartedVO::id)
        .var(u"rows", &UnchartedVO::rows)
        .var(u"cols", &UnchartedVO::cols)
        .var(u"rare", &UnchartedVO::rare)
        .var(u"chest_id", &UnchartedVO::chest_id)
        .var(u"require_min_level", &UnchartedVO::require_min_level)
        .var(u"require_max_level", &UnchartedVO::require_max_level)
        .var(u"name", &UnchartedVO::name)
        .var(u"title", &UnchartedVO::title)
        .var(u"introduction", &UnchartedVO::introduction)
        .getter(u"hashMapKey", &UnchartedVO::hashMapKey)
        .constructible();
}

rt::Value UnchartedVO::hashMapKey() const {
    return rt::Value(id);
}

rt::Ref<UnchartedVO> UnchartedVO::upDataInstanceByObject(const rt::Value& object, const rt::Ref<UnchartedVO>& instance) {
    if (!instance) return instance;
    rt::Ref<UnchartedVO> entry;
    try {
        // The id is converted to an unsigned integer, the same form hashMapKey gives, before it
        // serves as the lookup key.
        if (const auto table = common::StaticData::getInstance()->unchartedStaticData())
            entry = table->getValueByKey(rt::Value(rt::toUint32(VOUtil::member(object, u"id")))).as<UnchartedVO>();
    } catch (const std::exception&) {
        entry = nullptr;  // a table that cannot be read: the object's own members
    }
    // On a hit the listed members come from the entry and the object's own values are not read,
    // even where they differ. An instance that is the entry itself takes the object's members
    // instead.
    if (entry && entry.get() != instance.get()) {
        VOUtil::overlay(*instance, rt::Value(entry), {u"id", u"name", u"title", u"introduction", u"rows", u"cols", u"rare",
                                                       u"chest_id", u"require_min_level", u"require_max_level"});
    } else {
        VOUtil::copyRow(*instance, object);
    }
    return instance;
}

rt::Ref<UnchartedVO> UnchartedVO::getInstanceByObject(const rt::Value& object) {
    return upDataInstanceByObject(object, rt::make<UnchartedVO>());
}

// Makes no table lookup, so the result depends on the row alone.
rt::Ref<UnchartedVO> UnchartedVO::fromRow(const rt::Value& row) {
    auto vo = rt::make<UnchartedVO>();
    VOUtil::copyRow(*vo, row);
    return vo;
}

}  // namespace game::vo::uncharted
