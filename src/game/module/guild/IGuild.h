#pragma once
// The guild window as the UI manager keeps it (its opener fills the field on first opening).
#include "rt/Reflection.h"

namespace game::vo::guild {
class GuildRoleInfoVO;
}

namespace game::module::guild {

class IGuild {
    RT_INTERFACE(IGuild)
public:
    virtual ~IGuild() = default;

    // Hands a guild id to the guild list tab.
    virtual void initGuildId(const rt::String& value) = 0;
    // The member data changed in place (a worship raised the score): the tabs that show it redraw.
    virtual void onRoleGuildChangeBind(const rt::Ref<vo::guild::GuildRoleInfoVO>& value) = 0;
};

}  // namespace game::module::guild
