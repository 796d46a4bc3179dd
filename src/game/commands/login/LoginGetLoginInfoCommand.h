#pragma once
// "login/getlogininfo" with the signed-in user's uid, alerts off. On success the reply's own
// keys are stored (applyLoginInfo) and, on the QQ platform, the login is reported to the
// compass; then, on success and on failure, the event's callFun gets the flag and the reply.
#include "game/events/login/LoginGetLoginInfoEvent.h"
#include "game/mvc/commands/RequestCommand.h"

namespace game::commands::login {

class LoginGetLoginInfoCommand
    : public mvc::commands::RequestCommand<events::login::LoginGetLoginInfoEvent,
                                           game::common::ServiceList::LOGIN_GET_LOGIN_INFO> {
public:
    // Reads a login information reply key by key, each only when the reply holds it:
    //   username, email              CommonNew::username / email (texts)
    //   is_goldship_exists           MainModelLocator (flag), then the HUD's gift button
    //   is_goldequip_exists          MainModelLocator (flag)
    //   finding_categories           a new list of FindingLoginVO in the miracle catalogue, read
    //                                as a list of category records (commands::common::
    //                                FINDING_CATEGORY, each named by its title); one that is
    //                                none is refused with one failure logged
    //   chatkey, chat_host           Config::chatServerKey / chatServerAddr (texts)
    //   chat_port                    Config::chatServerPort (unsigned; a text port gives 0)
    //   vip_url, forum_url, recharge_url, gm_qq, home_url   Config (texts)
    //   ships                        MainVO::ships from MainVO::getShipsHashMap, read as a list
    //                                of ship records (commands::common::SHIP); one that is none
    //                                is refused with one failure logged
    //   keep_alive_seconds           Config (unsigned)
    //   change_nickname_price        Config (integer)
    //   qq                           parsed, then copied into the model's own QQVO object
    //   task_closed                  GameTargetManager::setValue for each id
    // A key that is absent keeps the earlier value. A list or object key holding a value of
    // another kind is logged and skipped; the other keys are still read.
    static void applyLoginInfo(const rt::Ref<rt::DynObject>& data);

protected:
    rt::Ref<rt::DynObject> params() override;
    bool isAlertError() const override { return false; }
    void result(bool isSuccess, const rt::Ref<rt::DynObject>& data) override;
};

}  // namespace game::commands::login
