#include "app/AneManager91.h"

#include <cmath>
#include <exception>

#include "app/SdkSettings.h"
#include "app/ane/NdCommplatform.h"
#include "game/app/AppMain.h"
#include "game/common/AppConfig.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/utils/Log.h"
#include "rt/Date.h"
#include "rt/NativeApplication.h"
#include "rt/Stage.h"
#include "rt/StatusEvent.h"
#include "rt/ThrottleEvent.h"
#include "rt/XML.h"

namespace app {

using game::common::AppConfig;
using game::mvc::control::MvcEvent;
using game::utils::Log;
using ane::NdCommplatform;

RT_DEFINE_CLASS(AneManager91, "app.AneManager91") {}

std::uint32_t AneManager91::APP_ID() { return rt::toUint32(rt::toNumber(SdkSettings::get(u"ND91_APP_ID"))); }
rt::String AneManager91::APP_KEY() { return SdkSettings::get(u"ND91_APP_KEY"); }

AneManager91::AneManager91(Token) : ChannelBridge(u"91"), random_(std::random_device{}()) { init(); }

void AneManager91::init() {
    listen(u"AppMain", u"91Login", &AneManager91::on91Login);
    listen(u"AppMain", u"91AppClickGM", &AneManager91::onAppClickGM91);
    listen(u"AppMain", u"91AppLogout", &AneManager91::onAppLoginOut91);
    listen(u"AppMain", u"91Pay", &AneManager91::onPay91);
}

void AneManager91::later(double ms, void (AneManager91::*fn)()) { timers_.after(ms, this, fn); }

void AneManager91::initSDK() {
    if (AppConfig::system() == rt::String(AppConfig::IOS)) return sdkMissing(u"the other platform");
    if (!NdCommplatform::isSupported()) return sdkMissing(u"no 91 extension on this device");
    const auto& sdk = NdCommplatform::getInstance();
    sdkListeners_.clear();
    sdkListeners_.add(*sdk, rt::StatusEvent::STATUS, [this](rt::Event& e) { statusHandler(e); });
    sdk->ndSetScreenOrientation(0);
    sdk->ndSetRestartWhenSwitchAccount(true);
    sdk->init91SDK(APP_ID(), APP_KEY(), 0);
    Log::print(this, u"init91SDK");
}

void AneManager91::initSDKComplete() {
    rt::Ref<rt::Stage> stage = game::app::AppMain::appStage();
    if (!stage) stage = rt::Stage::getInstance();
    listeners_.add(*stage, rt::ThrottleEvent::THROTTLE, [this](rt::Event& e) { pauseHandler(e); });
    Log::print(this, u"stage:1");
    ChannelBridge::initSDKComplete();
}

std::optional<std::int32_t> AneManager91::levelOf(const rt::String& level) {
    const std::string s = level.toUtf8();
    if (s.empty()) return std::nullopt;
    std::size_t i = s[0] == '-' || s[0] == '+' ? 1 : 0;
    if (i == s.size()) return std::nullopt;
    for (; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
    const double d = rt::toNumber(level);
    if (std::fabs(d) > 2147483647.0) return std::nullopt;
    return static_cast<std::int32_t>(d);
}

void AneManager91::statusHandler(rt::Event& e) {
    auto& status = static_cast<rt::StatusEvent&>(e);
    const rt::String& code = status.code;
    const rt::String& level = status.level;
    const std::optional<std::int32_t> n = levelOf(level);
    auto is = [&](std::int32_t v) { return n && *n == v; };
    if (code == u"NdLoginFunction") {
        Log::print(this, u"NdLoginFunction");
        Log::print(this, u"账号登陆:");
        if (is(0)) {
            Log::print(this, u"登录成功");
            loginComplete91();
        } else if (is(-12)) {
            Log::print(this, u"取消登录");
        } else {
            Log::print(this, u"登录错误：" + level);
        }
    } else if (code == u"NdUniPayFunction") {
        Log::print(this, u"NdUniPayFunction");
        Log::print(this, u"同步购买消息:");
        if (is(0)) {
            Log::print(this, u"购买成功");
            payComplete91();
        } else if (is(-18004)) {
            Log::print(this, u"取消购买");
        } else {
            Log::print(this, u"购买失败：" + level);
        }
    } else if (code == u"NdUniPayAsynFunction") {
        Log::print(this, u"NdUniPayAsynFunction");
        Log::print(this, u"异步购买:");
        if (is(0)) Log::print(this, u"购买成功");
        else if (is(-18004)) Log::print(this, u"取消购买");
        else if (is(-6004)) Log::print(this, u"直购支付，短信已经发送");
        else if (is(-4004)) Log::print(this, u"订单已提交");
        else Log::print(this, u"购买失败：" + level);
    } else if (code == u"NdSearchPayResultInfoFunction") {
        Log::print(this, u"searchPayResultInfoDidFinish:bSuccess:buyInfo:");
        Log::print(this, u"查询订单:");
        searchPayResult(level);
    } else if (code == u"NdSetOnPlatformBackgroundFunction") {
        Log::print(this, u"NdSetOnPlatformBackgroundFunction:");
        Log::print(this, u"退出91SDK界面");
    } else if (code == u"NdInitFunction") {
        Log::print(this, u"NdInitFunction");
        Log::print(this, u"初始化:");
        if (is(0)) {
            Log::print(this, u"正常初始化");
            initSDKComplete();
        } else if (is(1)) {
            update();
        } else if (is(-12)) {
            Log::print(this, u"关闭应用(传入的Activity已关闭，其他的自己处理)");
        } else {
            Log::print(this, u"初始化错误：" + level);
        }
    } else if (code == u"NdPauseFunction") {
        Log::print(this, u"NdPauseFunction");
        Log::print(this, u"关闭暂停页");
    } else if (code == u"NdExitFunction") {
        Log::print(this, u"NdExitFunction");
        Log::print(this, u"退出应用");
        logoutComplete();
    } else if (code == u"NdSetOnSwitchAccountListenerFunction") {
        Log::print(this, u"NdSetOnSwitchAccountListenerFunction");
        Log::print(this, u"切换账号");
    } else {
        Log::print(this, code + u"\n" + level);
    }
}

void AneManager91::searchPayResult(const rt::String& level) {
    try {
        auto xml = rt::XML::parse(level);
        auto text = [&](const char16_t* name) { return xml->child(name)->toString(); };
        if (levelOf(text(u"responseCode")) != 0) {
            Log::print(this, u"订单查询失败");
            return;
        }
        Log::print(this, u"orderSerial:" + rt::numberToString(rt::toNumber(text(u"orderSerial"))));
        Log::print(this, u"goodsId:" + text(u"goodsId"));
        Log::print(this, u"goodsName:" + text(u"goodsName"));
        Log::print(this, u"goodsCount:" + text(u"goodsCount"));
        Log::print(this, u"payDescription:" + text(u"payDescription"));
    } catch (const std::exception&) {
        Log::print(this, u"订单查询失败");
    }
}

void AneManager91::loginComplete91() {
    const auto& sdk = NdCommplatform::getInstance();
    const rt::String sid = sdk->ndGetSessionId();
    const bool logined = sdk->ndIsLogin();
    const rt::String uin = sdk->ndGetLoginUin();
    const rt::String nick = sdk->ndGetNickName();
    Log::print(this, rt::String(u"isLogined:") + (logined ? u"true" : u"false") + u"\nloginUin:" + uin +
                         u"\nnickName:" + nick);
    AppConfig::app91Sid() = sid;
    AppConfig::app91Uin() = uin;
    sdk->ndToolBarShow(1);
    Log::print(this, u"登陆成功显示91工具条");
    sdk->ndSetOnPlatformBackground();
    loginComplete();
}

void AneManager91::payComplete91() {
    payComplete();
    later(3000, &AneManager91::payComplete);
}

void AneManager91::update() {
    Log::print(this, u"强制升级，游戏退出");
    later(1000, &AneManager91::quit);
}

void AneManager91::quit() { rt::NativeApplication::getInstance()->exit(0); }

void AneManager91::pauseHandler(rt::Event& e) {
    const auto* t = dynamic_cast<rt::ThrottleEvent*>(&e);
    if (!t) return;
    if (t->state() == rt::ThrottleEvent::RESUME) {
        if (!isAppForeground && !missing()) {
            NdCommplatform::getInstance()->ndPause();
            isAppForeground = true;
        }
        Log::print(this, u"pauseHandler: resume");
    } else if (t->state() == rt::ThrottleEvent::PAUSE) {
        Log::print(this, u"pauseHandler: pause");
    } else if (t->state() == rt::ThrottleEvent::THROTTLE_STATE) {
        const bool foreground = missing() || NdCommplatform::getInstance()->ndCheckAppOnForeground();
        if (!foreground) isAppForeground = false;
        Log::print(this, rt::String(u"pauseHandler: THROTTLE, foreground:") + (foreground ? u"true" : u"false"));
    }
}

void AneManager91::on91Login(rt::Event&) {
    if (unavailable()) return;
    NdCommplatform::getInstance()->ndLogin();
    Log::print(this, u"91login...");
}

void AneManager91::onAppClickGM91(rt::Event&) {
    if (unavailable()) return;
    const int result = NdCommplatform::getInstance()->ndUserFeedBack();
    Log::print(this, u"NdUserFeedBack:" + rt::numberToString(result));
}

void AneManager91::onAppLoginOut91(rt::Event& e) {
    if (unavailable()) return;
    keepCloseFun(e);
    NdCommplatform::getInstance()->ndExit();
}

void AneManager91::onPay91(rt::Event& e) {
    if (unavailable()) return;
    const rt::Value& data = static_cast<MvcEvent&>(e).data;
    const rt::String orderId = createGUID();
    const std::int32_t amount = rt::toInt32(rt::getProperty(data, u"needPayCoins"));
    const rt::String description = rt::toString(rt::getProperty(data, u"payDescription"));
    const int result = NdCommplatform::getInstance()->ndUniPayForCoin(orderId, amount, description);
    Log::print(this, u"代币充值_", result, u"cooOrderSerial:", orderId, u"needPayCoins:", amount, u"payDescription:",
               description);
}

rt::String AneManager91::createGUID() {
    static constexpr char16_t kHex[] = u"0123456789abcdef";
    std::uniform_int_distribution<int> digit(0, 15);
    std::u16string s;
    auto add = [&](int n) {
        for (int i = 0; i < n; ++i) s += kHex[digit(random_)];
    };
    add(8);
    for (int i = 0; i < 3; ++i) {
        s += u'-';
        add(4);
    }
    s += u'-';
    const rt::String time = u"0000000" + rt::numberToString(std::floor(rt::Date::now()), 16).toUpperCase();
    s += time.substring(static_cast<double>(time.length() - 8)).toLowerCase().view();
    add(4);
    return rt::String(s);
}

}  // namespace app
