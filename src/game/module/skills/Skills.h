#pragma once
// The skills window: so far the module its opener loads and shows on a tab, keeping what it is
// handed; its tabs and views come with its feature.
//
//   auto m = Skills::instance();   // made on first access, kept for the run

#include "game/module/SingleWindow.h"
#include "game/module/skills/ISkills.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/Singleton.h"

namespace game::module::skills {

class Skills : public SingleWindow, public ISkills, public rt::Singleton<Skills> {
    RT_CLASS(Skills, SingleWindow)
public:
    explicit Skills(Token);
    ~Skills() override;
    static rt::Ref<Skills> instance() { return getInstance(); }

    void initSkillVO(const rt::Ref<vo::skills::SkillVO>& skillVO, const rt::String& tabName) override {
        _skillVO = skillVO;
        _skillTab = tabName;
    }
    const rt::Ref<vo::skills::SkillVO>& skillVO() const { return _skillVO; }
    const rt::String& skillTab() const { return _skillTab; }

private:
    rt::Ref<vo::skills::SkillVO> _skillVO;
    rt::String _skillTab = u"";
};

}  // namespace game::module::skills
