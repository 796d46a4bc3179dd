/*
 * Fills an uncharted event either from the static event table or from the given object itself.
 * upDataInstanceByObject makes that choice by the object's category, getInstanceByObject runs it
 * on a fresh instance, and fromRow copies a row without consulting the table. The category is also
 * the hash key, so lookups and keys use the same text.
 */
#include "game/vo/uncharted/UnchartedEventVO.h"

#include <exception>

#include "game/common/StaticData.h"
#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"

namespace game::vo::uncharted {

RT_DEFINE_CLASS(UnchartedEventVO, "game.vo.uncharted.UnchartedEventVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &UnchartedEventVO::id)
        .var(u"name", &UnchartedEventVO::name)
        .var(u"title", &UnchartedEventVO::title)
        .var(u"introduction", &UnchartedEventVO::introduction)
        .var(u"category", &UnchartedEventVO::category)
        .getter(u"hashMapKey", &UnchartedEventVO::hashMapKey)
        .constructible();
}

rt::Value UnchartedEventVO::hashMapKey() const {
    return rt::Value(category);
}

rt::Ref<UnchartedEventVO> UnchartedEventVO::upDataInstanceByObject(const rt::Value& object,
                                                                    const rt::Ref<UnchartedEventVO>& instance) {
    if (!instance) return instance;
    rt::Ref<UnchartedEventVO> entry;
    // A null or missing category skips the table lookup, and the object's own members are used.
    const rt::Value key = VOUtil::member(object, u"category");
    try {
        if (const auto table = common::StaticData::getInstance()->unchartedEventStaticData(); table && !key.isNullish())
            entry = table->getValueByKey(rt::Value(rt::toString(key))).as<UnchartedEventVO>();
    } catch (const std::exception&) {
        entry = nullptr;  // a table that cannot be read: the object's own members
    }
    // When instance is itself the table's entry, overlaying it on itself would change nothing, so
    // the object's members are copied into it instead.
    if (entry && entry.get() != instance.get())
        VOUtil::overlay(*instance, rt::Value(entry), {u"id", u"name", u"title", u"introduction", u"category"});
    else
        VOUtil::copyRow(*instance, object);
    return instance;
}

rt::Ref<UnchartedEventVO> UnchartedEventVO::getInstanceByObject(const rt::Value& object) {
    return upDataInstanceByObject(object, rt::make<UnchartedEventVO>());
}

// Unlike getInstanceByObject, this takes the row's values even when the table already holds an
// entry of that category.
rt::Ref<UnchartedEventVO> UnchartedEventVO::fromRow(const rt::Value& row) {
    auto vo = rt::make<UnchartedEventVO>();
    VOUtil::copyRow(*vo, row);
    return vo;
}

}  // namespace game::vo::uncharted
