/*
 * Asks for one page of the guild list and spreads the reply over the models. params() takes the
 * page, search text and filters from the event and adds the list's fixed page size. result()
 * settles the membership first, since the role's guild_id follows from it, and replaces the list
 * page last.
 */
#include "game/commands/guild/GetGuildListCommand.h"

#include "game/commands/guild/GuildReplySteps.h"
#include "game/model/GuildModelLocator.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/guild/GuildInfoListVO.h"
#include "game/vo/guild/GuildRoleInfoVO.h"
#include "game/vo/guild/GuildVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"

namespace game::commands::guild {

rt::Ref<rt::DynObject> GetGuildListCommand::params() {
    const auto& e = event();
    auto p = rt::make<rt::DynObject>();
    p->set(u"page", rt::Value(e.page));
    p->set(u"search", rt::Value(e.search));
    p->set(u"page_size", rt::Value(vo::guild::GuildInfoListVO::PAGE_NUM));
    p->set(u"join_guilds", rt::Value(e.join_guilds));
    p->set(u"guild_id", rt::Value(e.guild_id));
    return p;
}

void GetGuildListCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data) return;
    const auto model = model::GuildModelLocator::getInstance();
    const auto& guild = model->guildVO;
    // True only when a new membership was stored, so role_guild() is set in this branch. A null or
    // refused one leaves the role's guild_id as it was.
    if (steps::memberRole(u"GetGuildListCommand", RECORD.actionText(), data)) {
        const auto& main = model::MainModelLocator::getInstance()->main;
        if (main && main->role()) main->role()->guild_id = guild->role_guild()->guild_id;
    }
    if (steps::has(data, u"create_golds")) guild->create_golds(steps::uintOf(data, u"create_golds"));
    steps::joinRequires(data);
    if (steps::has(data, u"create_free_vip")) guild->create_free_vip(steps::uintOf(data, u"create_free_vip"));
    // copyPage overwrites the whole page, so a reply without "guilds" must stop here to keep the
    // held list.
    if (!steps::has(data, u"guilds")) return;
    steps::copyPage(data, *model->guildInfoListVO);
}

}  // namespace game::commands::guild
