// The skills window's opener, registered with the UI manager's opener table.
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/skills/ISkills.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/DynObject.h"

namespace game::module::skills {

namespace {

using common::UIManager;

const UIManager::Opener skillsOpener{[] {
    UIManager::OpenerRow skills =
        UIManager::windowRow(u"skills", u"skillsView", u"0020134", u"skills", u"0020133", common::Constants::MN_SKILLS,
                             UIManager::slot(&UIManager::Modules::skills));
    skills.after = [](UIManager&, const rt::Ref<rt::Object>& module, const rt::Value& args) {
        rt::as<module::skills::ISkills>(module)->initSkillVO(
            rt::getProperty(args, u"skillVO").as<vo::skills::SkillVO>(),
            rt::toString(rt::getProperty(args, u"panelName")));
    };
    return skills;
}()};

}  // namespace

}  // namespace game::module::skills
