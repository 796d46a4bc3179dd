#pragma once
// The guild window as the UI manager hands it out (its opener fills the field on first opening);
// the tabs and the worship reply reach the window through it.
#include "game/Forward.h"
#include "game/vo/Forward.h"
#include "rt/Reflection.h"

namespace game::module::guild {

class IGuild {
    RT_INTERFACE(IGuild)
public:
    virtual ~IGuild() = default;

    // Hands a guild id to the guild list tab.
    virtual void initGuildId(const rt::String& value) = 0;
    // The member data changed in place (a worship raised the score): the shop tab shows it.
    virtual void onRoleGuildChangeBind(const rt::Ref<vo::guild::GuildRoleInfoVO>& value) = 0;
    // The tab button of that name; null for a name without a tab.
    virtual rt::Ref<components::TabButton> getTabButtonnByName(const rt::String& /*name*/) const { return nullptr; }
    // Shows the member tabs' buttons exactly while the role has a guild title.
    virtual void displayGuildTab() {}
};

}  // namespace game::module::guild
