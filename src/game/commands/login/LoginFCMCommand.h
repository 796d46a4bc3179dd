#pragma once
// "login/idcard" with the form's truename and idcard, alerts off; the reply is not read.
#include "game/events/login/LoginFCMEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::login {

class LoginFCMCommand
    : public mvc::commands::RequestCommand<events::login::LoginFCMEvent, game::common::ServiceList::LOGIN_IDCARD> {
protected:
    bool isAlertError() const override { return false; }
    void result(bool, const rt::Ref<rt::DynObject>&) override {}
};

}  // namespace game::commands::login
