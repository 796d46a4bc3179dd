#include "game/vo/achievement/AchievementVO.h"

#include "game/vo/VOUtil.h"

namespace game::vo::achievement {

RT_DEFINE_CLASS(AchievementVO, "game.vo.achievement.AchievementVO") {
    c.var(u"subclass_id", &AchievementVO::subclass_id)
        .var(u"target_type", &AchievementVO::target_type)
        .var(u"achieve_rare", &AchievementVO::achieve_rare)
        .var(u"target_id", &AchievementVO::target_id)
        .constructible();
}

rt::Value AchievementVO::hashMapKey() const {
    return rt::Value(task_id);
}

rt::Ref<AchievementVO> AchievementVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<AchievementVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::achievement
