#pragma once
// "mailbox/mail_delete": the mails deleted, the page back as the reply gives it (page 0 kept), then the text "190305".
#include "game/events/information/mail/DeleteMailEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::mail {

class DeleteMailCommand : public mvc::commands::RequestCommand<events::information::mail::DeleteMailEvent,
                                                               game::common::ServiceList::DELETE_MAIL> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::mail
