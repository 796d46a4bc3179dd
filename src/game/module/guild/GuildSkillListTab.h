#pragma once
// The guild skills tab: so far an empty tab of the guild window.
#include "game/display/GameSprite.h"

namespace game::module::guild {

class GuildSkillListTab : public game::display::GameSprite {
    RT_CLASS(GuildSkillListTab, game::display::GameSprite)
public:
    GuildSkillListTab();
    ~GuildSkillListTab() override;
};

}  // namespace game::module::guild
