#pragma once
// "mailbox/friend_accept" with role_id: the mail panel's accept button off and relabelled "190534", then the mail list
// asked again.
#include "game/events/information/friend/AcceptFriendEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::friends {

class AcceptFriendCommand : public mvc::commands::RequestCommand<events::information::friends::AcceptFriendEvent,
                                                                 game::common::ServiceList::ACCEPT_FRIEND> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::friends
