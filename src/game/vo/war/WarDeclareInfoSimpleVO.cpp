/*
 * Converts a dynamic object into a typed declaration record and registers its three fields with
 * reflection. The record is made first and filled only when the value really is an object, so the
 * result is not null and other values leave the declared defaults: no permission, 0 coins.
 */
#include "game/vo/VOUtil.h"
#include "game/vo/war/WarDeclareInfoSimpleVO.h"

#include "rt/DynObject.h"

namespace game::vo::war {

RT_DEFINE_CLASS(WarDeclareInfoSimpleVO, "game.vo.war.WarDeclareInfoSimpleVO") {
    c.var(u"is_allow_declare", &WarDeclareInfoSimpleVO::is_allow_declare)
        .var(u"declare_guild_coins", &WarDeclareInfoSimpleVO::declare_guild_coins)
        .var(u"declare_message", &WarDeclareInfoSimpleVO::declare_message)
        .constructible();
}

rt::Ref<WarDeclareInfoSimpleVO> WarDeclareInfoSimpleVO::getInstanceByObject(const rt::Value& object) {
    VOUtil::readByHand<WarDeclareInfoSimpleVO>(object);
    auto vo = rt::make<WarDeclareInfoSimpleVO>();
    if (const auto o = object.as<rt::DynObject>()) {
        vo->is_allow_declare = o->getBoolean(u"is_allow_declare");
        vo->declare_guild_coins = o->getInt(u"declare_guild_coins");
        vo->declare_message = o->getString(u"declare_message");
    }
    return vo;
}

}  // namespace game::vo::war
