#pragma once
// "skills/getdata": the skills of one category. A reply with a "skills" list replaces the main
// model's selectSkillsList (built with MainVO::getSelectSkillsList); a failure, a reply
// without the key or with anything but a list changes nothing.
#include "game/events/skills/GetSkillsDataEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::skills {

class GetSkillsDataCommand
    : public mvc::commands::RequestCommand<events::skills::GetSkillsDataEvent, game::common::ServiceList::GET_SKILLS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

// The reply's skills (to action) as the main model's list when the reply carries a list of skill
// records under "skills"; false (nothing stored) otherwise: a list with a row that is no skill is
// refused (logged under owner). Shared by the load and the study.
bool storeSkillsList(const char16_t* owner, const rt::String& action, const rt::Ref<rt::DynObject>& data);

}  // namespace game::commands::skills
