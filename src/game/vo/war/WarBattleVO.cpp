/*
 * Reads the whole report of a harbour war and finds members in it. getInstance takes the two
 * sides, the rounds and the result from the reply, handing each part to its own class, and
 * WarBattleRoundVO in turn reads the duels. getUserByUserId later searches the roles of both
 * sides, so a user id can be matched to a role.
 */
#include "game/vo/war/WarBattleVO.h"

#include "game/utils/HashMap.h"
#include "game/vo/VOUtil.h"
#include "game/vo/battle/BattleOriginalVO.h"
#include "game/vo/battle/BattlePlayerVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/war/WarBattleRoundVO.h"
#include "game/vo/war/WarResultVO.h"
#include "rt/Array.h"
#include "rt/DynObject.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarBattleVO, "game.vo.war.WarBattleVO") {
    c.var(u"title", &WarBattleVO::title)
        .var(u"original", &WarBattleVO::original)
        .var(u"battles", &WarBattleVO::battles)
        .var(u"result", &WarBattleVO::result)
        .constructible();
}

WarBattleVO::WarBattleVO() = default;

namespace {

// Gives null for a missing side as well as for one that is not an object; roleIn accepts that
// null.
rt::Ref<battle::BattlePlayerVO> side(const rt::DynObject& original, const char16_t* key) {
    if (!original.hasOwn(key)) return nullptr;
    const rt::Value v = original.get(key);
    return v.as<rt::DynObject>() ? battle::BattlePlayerVO::getInstanceByObject2(v) : nullptr;
}

// Scans the roles in order and returns the first whose uid matches, passing over entries that are
// not a RoleVO.
rt::Ref<main::RoleVO> roleIn(const rt::Ref<battle::BattlePlayerVO>& player, const rt::String& userId) {
    if (!player || !player->roles) return nullptr;
    for (std::int32_t i = 0; i < player->roles->length(); ++i) {
        const auto role = player->roles->getValueByIndex(i).as<main::RoleVO>();
        if (role && role->uid == userId) return role;
    }
    return nullptr;
}

}  // namespace

rt::Ref<main::RoleVO> WarBattleVO::getUserByUserId(const rt::String& userId) const {
    if (!original) return nullptr;
    // The defenders are searched first, which is why a member found on both sides yields the
    // defender's role.
    if (auto defender = roleIn(original->rightPlayer, userId)) return defender;
    return roleIn(original->leftPlayer, userId);
}

rt::Ref<WarBattleVO> WarBattleVO::getInstance(const rt::Value& object) {
    auto vo = rt::make<WarBattleVO>();
    const auto o = object.as<rt::DynObject>();
    if (!o) return vo;
    vo->title = o->getString(u"title");
    if (o->hasOwn(u"original")) {
        // Created as soon as the key is present: an "original" that is not an object gives an
        // instance on which no sides are set here.
        vo->original = rt::make<battle::BattleOriginalVO>();
        if (const auto sides = o->get(u"original").as<rt::DynObject>()) {
            vo->original->leftPlayer = side(*sides, u"left");
            vo->original->rightPlayer = side(*sides, u"right");
        }
    }
    // battles stays null without the key or with an empty list. Once a list has entries the map
    // exists, even if none of them is an object.
    if (const auto list = o->hasOwn(u"battles") ? VOUtil::listAsWritten(o->get(u"battles")) : nullptr;
        list && list->length() > 0) {
        vo->battles = rt::make<utils::HashMap>();
        for (const rt::Value& e : list->items())
            if (e.as<rt::DynObject>()) vo->battles->add(rt::Value(WarBattleRoundVO::getInstance(e)));
    }
    if (o->hasOwn(u"result")) vo->result = WarResultVO::getInstance(o->get(u"result"));
    return vo;
}

}  // namespace game::vo::war
