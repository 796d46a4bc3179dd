#pragma once
// The guild information tab: so far an empty tab of the guild window.
#include "game/display/GameSprite.h"

namespace game::module::guild {

class GuildInfoTab : public game::display::GameSprite {
    RT_CLASS(GuildInfoTab, game::display::GameSprite)
public:
    GuildInfoTab();
    ~GuildInfoTab() override;
};

}  // namespace game::module::guild
