#pragma once
// "skills/upgrade": the study of a skill. A failure calls the view's callback once with the
// error flag. A success stores the reply's "skills" list (as the load does), selects the
// reply's "skill_id" in it (a match or nothing: the selection stays), then either calls the
// callback without the flag (a multi-level study or a cycle of the automatic study) or shows
// the success mark where the request said.
#include "game/events/skills/SkillsUpgradeEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::skills {

class SkillsUpgradeCommand
    : public mvc::commands::RequestCommand<events::skills::SkillsUpgradeEvent,
                                           game::common::ServiceList::SKILLS_UPGRADE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::skills
