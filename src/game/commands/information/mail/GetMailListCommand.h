/*
 * Connects GetMailListEvent to the GET_MAILS service entry through RequestCommand's template
 * arguments; the override of result is where the returned page reaches the model.
 */
#pragma once
// "mailbox/get_mails": the mail page, with the archive limit.
#include "game/events/information/mail/GetMailListEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::mail {

class GetMailListCommand : public mvc::commands::RequestCommand<events::information::mail::GetMailListEvent,
                                                                game::common::ServiceList::GET_MAILS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::mail
