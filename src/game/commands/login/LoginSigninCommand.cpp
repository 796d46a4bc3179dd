/*
 * Builds the sign-in request for the platform named by FUID, logs a masked form of it and passes
 * the reply to the event's callback without reading it. Three platforms add an object with their
 * own identifiers; the rest are told apart by whether a session id is present.
 */
#include "game/commands/login/LoginSigninCommand.h"

#include "com/norrik/utils/MyObjectUtils.h"
#include "game/common/AppConfig.h"
#include "game/common/CommonNew.h"
#include "game/common/Version.h"
#include "game/net/Service.h"
#include "game/utils/Log.h"
#include "rt/DynObject.h"

namespace game::commands::login {

using common::AppConfig;
using common::CommonNew;

rt::Ref<rt::DynObject> LoginSigninCommand::signinParameters() {
    const auto& initData = common::Version::initData();
    const rt::Value key = initData ? initData->get(u"passkey") : rt::Value();
    // A missing initData or passkey becomes an empty text, so toString never sees a null value.
    const rt::String passkey = key.isNullish() ? rt::String(u"") : rt::toString(key);
    const rt::String& fuid = CommonNew::FUID();
    auto p = rt::make<rt::DynObject>();
    // Adds the three common fields and then the platform's object under its own name: for
    // FUID_MOBAGE, passkey, fuid, sid and mbga holding id.
    auto withSdk = [&](const char16_t* name, rt::Ref<rt::DynObject> sdk) {
        p->set(u"passkey", passkey);
        p->set(u"fuid", fuid);
        p->set(u"sid", AppConfig::appSid());
        p->set(name, rt::Value(sdk));
    };
    auto sdk = rt::make<rt::DynObject>();
    if (fuid == CommonNew::FUID_91New) {
        sdk->set(u"uin", AppConfig::app91Uin());
        sdk->set(u"sessionid", AppConfig::app91Sid());
        withSdk(u"91", sdk);
    } else if (fuid == CommonNew::FUID_360SJ) {
        sdk->set(u"360id", AppConfig::app360id());
        withSdk(u"360", sdk);
    } else if (fuid == CommonNew::FUID_MOBAGE) {
        sdk->set(u"id", AppConfig::mobageUID());
        withSdk(u"mbga", sdk);
    } else if (AppConfig::appSid().isEmpty()) {
        p->set(u"passkey", passkey);
        p->set(u"fuid", fuid);
    } else {
        // With a session id present, sid is sent in place of passkey.
        p->set(u"sid", AppConfig::appSid());
        p->set(u"fuid", fuid);
    }
    return p;
}

rt::Ref<rt::DynObject> LoginSigninCommand::params() {
    rt::Ref<rt::DynObject> p = signinParameters();
    // Only the log gets the result of masked; the request returns p.
    utils::Log::print(u"LoginSigninCommand",
                      com::norrik::utils::MyObjectUtils::getObjectString(net::Service::masked(rt::Value(p)), 1));
    return p;
}

void LoginSigninCommand::result(bool isSuccess, const rt::Ref<rt::DynObject>& data) {
    if (event().callFun) event().callFun(isSuccess, data);
}

}  // namespace game::commands::login
