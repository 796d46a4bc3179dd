#pragma once
// The new-player guide's skill steps in the skills window. So far it records the skills the
// window reports as shown (confirmed(), in order) and points nowhere; the steps come with the
// tasks and guide.
#include <cstdint>
#include <vector>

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

    // Whether these steps have taken the guide's step (the guide manager's chain); never yet.
    bool isGotoGuideSkillManager() const { return false; }

    // The skills window shows that skill; whether the guide pointed at something.
    bool guideConfirmBySkill(std::uint32_t skillID);
    const std::vector<std::uint32_t>& confirmed() const { return _confirmed; }

private:
    std::vector<std::uint32_t> _confirmed;
};

}  // namespace game::module::guide
