/*
 * Leads the player to the task's skill and then to its study button. isGotoGuideSkillManager loads
 * the wanted skill and level from the guide's tables and stores them; guideConfirmBySkill, called
 * from there or by the skills tab, compares the selection with them.
 */
#include "game/module/guide/GuideSkillManager.h"

#include "game/common/WindowName.h"
#include "game/module/guide/GuideManager.h"
#include "game/module/skills/ISkills.h"
#include "game/vo/guide/GuideTragetVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Point.h"

namespace game::module::guide {

RT_DEFINE_CLASS(GuideSkillManager, "game.module.guide.GuideSkillManager") {}

using common::WindowName;

// Both tab names are mapped to their window, so a different tab of the skills window passes too;
// guideConfirmBySkill makes the exact tab comparison.
bool GuideSkillManager::inSkillsWindow() const {
    const auto t = target();
    const auto names = WindowName::getInstance();
    return t && names->getWindowNameByTabName(t->tab) == WindowName::SKILLS_WINDOW &&
           names->getWindowNameByTabName(_main->nowPanelName()) == WindowName::SKILLS_WINDOW;
}

bool GuideSkillManager::isGotoGuideSkillManager() {
    if (!ready()) return false;
    const auto guide = GuideManager::getInstance();
    // Stored before the window checks, so the values are refreshed even when this call returns
    // false. A task without an entry gives 0.
    _skillTargetID = guide->getSkillTargetIDByTaskID(_main->taskID());
    _skillLevel = guide->getSkillLevelByTaskID(_main->taskID());
    if (!windowStart() || !inSkillsWindow()) return false;
    if (const auto selected = _main->selectedSkill()) return guideConfirmBySkill(selected->skill_id);
    const auto skills = window<skills::ISkills>();
    const auto p = skills ? skills->getItemPointById(_skillTargetID) : nullptr;
    if (!p) return false;
    arrowAt(p, u"040273");
    return true;
}

bool GuideSkillManager::guideConfirmBySkill(std::uint32_t skillID) {
    if (!ready() || !windowStart() || !inSkillsWindow()) return false;
    // target() cannot be null here, as inSkillsWindow has just tested it.
    if (target()->tab != _main->nowPanelName()) return false;
    const auto skills = window<skills::ISkills>();
    // With target skill 12 and level 3, selecting 12 points at the study button with "040286";
    // selecting 15 points back at item 12 with "040273".
    if (skillID == _skillTargetID)
        arrowAt(skills ? skills->getUpgradeBtnPoint() : nullptr, _skillLevel != 0 ? u"040286" : u"040242");
    else
        arrowAt(skills ? skills->getItemPointById(_skillTargetID) : nullptr, u"040273");
    return true;
}

}  // namespace game::module::guide
