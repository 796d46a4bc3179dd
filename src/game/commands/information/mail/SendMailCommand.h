#pragma once
// "mailbox/send": the player is told the mail went ("190404"; "190403", sent to every member, is the guild
// mail's); its "190402" button also closes the writing panel, "190405" leaves it open. A failure changes nothing.
#include "game/Forward.h"
#include "game/events/information/mail/SendMailEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::mail {

class SendMailCommand : public mvc::commands::RequestCommand<events::information::mail::SendMailEvent,
                                                             game::common::ServiceList::SEND_MAIL> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;

private:
    static void closeHandler(events::core::CloseEvent& e, const rt::String& close);
};

}  // namespace game::commands::information::mail
