#include "game/module/guide/GuideSkillManager.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideSkillManager, "game.module.guide.GuideSkillManager") {}

bool GuideSkillManager::guideConfirmBySkill(std::uint32_t skillID) {
    _confirmed.push_back(skillID);
    return false;
}

}  // namespace game::module::guide
