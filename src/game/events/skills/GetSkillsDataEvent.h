#pragma once
// The skills of one category: "skills/getdata" with the category code, dispatched on the skills
// window's channel (Constants::MN_SKILLS) by a skills tab when it is shown.
#include "game/mvc/control/MvcEvent.h"

namespace game::events::skills {

class GetSkillsDataEvent : public mvc::control::MvcEvent {
    RT_CLASS(GetSkillsDataEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"getSkillsDataEvent";

    rt::String category;

    explicit GetSkillsDataEvent(const rt::String& categoryMode);
};

}  // namespace game::events::skills
