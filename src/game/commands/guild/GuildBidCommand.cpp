/*
 * Stores the figures a bid returns, then replaces the shown guild with a copy that has the new
 * coins. bidInfo has to run first, because the coins are read back from the model it fills.
 */
#include "game/commands/guild/GuildBidCommand.h"

#include "game/commands/guild/GuildReplySteps.h"
#include "game/model/GuildModelLocator.h"
#include "game/utils/SuperCopyObject.h"
#include "game/vo/guild/GuildBidVO.h"
#include "game/vo/guild/GuildInfoVO.h"
#include "game/vo/guild/GuildVO.h"

namespace game::commands::guild {

void GuildBidCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    steps::bidInfo(u"GuildBidCommand", RECORD.actionText(), data);
    const auto& guild = model::GuildModelLocator::getInstance()->guildVO;
    auto shown = guild->selectGuildInfo();
    // Without bidding figures (a reply without "bidinfo" before any) the shown guild stays.
    if (!shown || !guild->guildBidVO()) return;
    // The coins change on the copy only; the object shown until now keeps its old amount.
    auto copy = rt::make<vo::guild::GuildInfoVO>();
    utils::SuperCopyObject::getInstance()->copyToNewObject(shown, copy);
    copy->coins = rt::toUint32(guild->guildBidVO()->guild_coins);
    copy->secretaries = shown->secretaries;
    guild->selectGuildInfo(copy);
}

}  // namespace game::commands::guild
