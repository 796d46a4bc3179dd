/*
 * Requests one page of guild applicants and copies the reply into the shared request list.
 */
#include "game/commands/guild/GetGuildApplicantsCommand.h"

#include "game/commands/guild/GuildReplySteps.h"
#include "game/model/GuildModelLocator.h"
#include "game/vo/guild/GuildRequestListVO.h"

namespace game::commands::guild {

rt::Ref<rt::DynObject> GetGuildApplicantsCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"page", rt::Value(event().page));
    // The page size is the list model's own constant, so the pages requested match what that list
    // counts with.
    p->set(u"page_size", rt::Value(vo::guild::GuildRequestListVO::PAGE_NUM));
    return p;
}

void GetGuildApplicantsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !steps::has(data, u"guild_applicants")) return;
    const auto& page = model::GuildModelLocator::getInstance()->guildRequestListVO;
    steps::copyPage(data, *page);
    // Drops the id left by an earlier accept or denial, which would otherwise stay attached to a
    // freshly loaded page.
    page->user_id = u"";
}

}  // namespace game::commands::guild
