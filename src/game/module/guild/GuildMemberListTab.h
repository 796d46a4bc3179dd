#pragma once
// The guild members tab: so far an empty tab of the guild window.
#include "game/display/GameSprite.h"

namespace game::module::guild {

class GuildMemberListTab : public game::display::GameSprite {
    RT_CLASS(GuildMemberListTab, game::display::GameSprite)
public:
    GuildMemberListTab();
    ~GuildMemberListTab() override;
};

}  // namespace game::module::guild
