/*
 * Connects MailReadCurrentPageEvent to the MAIL_READ_CURRENT_PAGE service entry through
 * RequestCommand's template arguments, and declares result as the one step specific to this
 * request.
 */
#pragma once
// "mailbox/mail_set_read": the mails marked read, the page back.
#include "game/events/information/mail/MailReadCurrentPageEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::mail {

class MailReadCurrentPageCommand
    : public mvc::commands::RequestCommand<events::information::mail::MailReadCurrentPageEvent,
                                           game::common::ServiceList::MAIL_READ_CURRENT_PAGE> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::mail
