#include "game/commands/guild/GuildGetRewardCommand.h"

#include "game/model/GuildModelLocator.h"
#include "game/utils/SuperCopyObject.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"

namespace game::commands::guild {

// The "ERROR_ACQUIRE_EXCEED" confirmation and the second request are the request road's own
// (the event carries ignore_acquire_warn).
void GuildGetRewardCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto& guild = model::GuildModelLocator::getInstance()->guildVO;
    auto role = guild->role_guild();
    if (!role) return;
    role->is_has_rewards = false;
    auto copy = rt::make<vo::guild::GuildRoleInfoVO>();
    utils::SuperCopyObject::getInstance()->copyToNewObject(role, copy);
    guild->role_guild(copy);
}

}  // namespace game::commands::guild
