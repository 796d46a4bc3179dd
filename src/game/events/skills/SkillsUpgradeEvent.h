#pragma once
// The study of a skill: "skills/upgrade" with the category, the skill, the number of levels at
// once (0 for one ordinary study; the guide's count), auto_cd (clear a running study cool-down
// with gold) and auto_token, dispatched on the skills window's channel (Constants::MN_SKILLS).
// Kept from the request: where the success mark goes (viewparent, viewpoint), whether it is a
// cycle of the automatic study (isAutoUp), and fun, the view's callback, called with the error
// flag (true after a failed study). The view is held weakly: a request outlives no view.
#include <cstdint>
#include <functional>

#include "game/mvc/control/MvcEvent.h"
#include "rt/Forward.h"
#include "rt/Weakly.h"

namespace game::events::skills {

class SkillsUpgradeEvent : public mvc::control::MvcEvent {
    RT_CLASS(SkillsUpgradeEvent, mvc::control::MvcEvent)
public:
    static constexpr const char16_t* EVENT_ID = u"skillsUpgradeEvent";
    using Fun = std::function<void(bool error)>;

    rt::String category;
    std::uint32_t skill_id = 0;
    std::uint32_t levels = 0;
    bool auto_cd = false;
    bool auto_token = true;
    rt::Weak<rt::Sprite> viewparent;
    rt::Ref<rt::Point> viewpoint;
    bool isAutoUp = false;
    Fun fun;

    SkillsUpgradeEvent(std::uint32_t id, const rt::String& categoryMode, bool autoCD, bool autoToken,
                       const rt::Ref<rt::Sprite>& viewparent, const rt::Ref<rt::Point>& viewpoint, std::uint32_t levels = 0,
                       bool isAutoUp = false, Fun fun = {});
};

}  // namespace game::events::skills
