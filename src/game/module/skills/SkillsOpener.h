#pragma once
// The module's opener as its callers reach it (its row: SkillsOpener.cpp).
#include "game/vo/Forward.h"
#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::skills {

// Opens the skills window on that tab, with that skill selected (or none).
void showSkills(const rt::String& panelName = u"navigationTab", const rt::Ref<vo::skills::SkillVO>& skillVO = nullptr);

}  // namespace game::module::skills
