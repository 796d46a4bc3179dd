#pragma once
// "login/signin", with alerts off. The parameters follow the channel (CommonNew::FUID()):
//
//   "91new"    passkey, fuid, sid and "91": {uin, sessionid} (AppConfig::app91Uin/app91Sid)
//   "360sj"    passkey, fuid, sid and "360": {"360id"} (AppConfig::app360id)
//   "mobage"   passkey, fuid, sid and "mbga": {id} (AppConfig::mobageUID)
//   any other  passkey and fuid without a session id (AppConfig::appSid empty), else sid and fuid
//
// passkey is the start configuration's account key (Version::initData), sid the session id of
// the launcher's or the platform SDK's login. The parameters are logged one level deep with
// the values of passkey, sid and sessionid masked. The result only hands the flag and the reply
// to the event's callFun.
#include "game/events/login/LoginSigninEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::login {

class LoginSigninCommand
    : public mvc::commands::RequestCommand<events::login::LoginSigninEvent, game::common::ServiceList::LOGIN_SIGNIN> {
public:
    // The parameters of the sign-in as the settings give them now.
    static rt::Ref<rt::DynObject> signinParameters();

protected:
    rt::Ref<rt::DynObject> params() override;
    bool isAlertError() const override { return false; }
    void result(bool isSuccess, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::login
