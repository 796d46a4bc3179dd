#pragma once
// The guild list tab: so far the guild id its next list request shows and the member tabs' buttons
// (shown exactly while the role has a guild title).
#include "game/display/GameSprite.h"

namespace game::module::guild {

class IGuild;
class GuildListTab : public game::display::GameSprite {
    RT_CLASS(GuildListTab, game::display::GameSprite)
public:
    GuildListTab();
    ~GuildListTab() override;
    // The guild to show on the next list request.
    void initGuildId(const rt::String& value) { _guildId = value; }
    const rt::String& initGuildId() const { return _guildId; }
    // Shows the information, skills, members and shop tab buttons of window exactly while the
    // role's guild_title is not empty.
    void displayGuildTab(IGuild& window);

private:
    rt::String _guildId = u"0";
};

}  // namespace game::module::guild
