/*
 * Pairs ArchiveMailEvent with the ARCHIVE_MAIL service entry as template arguments of
 * RequestCommand, which leaves result, the handling of the reply, as the one member declared here.
 */
#pragma once
// "mailbox/mail_archive": the mails archived, the page back.
#include "game/events/information/mail/ArchiveMailEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::mail {

class ArchiveMailCommand : public mvc::commands::RequestCommand<events::information::mail::ArchiveMailEvent,
                                                                game::common::ServiceList::ARCHIVE_MAIL> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::mail
