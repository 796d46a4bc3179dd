#pragma once
// "mailbox/friends": the friend page ("is_allow_guild" first, when the reply holds it); a page without friends stores
// an empty map.
#include "game/events/information/friend/GetFriendsEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::information::friends {

class GetFriendsCommand : public mvc::commands::RequestCommand<events::information::friends::GetFriendsEvent,
                                                               game::common::ServiceList::GET_FRIENDS> {
protected:
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::information::friends
