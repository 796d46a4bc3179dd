#pragma once
// "login/checkname" with the nickname; the result only hands the flag and the reply to the
// event's callFun.
#include "game/events/createRole/RepeatNameEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::createRole {

class RepeatNameCommand
    : public mvc::commands::RequestCommand<events::createRole::RepeatNameEvent, game::common::ServiceList::LOGIN_REPEAT_NAME> {
protected:
    void result(bool isSuccess, const rt::Ref<rt::DynObject>& data) override {
        if (event().callFun) event().callFun(isSuccess, data);
    }
};

}  // namespace game::commands::createRole
