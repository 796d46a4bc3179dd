/*
 * Describes one game target and decides whether the player has passed it. The record itself comes
 * from a row copied by name, while isPass reads live state from GameTargetManager and the main
 * model, so its answer can change without the record changing.
 */
#include "game/vo/main/GameTargetSimpleVO.h"

#include "game/model/MainModelLocator.h"
#include "game/utils/GameTargetManager.h"
#include "game/vo/VOUtil.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/Dictionary.h"

namespace game::vo::main {

RT_DEFINE_CLASS(GameTargetSimpleVO, "game.vo.main.GameTargetSimpleVO") {
    c.implements<game::components::velmarComponents::abstract::IHashData>()
        .var(u"id", &GameTargetSimpleVO::id)
        .var(u"task_id", &GameTargetSimpleVO::task_id)
        .var(u"role_level", &GameTargetSimpleVO::role_level)
        .var(u"title", &GameTargetSimpleVO::title)
        .getter(u"isPass", &GameTargetSimpleVO::isPass)
        .getter(u"hashMapKey", &GameTargetSimpleVO::hashMapKey)
        .constructible();
}

// Both conditions must hold: task_id is in the manager's dictionary, and the role has reached
// role_level. Level 30 passes a target of 30, level 29 does not.
bool GameTargetSimpleVO::isPass() const {
    if (!utils::GameTargetManager::getInstance()->dict()->has(rt::Value(task_id))) return false;
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Before the main model or role exists the level counts as 0, which avoids a null access.
    const std::uint32_t level = main && main->role() ? main->role()->level : 0;
    return role_level <= level;
}

rt::Value GameTargetSimpleVO::hashMapKey() const {
    return rt::Value(id);
}

rt::Ref<GameTargetSimpleVO> GameTargetSimpleVO::getInstanceByObject(const rt::Value& object) {
    auto vo = rt::make<GameTargetSimpleVO>();
    VOUtil::copyRow(*vo, object);
    return vo;
}

}  // namespace game::vo::main
