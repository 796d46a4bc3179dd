/*
 * Builds one ranking place from a reply object. The caller's list type picks the key that fills
 * the shared seconds field, and RoleVO parses the nested player.
 */
#include "game/vo/achievement/AchievementRankVO.h"

#include "game/vo/VOUtil.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/task/TaskFields.h"

namespace game::vo::achievement {

RT_DEFINE_CLASS(AchievementRankVO, "game.vo.achievement.AchievementRankVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"_roleRank", &AchievementRankVO::_roleRank)
        .var(u"_roleComplateSecond", &AchievementRankVO::_roleComplateSecond)
        .var(u"_role", &AchievementRankVO::_role)
        .constructible();
}

AchievementRankVO::AchievementRankVO() = default;

rt::Ref<AchievementRankVO> AchievementRankVO::getInstanceByObject(const rt::Value& object, std::uint32_t type) {
    VOUtil::readByHand<AchievementRankVO>(object);
    using namespace task::fields;
    auto vo = rt::make<AchievementRankVO>();
    vo->_roleRank = uintOf(object, u"rank");
    // The field holds a duration for FAST and a moment for FIRST, and the object does not record
    // which, so whoever reads it must know the list's type.
    if (type == FAST) vo->_roleComplateSecond = uintOf(object, u"seconds");
    else if (type == FIRST) vo->_roleComplateSecond = uintOf(object, u"time");
    const rt::Value role = VOUtil::member(object, u"role");
    // A "role" that plainObject turns down leaves _role null, so check it before use.
    if (VOUtil::plainObject(role)) vo->_role = main::RoleVO::getInstanceByObject(role);
    return vo;
}

}  // namespace game::vo::achievement
