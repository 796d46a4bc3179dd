/*
 * Refills the model's friend page from the reply to a removal; a failure, or a reply without
 * "friends", leaves it alone.
 */
#include "game/commands/information/friend/DeleteFriendCommand.h"

#include "game/commands/information/MailboxReplySteps.h"
#include "game/model/InformationModelLocator.h"
#include "game/vo/information/friend/FriendsVO.h"

namespace game::commands::information::friends {

void DeleteFriendCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !steps::has(data, u"friends")) return;
    // With Raise, a reply giving page 0 is stored as page 1.
    steps::reload(data, *model::InformationModelLocator::getInstance()->friendsVO, steps::PageFix::Raise);
}

}  // namespace game::commands::information::friends
