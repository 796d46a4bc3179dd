/*
 * Builds the final standing of a war: the factory reads the winner and passes each side's list to
 * one helper, which fills that side's map and its count through reference parameters. A value that
 * is no object gives an untouched result.
 */
#include "game/vo/war/WarResultVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/war/WarResultBattleSimpleVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarResultVO, "game.vo.war.WarResultVO") {
    c.var(u"winner", &WarResultVO::winner)
        .var(u"left", &WarResultVO::left)
        .var(u"right", &WarResultVO::right)
        .var(u"leftRest", &WarResultVO::leftRest)
        .var(u"rightRest", &WarResultVO::rightRest)
        .constructible();
}

WarResultVO::WarResultVO() = default;

namespace {

void readSide(const rt::DynObject& o, const char16_t* key, rt::Ref<utils::HashMap>& side, std::int32_t& rest) {
    const auto list = o.hasOwn(key) ? o.get(key).as<rt::Array>() : nullptr;
    if (!list) return;
    rest = 0;
    if (list->length() == 0) return;
    side = rt::make<utils::HashMap>();
    for (const rt::Value& e : list->items()) {
        if (!e.as<rt::DynObject>()) continue;
        const auto member = WarResultBattleSimpleVO::getInstanceByObject(e);
        // The count covers list elements with sailors left, while the map receives the beaten ones
        // too: sailors of 120, 0 and 5 give a rest of 2 and three add calls.
        if (member->sailors > 0) ++rest;
        side->add(rt::Value(member));
    }
}

}  // namespace

rt::Ref<WarResultVO> WarResultVO::getInstance(const rt::Value& object) {
    auto vo = rt::make<WarResultVO>();
    const auto o = object.as<rt::DynObject>();
    if (!o) return vo;
    vo->winner = o->getString(u"winner");
    readSide(*o, u"left", vo->left, vo->leftRest);
    readSide(*o, u"right", vo->right, vo->rightRest);
    return vo;
}

}  // namespace game::vo::war
