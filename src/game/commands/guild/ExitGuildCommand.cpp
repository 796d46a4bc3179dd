/*
 * Takes the role out of its guild on the client: chat key, member list, membership and counts are
 * updated first, and the windows close last.
 */
#include "game/commands/guild/ExitGuildCommand.h"

#include "game/commands/guild/GuildReplySteps.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/GuildModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/SystemManager.h"
#include "game/vo/guild/GuildMumberListVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"

namespace game::commands::guild {

void ExitGuildCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    steps::chatKey(data);
    const auto model = model::GuildModelLocator::getInstance();
    model->guildMumberListVO->dataList(nullptr);
    // Without this key the membership is left as it was, and the guild info is not cleared either.
    if (steps::has(data, u"role_guild")) {
        steps::memberRole(u"ExitGuildCommand", RECORD.actionText(), data);
        // Reads the membership that memberRole has just stored, so the order matters: tested
        // earlier, it would still show the old guild.
        if (!model->guildVO->role_guild()) utils::SystemManager::getInstance()->clearGuildInfo();
    }
    steps::joinRequires(data);
    if (const auto& ui = common::Common::ui()) ui->closeAllWindow();
}

}  // namespace game::commands::guild
