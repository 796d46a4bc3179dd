#pragma once
// "mailbox/mail_read": the whole reply is the mail, which the mail panel opens.
#include "game/events/information/mail/GetMailInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::mail {

class GetMailInfoCommand : public mvc::commands::RequestCommand<events::information::mail::GetMailInfoEvent,
                                                                game::common::ServiceList::GET_MAIL_INFO> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::mail
