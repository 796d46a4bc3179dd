/*
 * Leaves the friend page as it is after an invitation, whether the request succeeded or not.
 */
#include "game/commands/information/friend/InviteFriendCommand.h"

#include "game/commands/information/MailboxReplySteps.h"
#include "game/model/InformationModelLocator.h"
#include "game/vo/information/friend/FriendsVO.h"

namespace game::commands::information::friends {

// The casts to void only mark both parameters as unused.
void InviteFriendCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    (void)isSuccessful;
    (void)data;
}

}  // namespace game::commands::information::friends
