/*
 * Turns a successful mail_read reply into a MailSimpleVO and hands it straight to MailInfo;
 * mailsVO is not written here.
 */
#include "game/commands/information/mail/GetMailInfoCommand.h"

#include "game/commands/information/MailboxReplySteps.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/information/mail/MailInfo.h"
#include "game/vo/information/mail/MailSimpleVO.h"
#include "game/vo/information/mail/MailsVO.h"

namespace game::commands::information::mail {

void GetMailInfoCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) {
    // The whole reply is the record, so the pointer is tested and no single key.
    if (!isSuccessful || !data) return;
    module::information::mail::MailInfo::show(
        vo::information::mail::MailSimpleVO::getInstanceByObject(rt::Value(data)));
}

}  // namespace game::commands::information::mail
