/*
 * Feeds a skills reply through the shared steps into the shown guild and the skills page, each
 * step taking its own keys.
 */
#include "game/commands/guild/GetGuildSkillsCommand.h"

#include "game/commands/guild/GuildReplySteps.h"
#include "game/model/GuildModelLocator.h"
#include "game/utils/IHashMap.h"
#include "game/vo/guild/GuildSkillListVO.h"

namespace game::commands::guild {

void GetGuildSkillsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    steps::guildInformation(u"GetGuildSkillsCommand", RECORD.actionText(), data);
    steps::memberDonations(data);
    if (steps::has(data, u"guild_skills")) {
        const auto& page = model::GuildModelLocator::getInstance()->guildSkillListVO;
        // Only the list is taken from the parsed page; the donation figures come from the steps
        // around it.
        page->dataList(vo::guild::GuildSkillListVO::getInstanceByObject(rt::Value(data))->dataList());
    }
    steps::guildDonations(data);
}

}  // namespace game::commands::guild
