// The skills window's opener, registered with the UI manager's opener table.
#include "game/module/skills/SkillsOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/skills/ISkills.h"
#include "game/vo/skills/SkillVO.h"
#include "rt/DynObject.h"
#include "game/common/OpenerCall.h"

namespace game::module::skills {

namespace {

using common::UIManager;

const UIManager::Opener skillsOpener{[] {
    UIManager::OpenerRow skills =
        UIManager::windowRow(u"skills", u"skillsView", u"0020134", u"skills", u"0020133", common::Constants::MN_SKILLS,
                             UIManager::slot(&UIManager::Modules::skills));
    // Reads back the two properties that showSkills packs, so the names skillVO and panelName have
    // to stay the same in both places.
    skills.after = [](UIManager&, const rt::Ref<rt::Object>& module, const rt::Value& args) {
        rt::as<module::skills::ISkills>(module)->initSkillVO(
            rt::getProperty(args, u"skillVO").as<vo::skills::SkillVO>(),
            rt::toString(rt::getProperty(args, u"panelName")));
    };
    return skills;
}()};

}  // namespace

void showSkills(const rt::String& panelName, const rt::Ref<vo::skills::SkillVO>& skillVO) {
    common::opener::record("showSkills", panelName, skillVO ? std::to_string(skillVO->skill_id) : std::string());
    // The skill travels as a plain object and is cast back in the row's after step. When it is
    // null the tab keeps the skill it already had, because SkillsTab::selectSkill ignores null,
    // and the list's arrival then settles the selection by that skill or the tab's default.
    common::opener::open(u"skills", {{u"panelName", rt::Value(panelName)}, {u"skillVO", rt::Value(rt::as<rt::Object>(skillVO))}});
}

}  // namespace game::module::skills
