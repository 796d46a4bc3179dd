/*
 * Splits a reply's harbours into two maps, one for defence and one for attack, through a shared
 * helper that reads one list at a time. The two lists are independent: one may end up null while
 * the other is filled.
 */
#include "game/vo/war/WarParticipateVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/war/WarParticipateSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarParticipateVO, "game.vo.war.WarParticipateVO") {
    c.var(u"defence_wars", &WarParticipateVO::defence_wars)
        .var(u"attack_wars", &WarParticipateVO::attack_wars)
        .constructible();
}

WarParticipateVO::WarParticipateVO() = default;

namespace {

rt::Ref<utils::HashMap> harbours(const rt::DynObject& o, const char16_t* key) {
    if (!o.hasOwn(key)) return nullptr;
    const auto list = VOUtil::listAsWritten(o.get(key));
    if (!list || list->length() == 0) return nullptr;
    auto map = rt::make<utils::HashMap>();
    // The object test comes before the conversion, because the factory would turn any other
    // element into an entry with harbour id 0. A list holding only such elements gives an empty
    // map, not null.
    for (const rt::Value& e : list->items())
        if (e.as<rt::DynObject>()) map->add(rt::Value(WarParticipateSimpleVO::getInstanceByObject(e)));
    return map;
}

}  // namespace

rt::Ref<WarParticipateVO> WarParticipateVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<WarParticipateVO>(object);
    auto vo = rt::make<WarParticipateVO>();
    if (const auto o = object.as<rt::DynObject>()) {
        vo->defence_wars = harbours(*o, u"defence_wars");
        vo->attack_wars = harbours(*o, u"attack_wars");
    }
    return vo;
}

}  // namespace game::vo::war
