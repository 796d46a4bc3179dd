/*
 * Stores the friend page from the reply along with the guild permission flag.
 */
#include "game/commands/information/friend/GetFriendsCommand.h"

#include "game/commands/information/MailboxReplySteps.h"
#include "game/model/InformationModelLocator.h"
#include "game/utils/HashMap.h"
#include "game/vo/information/friend/FriendsVO.h"

namespace game::commands::information::friends {

void GetFriendsCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !steps::has(data, u"friends")) return;
    const auto& friends = model::InformationModelLocator::getInstance()->friendsVO;
    // Written before the reload, so views redrawing on the new list find the flag current; a reply
    // without the key keeps the old value.
    if (steps::has(data, u"is_allow_guild")) friends->is_allow_guild = rt::toBoolean(data->get(u"is_allow_guild"));
    steps::reload<vo::information::friends::FriendsVO>(data, *friends, steps::PageFix::Raise, [](auto& page) {
        // The hook runs before the list is handed over, so the model receives an empty map instead
        // of null.
        if (!page.dataList()) page.dataList(rt::make<utils::HashMap>());
    });
}

}  // namespace game::commands::information::friends
