/*
 * Stores a guild's details in the guild model: the guild shown, the role's membership, the rename
 * price and the award log. The guild is read first but selected only after the membership is
 * stored.
 */
#include "game/commands/guild/GetGuildInfoCommand.h"

#include "game/commands/common/ReplyRecords.h"
#include "game/commands/guild/GuildReplySteps.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"

namespace game::commands::guild {

void GetGuildInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto model = model::GuildModelLocator::getInstance();
    // A guild that is no company is refused (logged): the shown one stays.
    const steps::ShownGuild shown = steps::shownGuild(u"GetGuildInfoCommand", RECORD.actionText(), data);
    steps::memberRole(u"GetGuildInfoCommand", RECORD.actionText(), data);
    // The read flag separates a refused guild from a null one: refused skips this call, while null
    // passes through and clears the selection.
    if (shown.read) model->guildVO->selectGuildInfo(shown.guild);
    if (steps::has(data, u"title_golds")) model->guildVO->title_golds = steps::uintOf(data, u"title_golds");
    // The logs must be texts to be accepted; the model locator then turns them into the map that
    // replaces the held one.
    common::readReply(u"GetGuildInfoCommand", {RECORD.actionText(), data}, u"award_logs", common::ReplyShape::Texts,
                      [&](const rt::Value& logs) { model->guildVO->guildAwardLogHashmap(model->getGuildAwardHashMap(logs)); });
}

}  // namespace game::commands::guild
