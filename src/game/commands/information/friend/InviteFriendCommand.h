/*
 * Ties InviteFriendEvent to the INVITE_FRIEND service entry by passing both to the RequestCommand
 * template, so the class itself adds just the reply step, result.
 */
#pragma once
// "mailbox/friend_invite": nothing beyond the common reply handling.
#include "game/events/information/friend/InviteFriendEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::friends {

class InviteFriendCommand : public mvc::commands::RequestCommand<events::information::friends::InviteFriendEvent,
                                                                 game::common::ServiceList::INVITE_FRIEND> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::friends
