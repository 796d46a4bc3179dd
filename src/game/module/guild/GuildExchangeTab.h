#pragma once
// The guild shop tab: so far the member data it was last handed (the shop shows the member's
// guild score).
#include "game/display/GameSprite.h"

namespace game::vo::guild {
class GuildRoleInfoVO;
}

namespace game::module::guild {

class GuildExchangeTab : public game::display::GameSprite {
    RT_CLASS(GuildExchangeTab, game::display::GameSprite)
public:
    GuildExchangeTab();
    ~GuildExchangeTab() override;
    void onRoleGuildChangeBind(const rt::Ref<vo::guild::GuildRoleInfoVO>& value) { _roleGuild = value; }
    const rt::Ref<vo::guild::GuildRoleInfoVO>& roleGuild() const { return _roleGuild; }

private:
    rt::Ref<vo::guild::GuildRoleInfoVO> _roleGuild;
};

}  // namespace game::module::guild
