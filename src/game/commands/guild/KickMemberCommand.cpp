/*
 * Sends a kick together with the paging of the members list, then copies the page found in the
 * reply into the model's member list.
 */
#include "game/commands/guild/KickMemberCommand.h"

#include "game/commands/guild/GuildReplySteps.h"
#include "game/model/GuildModelLocator.h"
#include "game/vo/guild/GuildMumberListVO.h"

namespace game::commands::guild {

// Builds the request from an empty object, without the base class's params, so a new field has to
// be set here to be sent.
rt::Ref<rt::DynObject> KickMemberCommand::params() {
    auto p = rt::make<rt::DynObject>();
    // The page comes back unfiltered, whatever search the members tab showed.
    p->set(u"search", rt::Value(u""));
    p->set(u"user_id", rt::Value(event().user_id));
    p->set(u"page", rt::Value(event().page));
    p->set(u"page_size", rt::Value(vo::guild::GuildMumberListVO::PAGE_NUM));
    return p;
}

void KickMemberCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    // A success without "guild_members" leaves the page held as it was.
    if (!isSuccessful || !data || !steps::has(data, u"guild_members")) return;
    steps::copyPage(data, *model::GuildModelLocator::getInstance()->guildMumberListVO);
}

}  // namespace game::commands::guild
