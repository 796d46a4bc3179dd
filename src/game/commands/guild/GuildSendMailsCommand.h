#pragma once
// "guilds/send": the mail list reloads its current page of unread mails, then the player is told
// the mail went; the "190402" button also closes the writing panel, "190405" leaves it open for
// another mail. A failure changes nothing.
#include "game/Forward.h"
#include "game/events/guild/GuildSendMailsEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::guild {

class GuildSendMailsCommand
    : public mvc::commands::RequestCommand<events::guild::GuildSendMailsEvent, game::common::ServiceList::SEND_MAILS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::guild
