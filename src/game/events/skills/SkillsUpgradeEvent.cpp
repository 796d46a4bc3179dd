/*
 * Joins a study request to the view state needed once it ends: five members are registered, the
 * other four are not.
 */
#include "game/events/skills/SkillsUpgradeEvent.h"

#include <utility>

#include "rt/Point.h"
#include "rt/Sprite.h"

namespace game::events::skills {

// The request's parameters in the server's order; the view's members stay out of it.
RT_DEFINE_CLASS(SkillsUpgradeEvent, "game.events.skills.SkillsUpgradeEvent") {
    c.var(u"category", &SkillsUpgradeEvent::category)
        .var(u"skill_id", &SkillsUpgradeEvent::skill_id)
        .var(u"levels", &SkillsUpgradeEvent::levels)
        .var(u"auto_cd", &SkillsUpgradeEvent::auto_cd)
        .var(u"auto_token", &SkillsUpgradeEvent::auto_token);
}

// The skill id comes before the category here, the reverse of the registered order. The member
// default of true for auto_token has no effect, since autoToken must be passed. In the
// initialisers, std::move(fun) moves from the parameter, not the member.
SkillsUpgradeEvent::SkillsUpgradeEvent(std::uint32_t id, const rt::String& categoryMode, bool autoCD, bool autoToken,
                                       const rt::Ref<rt::Sprite>& viewparent, const rt::Ref<rt::Point>& viewpoint,
                                       std::uint32_t levels, bool isAutoUp, Fun fun)
    : MvcEvent(EVENT_ID), category(categoryMode), skill_id(id), levels(levels), auto_cd(autoCD),
      auto_token(autoToken), viewparent(viewparent), viewpoint(viewpoint), isAutoUp(isAutoUp), fun(std::move(fun)) {}

}  // namespace game::events::skills
