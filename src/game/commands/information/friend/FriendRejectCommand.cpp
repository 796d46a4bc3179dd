/*
 * Rejects an invitation by its mail id, sending the mail list's paging and filter along, then
 * disables the panel's accept button and requests the list again.
 */
#include "game/commands/information/friend/FriendRejectCommand.h"

#include "game/commands/information/MailboxReplySteps.h"
#include "game/components/Button.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/information/mail/MailInfo.h"
#include "game/vo/information/friend/FriendsVO.h"
#include "game/vo/information/mail/MailsVO.h"
#include "rt/Array.h"

namespace game::commands::information::friends {

rt::Ref<rt::DynObject> FriendRejectCommand::params() {
    _vo = model::InformationModelLocator::getInstance()->mailsVO;
    // The service takes a list of ids, so the single id is wrapped: mail 42 is sent as [42].
    auto ids = rt::make<rt::Array>();
    ids->push(rt::Value(event().mail_id));
    auto p = rt::make<rt::DynObject>();
    p->set(u"mail_ids", rt::Value(ids));
    // A negative page is sent as 0, because casting -1 to unsigned would give 4294967295.
    p->set(u"page", rt::Value(static_cast<std::uint32_t>(_vo->currentPage() < 0 ? 0 : _vo->currentPage())));
    p->set(u"page_size", rt::Value(vo::information::mail::MailsVO::PAGE_NUM));
    p->set(u"filter", rt::Value(_vo->category));
    return p;
}

void FriendRejectCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>&) {
    if (!isSuccessful) return;
    if (auto panel = module::information::mail::MailInfo::existing()) panel->accept->setEnabled(false);
    // This reads page and category from the model again, not from _vo, and runs whether or not the
    // panel exists.
    steps::reloadMails();
}

}  // namespace game::commands::information::friends
