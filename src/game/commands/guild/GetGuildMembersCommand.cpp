/*
 * Asks for one page of guild members by page, search text and a fixed page size. The reply's
 * membership is stored before the members page is replaced in the guild model.
 */
#include "game/commands/guild/GetGuildMembersCommand.h"

#include "game/commands/guild/GuildReplySteps.h"
#include "game/model/GuildModelLocator.h"
#include "game/vo/guild/GuildMumberListVO.h"

namespace game::commands::guild {

rt::Ref<rt::DynObject> GetGuildMembersCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"page", rt::Value(event().page));
    p->set(u"search", rt::Value(event().search));
    p->set(u"page_size", rt::Value(vo::guild::GuildMumberListVO::PAGE_NUM));
    return p;
}

void GetGuildMembersCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    steps::memberRole(u"GetGuildMembersCommand", RECORD.actionText(), data);
    // The membership above is kept even when the reply brings no members; the held page then
    // stays.
    if (!steps::has(data, u"guild_members")) return;
    steps::copyPage(data, *model::GuildModelLocator::getInstance()->guildMumberListVO);
}

}  // namespace game::commands::guild
