#pragma once
// The player's own membership ("role_guild"): guild, office, personal figures and the office's
// rights. A record without "rights" holds a null guildRightVO: an office without rights.
#include <cstdint>

#include "game/components/velmarComponents/abstract/IHashData.h"

namespace game::vo::guild {

class GuildRightVO;

class GuildRoleInfoVO : public rt::Object, public game::components::velmarComponents::abstract::IHashData {
    RT_CLASS(GuildRoleInfoVO, rt::Object)
public:
    GuildRoleInfoVO();

    rt::String guild_id = rt::String::empty();
    rt::String office = rt::String::empty();
    std::uint32_t member_level = 0;
    std::uint32_t donations = 0;
    bool is_guild_owner = false;
    bool is_has_rewards = false;
    rt::Ref<GuildRightVO> guildRightVO;
    // The member's own guild score, raised by worship and spent in the guild shop.
    std::uint32_t score = 0;

    rt::Value hashMapKey() const override;
    static rt::Ref<GuildRoleInfoVO> getInstanceByObject(const rt::Value& object);
};

}  // namespace game::vo::guild
