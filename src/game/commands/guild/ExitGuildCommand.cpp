#include "game/commands/guild/ExitGuildCommand.h"

#include "game/commands/guild/GuildReplySteps.h"
#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/utils/SystemManager.h"
#include "game/vo/guild/GuildMumberListVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/main/MainVO.h"

namespace game::commands::guild {

void ExitGuildCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    if (steps::has(data, u"chatkey")) {
        if (const auto& main = model::MainModelLocator::getInstance()->main)
            main->chatKey(rt::toStringOrNull(data->get(u"chatkey")));
    }
    const auto model = model::GuildModelLocator::getInstance();
    model->guildMumberListVO->dataList(nullptr);
    if (steps::has(data, u"role_guild")) {
        steps::memberRole(data);
        if (!model->guildVO->role_guild()) utils::SystemManager::getInstance()->clearGuildInfo();
    }
    steps::joinRequires(data);
    if (const auto& ui = common::Common::ui()) ui->closeAllWindow();
}

}  // namespace game::commands::guild
