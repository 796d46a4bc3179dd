/*
 * Shows an alert with two buttons once a mail is sent, and waits for the answer in closeHandler.
 * The reply's data is not used.
 */
#include "game/commands/information/mail/SendMailCommand.h"

#include "game/commands/information/MailboxReplySteps.h"
#include "game/common/Lang.h"
#include "game/components/Alert.h"
#include "game/events/core/CloseEvent.h"
#include "game/model/InformationModelLocator.h"
#include "game/module/information/mail/ReplyMail.h"
#include "game/vo/information/mail/MailsVO.h"

namespace game::commands::information::mail {

void SendMailCommand::result(bool isSuccessful, const rt::Ref<rt::DynObject>&) {
    if (!isSuccessful) return;
    // Kept in a local and captured by value, so the handler owns the label it compares after
    // result has returned.
    const rt::String close = common::lang(u"190402");
    // The handler holds nothing of this command.
    components::Alert::show(
        common::lang(u"190404"), components::Alert::Flags{{common::lang(u"190405"), close}},
        [close](events::core::CloseEvent& e) { closeHandler(e, close); }, true, 0, u"alert3");
}

void SendMailCommand::closeHandler(events::core::CloseEvent& e, const rt::String& close) {
    // The button is recognised by its label text, so the two labels must differ.
    if (rt::toString(e.detail) != close) return;
    if (auto panel = module::information::mail::ReplyMail::existing()) panel->cancelHandler(nullptr);
}

}  // namespace game::commands::information::mail
