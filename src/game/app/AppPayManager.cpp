#include "game/app/AppPayManager.h"

#include <cstdlib>

#include "game/app/AppChannel.h"
#include "game/app/AppLanguageIndex.h"
#include "game/app/AppWebPageManager.h"
#include "game/app/ChannelProfile.h"
#include "game/app/StageWebPanel.h"
#include "game/common/AppConfig.h"
#include "game/common/AppManager.h"
#include "game/common/CommonNew.h"
#include "game/events/role/RoleGetInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/net/ResultManager.h"
#include "game/utils/Log.h"
#include "game/utils/SystemManager.h"
#include "game/vo/ServerSimpleVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "rt/DynObject.h"
#include "rt/ErrorEvent.h"
#include "rt/EventLoop.h"
#include "rt/Function.h"
#include "rt/IOErrorEvent.h"
#include "rt/LocationChangeEvent.h"
#include "rt/MovieClip.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/Singletons.h"
#include "rt/Stage.h"
#include "rt/Weakly.h"
#include "rt/StageWebView.h"
#include "rt/TextField.h"
#include "rt/URLLoader.h"
#include "rt/URLRequest.h"

namespace game::app {

using game::common::AppConfig;
using game::common::CommonNew;
using game::mvc::control::MvcEvent;
using game::mvc::control::MvcEventDispatcher;

RT_DEFINE_CLASS(AppPayManager, "game.app.AppPayManager") {}

namespace {

void debugLine(const rt::String& text) { postAppDebug(text); }

void chatLine(const rt::String& text) { game::utils::SystemManager::getInstance()->addChatDisplay(text); }

struct SettingsState : rt::Object {
    AppPayManager::Settings settings;
};

bool isDigits(const rt::String& s, std::size_t n) {
    if (s.length() != n) return false;
    for (std::size_t i = 0; i < n; ++i)
        if (s[i] < u'0' || s[i] > u'9') return false;
    return true;
}

rt::Ref<game::vo::main::RoleVO> role() {
    const auto& main = game::model::MainModelLocator::getInstance()->main;
    return main ? main->role() : nullptr;
}

// The success tip of the current language from the launcher's SingleData clip ("" for a
// language without one).
rt::String successTip() {
    const rt::String& language = CommonNew::language();
    const char16_t* field = nullptr;
    if (language == CommonNew::ZH_TW) field = u"text_zh_tw";
    else if (language == CommonNew::ZH_CN) field = u"text_zh_cn";
    else if (language == CommonNew::EN) field = u"text_en";
    else if (language == CommonNew::JP) field = u"text_jp";
    if (!field) return u"";
    auto clip = rt::as<rt::MovieClip>(AppConfig::getAppInstance(u"com.wyb.language.SingleData"));
    auto text = clip ? rt::as<rt::TextField>(clip->getChildByName(field)) : nullptr;
    return text ? text->text() : rt::String(u"");
}

// The address for the trace output: the account name (which signs the player in) as "***".
rt::String traced(const rt::String& address) {
    const rt::String key = u"username=";
    const int at = address.indexOf(key);
    if (at < 0) return address;
    const int from = at + static_cast<int>(key.length());
    const int end = address.indexOf(u"&", from);
    return address.substring(0, from) + u"***" + (end < 0 ? rt::String(u"") : address.substring(end));
}

}  // namespace

AppPayManager::Settings AppPayManager::Settings::fromEnvironment() {
    auto env = [](const char* name) {
        const char* v = std::getenv(name);
        return rt::String::fromUtf8(v ? v : "");
    };
    Settings s;
    s.mmAppId = env("NAVAL_MM_APP_ID");
    s.exchangeHost = env("NAVAL_MM_EXCHANGE_HOST");
    const rt::String success = env("NAVAL_MM_SUCCESS");
    if (!success.isEmpty()) {
        s.mmSuccessValues.clear();
        for (const rt::String& v : success.split(u","))
            if (!v.isEmpty()) s.mmSuccessValues.push_back(v);
    }
    return s;
}

AppPayManager::Settings& AppPayManager::settings() {
    return rt::Singletons::instance<SettingsState>([] { return rt::make<SettingsState>(); })->settings;
}

bool AppPayManager::MMResult::has(const rt::String& key) const {
    for (const auto& [k, v] : pairs)
        if (k == key) return true;
    for (const auto& k : withoutValue)
        if (k == key) return true;
    return false;
}

rt::String AppPayManager::MMResult::get(const rt::String& key) const {
    rt::String value = u"";
    for (const auto& [k, v] : pairs)
        if (k == key) value = v;
    return value;
}

AppPayManager::MMResult AppPayManager::MMResult::parse(const rt::String& text) {
    MMResult r;
    for (const rt::String& piece : text.split(u",")) {
        const int colon = piece.indexOf(u":");
        if (colon < 0) {
            r.withoutValue.push_back(piece);
            continue;
        }
        // "key:value" (a later colon belongs to the value's piece, as a split at every ":"
        // keeps only the second part).
        rt::String value = piece.substring(colon + 1);
        const int next = value.indexOf(u":");
        if (next >= 0) value = value.substring(0, next);
        r.pairs.emplace_back(piece.substring(0, colon), value);
    }
    return r;
}

AppPayManager::AppPayManager(Token) {}

AppPayManager::~AppPayManager() {
    for (const auto& exchange : exchanges_) {
        exchange->listeners.clear();
        try {
            exchange->loader->close();
        } catch (const std::exception&) {
        }
    }
    exchanges_.clear();
    releasePanel();
}

rt::String AppPayManager::mmPayCode(std::uint32_t totalfee) {
    const char16_t* tier = nullptr;
    switch (totalfee) {
        case 1: tier = u"01"; break;
        case 100: tier = u"02"; break;
        case 200: tier = u"03"; break;
        case 300: tier = u"04"; break;
        default: return u"";
    }
    const rt::String& id = settings().mmAppId;
    if (!isDigits(id, 12)) return u"";
    return id + tier;
}

rt::String AppPayManager::exchangeAddress(const MMResult& result) {
    rt::String host = settings().exchangeHost;
    if (!AppWebPageManager::isPageAddress(host)) return u"";
    while (host.endsWith(u"/")) host = host.substring(0, host.length() - 1);
    auto vo = AppConfig::serverSimpleVO().as<game::vo::ServerSimpleVO>();
    using P = AppWebPageManager;
    rt::String query = P::param(u"orderid", result.get(u"orderID")) + P::param(u"ordertype", result.get(u"orderType")) +
                       P::param(u"tradeid", result.get(u"tradeID")) + P::param(u"paycode", result.get(u"payCode")) +
                       P::param(u"username", CommonNew::username()) +
                       P::param(u"gameid", vo ? rt::toString(rt::Value(vo->gameID)) : rt::String(u"")) +
                       P::param(u"srvid", vo ? rt::toString(rt::Value(vo->serverID)) : rt::String(u"")) +
                       P::param(u"system", AppConfig::system()) + P::param(u"fbl", AppConfig::fbl()) +
                       P::param(u"deviceID", AppConfig::DEVICE_ID()) + P::param(u"fuid", CommonNew::FUID()) +
                       P::param(u"os", AppConfig::os()) + P::param(u"paytype", u"38");
    // "?orderid=...": the first pair without its "&".
    return host + EXCHANGE_PATH + u"?" + query.substring(1);
}

rt::String AppPayManager::payAddress(const game::vo::ServerSimpleVO& vo, const rt::String& itemName,
                                     std::uint32_t totalfee, std::uint32_t paytype) {
    using P = AppWebPageManager;
    return vo.payURL + u"?" + P::param(u"subject", itemName) + P::param(u"gold", rt::toString(rt::Value(totalfee))) +
           P::param(u"merchanturl", KEY) + P::param(u"username", CommonNew::username()) +
           P::param(u"gameid", rt::toString(rt::Value(vo.gameID))) +
           P::param(u"srvid", rt::toString(rt::Value(vo.serverID))) + P::param(u"system", AppConfig::system()) +
           P::param(u"fbl", AppConfig::fbl()) + P::param(u"deviceID", AppConfig::DEVICE_ID()) +
           P::param(u"fuid", CommonNew::FUID()) + P::param(u"os", AppConfig::os()) +
           P::param(u"paytype", rt::toString(rt::Value(paytype)));
}

bool AppPayManager::isReturnAddress(const rt::String& address, const rt::String& payURL) {
    const rt::String origin = AppWebPageManager::originOf(payURL);
    if (origin.isEmpty() || AppWebPageManager::originOf(address) != origin) return false;
    return address.indexOf(KEY) >= 0 && address.indexOf(u"merchanturl") < 0;
}

void AppPayManager::pay(const rt::Ref<rt::Stage>& stage, const rt::String& itemName, std::uint32_t totalfee,
                        const rt::Ref<rt::Function>& completeFun) {
    _completeFun = completeFun;
    auto r = role();
    if (!r) {
        debugLine(u"pay: no role signed in");
        return;
    }
    auto vo = AppConfig::serverSimpleVO().as<game::vo::ServerSimpleVO>();
    if (!vo) {
        debugLine(u"pay: no server chosen");
        return;
    }
    const ChannelProfile& profile = ChannelProfile::of(CommonNew::FUID());
    std::uint32_t paytype = 0;
    if (profile.pay == PayRoad::MM) {
        if (totalfee <= MM_LIMIT) {
            mmPay(totalfee);
            return;
        }
        paytype = MM_WEB_PAYTYPE;
    }
    const rt::String serverId = rt::toString(rt::Value(vo->serverID));
    auto data = rt::make<rt::DynObject>();
    switch (profile.pay) {
        case PayRoad::P91:
            data->set(u"needPayCoins", static_cast<double>(totalfee));
            data->set(u"payDescription", serverId + u"|" + CommonNew::language());
            postOnAppMain(u"91Pay", rt::Value(data));
            return;
        case PayRoad::P360:
        case PayRoad::Mobage:
            data->set(u"userNick", r->nickname);
            data->set(u"userID", r->uid);
            data->set(u"needPayCoins", static_cast<double>(totalfee));
            data->set(u"payDescription", serverId);
            postOnAppMain(profile.pay == PayRoad::P360 ? u"360Pay" : u"mobagePay", rt::Value(data));
            return;
        case PayRoad::MM:
        case PayRoad::Web: break;
    }
    webPay(stage, *vo, itemName, totalfee, paytype);
}

// ---- carrier billing -----------------------------------------------------------------------

void AppPayManager::mmPay(std::uint32_t totalfee) {
    const rt::String code = mmPayCode(totalfee);
    if (code.isEmpty()) debugLine(u"pay: no MM pay code for the amount " + rt::toString(rt::Value(totalfee)));
    common::AppManager::getInstance()->dispatchMMOrderEvent(code);
}

void AppPayManager::onMMPayComplete(rt::Event& e) {
    auto* event = dynamic_cast<MvcEvent*>(&e);
    const rt::String text = event ? rt::toString(event->data) : rt::String(u"");
    const MMResult result = MMResult::parse(text);
    if (!result.has(u"paySucceed")) {
        chatLine(MM_MALFORMED);
        return;
    }
    const rt::String succeed = result.get(u"paySucceed");
    bool ok = false;
    for (const rt::String& v : settings().mmSuccessValues)
        if (!succeed.isEmpty() && succeed == v) ok = true;
    if (!ok) {
        chatLine(MM_FAILED + result.get(u"errorCode"));
        return;
    }
    sendExchange(result);
}

void AppPayManager::sendExchange(const MMResult& result) {
    const rt::String address = exchangeAddress(result);
    if (address.isEmpty()) {
        debugLine(u"pay: the exchange service's host is not set (NAVAL_MM_EXCHANGE_HOST)");
        chatLine(rt::String(EXCHANGE_FAILED) + u"no exchange host");
        return;
    }
    auto exchange = std::make_shared<Exchange>();
    exchange->loader = rt::make<rt::URLLoader>();
    auto& loader = exchange->loader;
    loader->dataFormat = u"text";
    loader->maxBodyBytes = 64 * 1024;
    exchanges_.push_back(exchange);
    Exchange* raw = exchange.get();
    auto done = rt::weakly(this, [this, raw](const rt::String& line) {
        for (auto it = exchanges_.begin(); it != exchanges_.end(); ++it)
            if (it->get() == raw) {
                // The loader and its listeners go on a later turn, after their own notice.
                auto keep = *it;
                exchanges_.erase(it);
                if (auto* loop = rt::EventLoop::currentIfAny()) loop->post([keep] {});
                chatLine(line);
                return;
            }
    });
    exchange->listeners.add(*loader, rt::Event::COMPLETE, [done, raw](rt::Event&) {
        const rt::String reply = rt::toString(raw->loader->data);
        if (reply == u"true") done(EXCHANGE_SENT);
        else done(EXCHANGE_FAILED + game::utils::Log::excerpt(reply));
    });
    auto failed = [done, raw](rt::Event&) { done(EXCHANGE_FAILED + raw->loader->toString()); };
    exchange->listeners.add(*loader, rt::IOErrorEvent::IO_ERROR, failed);
    exchange->listeners.add(*loader, rt::SecurityErrorEvent::SECURITY_ERROR, failed);
    loader->load(rt::make<rt::URLRequest>(address));
}

// ---- web payment ---------------------------------------------------------------------------

void AppPayManager::webPay(const rt::Ref<rt::Stage>& stage, const game::vo::ServerSimpleVO& vo,
                           const rt::String& itemName, std::uint32_t totalfee, std::uint32_t paytype) {
    if (!AppWebPageManager::isPageAddress(vo.payURL)) {
        debugLine(u"pay: the server has no pay page");
        return;
    }
    // A page still open goes before the new one.
    releasePanel();
    refreshing_ = false;
    _stageWebPanel = rt::make<StageWebPanel>(
        stage, rt::weakly(this, [this](rt::LocationChangeEvent& e) { onLocation(u"onChange", e); }),
        rt::weakly(this, [this](rt::LocationChangeEvent& e) { onLocation(u"onChangeing", e); }),
        rt::weakly(this,
                   [this](rt::ErrorEvent& e) {
                       game::utils::Log::print(rt::Value(self<AppPayManager>()), u"onError", e.toString());
                   }),
        rt::weakly(this,
                   [this](rt::Event&) {
                       if (_stageWebPanel) check(_stageWebPanel->stageWebViewLocation());
                   }),
        rt::weakly(this, &AppPayManager::releasePanel));
    payURL_ = vo.payURL;
    auto r = role();
    goldBefore_ = r ? r->gold : 0;
    const rt::String address = payAddress(vo, itemName, totalfee, paytype);
    game::utils::Log::print(u"AppPayManager", traced(address));
    _stageWebPanel->showPanel(address, 0);
}

void AppPayManager::onLocation(const char16_t* name, rt::LocationChangeEvent& e) {
    game::utils::Log::print(u"AppPayManager", name, traced(e.location));
    if (!_stageWebPanel) return;
    if (auto view = _stageWebPanel->webView(); view && !view->title().isNull()) _stageWebPanel->setTitle(view->title());
    check(e.location);
}

void AppPayManager::check(const rt::String& address) {
    if (!_stageWebPanel || refreshing_ || !isReturnAddress(address, payURL_)) return;
    refreshing_ = true;
    _stageWebPanel->hidePanel();
    auto refresh = rt::make<game::events::role::RoleGetInfoEvent>(
        rt::weakly(this, [this](bool, const rt::Ref<rt::DynObject>&) { finish(); }));
    MvcEventDispatcher::dispatchEvent(u"main", refresh);
}

void AppPayManager::finish() {
    refreshing_ = false;
    auto r = role();
    const bool credited = r && static_cast<std::int64_t>(r->gold) > goldBefore_;
    const rt::String tip = credited ? successTip() : AppLanguageIndex::getInstance()->getLanguageMcByKey(u"paySubmitted");
    if (!tip.isEmpty() && !tip.startsWith(u"error:")) game::net::ResultManager::getInstance()->addSingleData(rt::Value(tip), u"");
    auto fn = _completeFun;
    _completeFun = nullptr;
    if (fn) fn->call();
}

void AppPayManager::releasePanel() {
    auto panel = std::move(_stageWebPanel);
    _stageWebPanel = nullptr;
    if (!panel) return;
    if (panel->parent()) panel->parent()->removeChild(panel);
    // The panel may be in the middle of its own notice (its hide's end): it goes on a later
    // turn, disposed of with its view and listeners.
    if (auto* loop = rt::EventLoop::currentIfAny()) loop->post([panel] {});
}

}  // namespace game::app
