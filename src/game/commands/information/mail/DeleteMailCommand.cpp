/*
 * Handles the answer to a mail deletion by passing it to the shared mailbox steps, which work on
 * the mailsVO held by InformationModelLocator.
 */
#include "game/commands/information/mail/DeleteMailCommand.h"

#include "game/commands/information/MailboxReplySteps.h"
#include "game/model/InformationModelLocator.h"
#include "game/vo/information/mail/MailsVO.h"

namespace game::commands::information::mail {

void DeleteMailCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    // Without "mails" neither the reload nor the text happens.
    if (!isSuccessful || !steps::has(data, u"mails")) return;
    steps::reload(data, *model::InformationModelLocator::getInstance()->mailsVO, steps::PageFix::Keep);
    steps::resultText(u"190305");
}

}  // namespace game::commands::information::mail
