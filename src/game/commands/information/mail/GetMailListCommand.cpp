/*
 * Reloads the shared mailsVO from a page reply and sets its archive limit in the callback given to
 * reload.
 */
#include "game/commands/information/mail/GetMailListCommand.h"

#include "game/commands/information/MailboxReplySteps.h"
#include "game/model/InformationModelLocator.h"
#include "game/vo/information/mail/MailsVO.h"

namespace game::commands::information::mail {

void GetMailListCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    if (!isSuccessful || !steps::has(data, u"mails")) return;
    // The callback captures data by reference, so it must run before result returns.
    steps::reload(data, *model::InformationModelLocator::getInstance()->mailsVO, steps::PageFix::Raise, [&](auto&) {
        model::InformationModelLocator::getInstance()->mailsVO->max_archives = rt::toUint32(data->get(u"max_archives"));
    });
}

}  // namespace game::commands::information::mail
