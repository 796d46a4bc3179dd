/*
 * Builds a raider's battle from one row, with the player in it made by RoleVO. A row without a
 * role still gives an entry, so a list of raiders can hold one whose role is null.
 */
#include "game/vo/story/StoryRaidersVO.h"

#include "game/utils/Log.h"
#include "game/vo/VOUtil.h"
#include "game/vo/main/RoleVO.h"

namespace game::vo::story {

RT_DEFINE_CLASS(StoryRaidersVO, "game.vo.story.StoryRaidersVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"battle_id", &StoryRaidersVO::battle_id)
        .var(u"role", &StoryRaidersVO::role)
        .var(u"role_force", &StoryRaidersVO::role_force)
        .var(u"battle_time", &StoryRaidersVO::battle_time)
        .getter(u"hashMapKey", &StoryRaidersVO::hashMapKey)
        .constructible();
}

rt::Value StoryRaidersVO::hashMapKey() const {
    return rt::Value(battle_id);
}

rt::Ref<StoryRaidersVO> StoryRaidersVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<StoryRaidersVO>();
    VOUtil::copyRow(*vo, object, {u"role"});
    rt::Value role = VOUtil::member(object, u"role");
    // battle_id is already copied by now, so the log line can name the battle that lacks its role.
    if (role.as<rt::DynObject>()) vo->role = main::RoleVO::getInstanceByObject(role);
    else utils::Log::print(u"StoryRaidersVO", u"a raider without role, battle", vo->battle_id);
    return vo;
}

}  // namespace game::vo::story
