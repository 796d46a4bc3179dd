/*
 * Holds the mailbox steps that need the model, the language texts or the event dispatcher. The
 * black list is refilled directly from a reply, while the mail list is refreshed by sending a new
 * request.
 */
#include "game/commands/information/MailboxReplySteps.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/events/information/mail/GetMailListEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/vo/information/black/BlackListVO.h"
#include "game/vo/information/mail/MailsVO.h"

namespace game::commands::information::steps {

void resultText(const char16_t* id) { net::ResultManager::getInstance()->addSingleData(rt::Value(common::lang(id)), u""); }

void reloadBlackList(const rt::Ref<rt::DynObject>& data) {
    if (!has(data, u"blacklist")) return;
    const auto& black = model::InformationModelLocator::getInstance()->blackListVO;
    // The search is copied in the extras hook, which reload runs before it stores the list, so
    // views redrawing on the list already find the matching search text.
    reload(data, *black, PageFix::Raise, [&black](auto& page) { black->search = page.search; });
}

void reloadMails() {
    const auto& mails = model::InformationModelLocator::getInstance()->mailsVO;
    // A negative page is sent as 0, since the unsigned cast would turn -1 into 4294967295.
    const std::int32_t page = mails->currentPage();
    mvc::control::MvcEventDispatcher::dispatchEvent(
        common::Constants::MN_INFORMATION,
        rt::make<events::information::mail::GetMailListEvent>(static_cast<std::uint32_t>(page < 0 ? 0 : page),
                                                              mails->category));
}

}  // namespace game::commands::information::steps
