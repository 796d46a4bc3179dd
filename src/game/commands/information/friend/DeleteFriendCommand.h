#pragma once
// "mailbox/friend_delete": the friend removed, the page back (a page without friends stores no map).
#include "game/events/information/friend/DeleteFriendEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::friends {

class DeleteFriendCommand : public mvc::commands::RequestCommand<events::information::friends::DeleteFriendEvent,
                                                                 game::common::ServiceList::DELETE_FRIENDS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::friends
