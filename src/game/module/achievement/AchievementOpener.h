#pragma once
// The module's opener as its callers reach it (its row: AchievementOpener.cpp).
#include <cstdint>

#include "rt/Object.h"
#include "rt/String.h"

namespace game::module::achievement {

// Opens the achievements window on that tab, its finding tab on miracle_id.
void showAchievement(const rt::String& panelName = u"titleAchievementTab", std::uint32_t miracle_id = 0);

}  // namespace game::module::achievement
