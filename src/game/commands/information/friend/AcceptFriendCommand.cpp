/*
 * Sends the id of the friend to accept, then brings the mail panel and the mail list up to date.
 */
#include "game/commands/information/friend/AcceptFriendCommand.h"

#include "game/commands/information/MailboxReplySteps.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/information/mail/MailInfo.h"
#include "game/vo/information/friend/FriendsVO.h"

namespace game::commands::information::friends {

rt::Ref<rt::DynObject> AcceptFriendCommand::params() {
    auto p = rt::make<rt::DynObject>();
    // The event's friend_id travels under the key "role_id", the only one sent.
    p->set(u"role_id", rt::Value(event().friend_id));
    return p;
}

void AcceptFriendCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>&) {
    if (!isSuccessful) return;
    // The panel may not exist; the mail list is requested again either way.
    if (auto panel = module::information::mail::MailInfo::existing()) {
        panel->accept->setEnabled(false);
        panel->accept->setLabel(common::lang(u"190534"));
    }
    steps::reloadMails();
}

}  // namespace game::commands::information::friends
