#include "game/commands/guild/AcceptGuildRequesCommand.h"

#include "game/commands/guild/GuildReplySteps.h"
#include "game/model/GuildModelLocator.h"
#include "game/vo/guild/GuildRequestListVO.h"

namespace game::commands::guild {

rt::Ref<rt::DynObject> AcceptGuildRequesCommand::params() {
    auto p = rt::make<rt::DynObject>();
    p->set(u"user_id", rt::Value(event().user_id));
    p->set(u"page", rt::Value(event().page));
    p->set(u"page_size", rt::Value(vo::guild::GuildRequestListVO::PAGE_NUM));
    return p;
}

void AcceptGuildRequesCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !data || !steps::has(data, u"guild_applicants")) return;
    const auto& page = model::GuildModelLocator::getInstance()->guildRequestListVO;
    // The applicant the reply names (read by the page parser).
    page->user_id = steps::copyPage(data, *page)->user_id;
}

}  // namespace game::commands::guild
