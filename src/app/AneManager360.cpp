#include "app/AneManager360.h"

#include <cmath>

#include "app/SdkSettings.h"
#include "app/ane/NativeExtensions.h"
#include "app/ane/Qh360Extension.h"
#include "game/common/AppConfig.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/utils/Log.h"
#include "rt/DynObject.h"
#include "rt/StatusEvent.h"

namespace app {

using game::common::AppConfig;
using game::mvc::control::MvcEvent;
using game::utils::Log;
using ane::Qh360Extension;

RT_DEFINE_CLASS(AneManager360, "app.AneManager360") {}

rt::String AneManager360::SERVER_NOTIFY_URL() {
    return SdkSettings::get(u"QH360_ROOT") + u"/mobiles/360/android/wyb/notify.ashx";
}
rt::String AneManager360::GET_USER_INFO_URL() {
    return SdkSettings::get(u"QH360_ROOT") + u"/mobiles/360/android/wyb/getuserinfo.ashx?access_token=";
}
rt::String AneManager360::GET_TOKEN_URL() {
    return SdkSettings::get(u"QH360_ROOT") + u"/mobiles/360/android/wyb/getaccesstoken.ashx?code=";
}

rt::String AneManager360::amountOf(double needPayCoins) {
    const double amount = std::trunc(needPayCoins * 10);
    return rt::numberToString(std::isfinite(amount) ? amount : 0);
}

AneManager360::AneManager360(Token) : ChannelBridge(u"360") { init(); }

void AneManager360::init() {
    listen(u"AppMain", u"360Login", &AneManager360::on360Login);
    listen(u"AppMain", u"360AppClickBBS", &AneManager360::onAppClickBBS);
    listen(u"AppMain", u"360AppLogout", &AneManager360::onAppLoginOut360);
    listen(u"AppMain", u"360Pay", &AneManager360::onPay360);
}

void AneManager360::initSDK() {
    if (AppConfig::system() == rt::String(AppConfig::IOS)) return sdkMissing(u"the other platform");
    if (!Qh360Extension::isSupported()) return sdkMissing(u"no 360 extension on this device");
    const auto& sdk = Qh360Extension::getInstance();
    sdk->Qh360Init(RATE, SERVER_NOTIFY_URL(), GET_TOKEN_URL(), GET_USER_INFO_URL());
    sdkListeners_.clear();
    sdkListeners_.add(*sdk, rt::StatusEvent::STATUS, [this](rt::Event& e) { statusHandler(e); });
    Log::print(this, u"init360");
}

void AneManager360::statusHandler(rt::Event& e) {
    auto& status = static_cast<rt::StatusEvent&>(e);
    const rt::String& code = status.code;
    const rt::String& level = status.level;
    auto dataOf = [&]() -> rt::Ref<rt::DynObject> {
        return rt::getProperty(ane::NativeExtension::payloadOf(level), u"data").as<rt::DynObject>();
    };
    auto text = [](const rt::Ref<rt::DynObject>& d, const char16_t* name) {
        const rt::Value v = d->get(name);
        return v.isNullish() ? rt::String(u"") : rt::toString(v);
    };
    if (code == u"Qh360Init") {
        Log::print(this, u"Qh360Init complete");
        initSDKComplete();
    } else if (code == u"TOKEN_INFO") {
        auto d = dataOf();
        if (!d) return;
        Log::print(this, u"获得token数据");
        _access_token = text(d, u"access_token");
        _refresh_token = text(d, u"refresh_token");
    } else if (code == u"QIHOO_USER_INFO") {
        auto d = dataOf();
        if (!d) return;
        Log::print(this, u"获得用户数据");
        _avatar = text(d, u"avatar");
        _id = text(d, u"id");
        _name = text(d, u"name");
        AppConfig::app360id() = _id;
        Log::print(this, _avatar, u"|", _id, u"|", _name);
    } else if (code == u"LOGIN_COMPLETE") {
        Log::print(this, u"登陆成功LOGIN_COMPLETE");
        loginComplete();
    } else if (code == u"Qh360Pay") {
        if (level == u"0") {
            Log::print(this, u"Qh360Pay 支付状态 成功");
            payComplete();
        } else if (level == u"-1" || level == u"1" || level == u"-2") {
            Log::print(this, u"Qh360Pay 支付状态", level);
        }
    } else if (code == u"Qh360ExitGame") {
        Log::print(this, u"Qh360ExitGame退出成功");
        logoutComplete();
    }
}

void AneManager360::on360Login(rt::Event&) {
    if (unavailable()) return;
    Qh360Extension::getInstance()->Qh360LogIn(true, false);
    Log::print(this, u"360login...");
}

void AneManager360::onAppClickBBS(rt::Event&) {
    if (unavailable()) return;
    Qh360Extension::getInstance()->Qh360EnterBBS(0);
    Log::print(this, u"Qh360EnterBBS");
}

void AneManager360::onAppLoginOut360(rt::Event& e) {
    if (unavailable()) return;
    keepCloseFun(e);
    Qh360Extension::getInstance()->Qh360ExitGame(0);
}

void AneManager360::onPay360(rt::Event& e) {
    if (unavailable()) return;
    const rt::Value& data = static_cast<MvcEvent&>(e).data;
    const rt::String userNick = rt::toString(rt::getProperty(data, u"userNick"));
    const rt::String userID = rt::toString(rt::getProperty(data, u"userID"));
    const double coins = rt::toNumber(rt::getProperty(data, u"needPayCoins"));
    const rt::String description = rt::toString(rt::getProperty(data, u"payDescription"));
    const rt::String amount = amountOf(coins);
    Qh360Extension::getInstance()->Qh360Pay(false, userNick, userID, u"元宝", amount, description);
    Log::print(this, u"代币充值_", u"usernick:", userNick, u"userID", userID, u"needPayCoins:", rt::toNumber(amount),
               u"payDescription:", description);
}

}  // namespace app
