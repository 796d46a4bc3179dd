#pragma once
// "mailbox/friend_reject": the invitation's mail id with the mail page and filter in force; the mail panel's accept
// button off, then the mail list asked again.
#include "game/events/information/friend/FriendRejectEvent.h"
#include "game/mvc/commands/RequestCommand.h"
#include "game/vo/Forward.h"

namespace game::commands::information::friends {

class FriendRejectCommand : public mvc::commands::RequestCommand<events::information::friends::FriendRejectEvent,
                                                                 game::common::ServiceList::FRIEND_REJECT> {
protected:
    rt::Ref<rt::DynObject> params() override;
    void result(bool isSuccessful, const rt::Ref<rt::DynObject>& data) override;

private:
    // The mail page record the request was sent with.
    rt::Ref<vo::information::mail::MailsVO> _vo;
};

}  // namespace game::commands::information::friends
