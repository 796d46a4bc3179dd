#pragma once
// The new-player guide's steps in the skills window: the guide task's skill (the guide
// document's skill rows) is pointed at in the shown tab ("040273"); once it is the selected
// skill, the study button ("040286" when the task names a level, else "040242"); another
// selected skill points back at the guide's. The skills tab calls guideConfirmBySkill when a
// skill is selected; it uses the task's skill and level of the last question.
#include <cstdint>

#include "game/module/guide/GuideSteps.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::module::guide {

class GuideSkillManager : public rt::Object, public rt::Singleton<GuideSkillManager>,
                          protected GuideSteps {
    RT_CLASS(GuideSkillManager, rt::Object)
public:
    explicit GuideSkillManager(Token) {}
    void onCreated(Token) { init(); }

    // Whether the skills window's step is the guide's step (then it has pointed).
    bool isGotoGuideSkillManager();

    // The skills window shows skillID as the selected skill; whether the step is the guide's.
    bool guideConfirmBySkill(std::uint32_t skillID);

private:
    // The target's tab and the shown panel both belong to the skills window.
    bool inSkillsWindow() const;

    std::uint32_t _skillTargetID = 0;
    std::uint32_t _skillLevel = 0;
};

}  // namespace game::module::guide
