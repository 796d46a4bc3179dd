/*
 * Holds a request while the hosting page runs a purchase, and sends it again once the page has
 * reported success and closed. qqBuyJsFun stores the request and clears the flag before it calls
 * the page; the success and cancel callbacks change that flag, and the close callback acts on it.
 * So the order of the page's calls matters: a close that comes before the success report repeats
 * nothing. There is one set of fields, so a new purchase replaces the request of the one before.
 * The price helpers use none of that state.
 */
#include "game/common/QQManager.h"

#include <cmath>

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/model/MainModelLocator.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/gameUI/chatnew/textGo/ITextGo.h"
#include "game/net/Service.h"
#include "game/utils/JSManager.h"
#include "game/utils/Log.h"
#include "game/utils/StringUtil.h"
#include "game/vo/compass/QQCompassBasicVO.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "rt/DynObject.h"
#include "rt/ExternalInterface.h"
#include "rt/Weakly.h"

namespace game::common {

using rt::ExternalInterface;

RT_DEFINE_CLASS(QQManager, "game.common.QQManager") {}

QQManager::QQManager(Token) {}

QQManager::~QQManager() {
    // _registered is set only after init has offered the three callbacks, so in the app build,
    // where init returns early, nothing is withdrawn here.
    if (!_registered) return;
    for (const char16_t* name : {BUY_SUCCESS, BUY_CANCEL, BUY_CLOSE})
        if (ExternalInterface::hasCallback(name)) ExternalInterface::addCallback(name, nullptr);
}

void QQManager::init() {
    if (AppConfig::isApp()) return;
    ExternalInterface::addCallback(BUY_SUCCESS, rt::weakly(this, [this](const std::vector<rt::Value>& args) {
        // The page may call with no argument; an undefined value then takes its place, and
        // contextOf turns it into an empty context.
        successCallBack(args.empty() ? rt::Value() : args[0]);
        return rt::Value();
    }));
    ExternalInterface::addCallback(BUY_CANCEL, rt::weakly(this, [this](const std::vector<rt::Value>& args) {
        errorCallBack(args.empty() ? rt::Value() : args[0]);
        return rt::Value();
    }));
    ExternalInterface::addCallback(BUY_CLOSE, rt::weakly(this, [this](const std::vector<rt::Value>&) {
        closeCallBack();
        return rt::Value();
    }));
    _registered = true;
}

bool QQManager::useQD(std::int32_t value) const {
    const auto& main = model::MainModelLocator::getInstance()->main;
    // Without a main model or a role the gold counts as not enough, so the answer rests on the
    // platform alone. Gold equal to the price is enough: 100 gold for a price of 100 gives false.
    const auto role = main ? main->role() : nullptr;
    if (role && role->gold >= value) return false;
    return CommonNew::is_QQ();
}

std::int32_t QQManager::QDSale(std::int32_t value) {
    // Rounded down, so 99 becomes 79 (from 79.2) and a price of 1 becomes 0.
    return static_cast<std::int32_t>(std::floor(static_cast<double>(value) * 0.8));
}

rt::String QQManager::diamondWord() {
    return lang(vo::compass::QQCompassBasicVO::isBule() ? u"010618" : u"010617");
}

rt::String QQManager::QQVIPTip(std::int32_t value) const {
    return utils::StringUtil::substitute(lang(u"010612"), diamondWord(), rt::numberToString(QDSale(value)));
}

void QQManager::qqBuyJsFun(const rt::String& url_param, double payID, const rt::Ref<vo::monitor::MonitorNetVO>& monitor,
                           net::ResultFun resultFun) {
    // Stored ahead of the page call, since closeCallBack may run within that call and reads these
    // fields. The cleared flag keeps an earlier success from counting for this purchase.
    _monitor = monitor;
    _resultFun = std::move(resultFun);
    _payID = payID;
    _successCallBack = false;
    if (AppConfig::isApp() || !ExternalInterface::available()) {
        utils::Log::print(this, u"QQ purchase not available without the hosting page:", url_param);
        return;
    }
    const auto& ui = Common::ui();
    // Locked before the call, so a page that closes its dialog within the call leaves it open.
    if (ui) ui->lock(true);
    try {
        utils::JSManager::getInstance()->qqBuy(url_param, monitor ? monitor->action : rt::String(u""));
    } catch (const std::exception& e) {
        // After a throw no closing callback can be counted on, so the lock taken above is released
        // here.
        if (ui) ui->lock(false);
        utils::Log::print(this, u"the page's buy failed:", rt::String::fromUtf8(e.what()));
    }
}

namespace {
// The page's `context` of a callback object, empty when the page sent none.
rt::String contextOf(const rt::Value& opt) {
    auto o = opt.as<rt::DynObject>();
    return o && o->hasOwn(u"context") ? rt::toString(o->get(u"context")) : rt::String(u"");
}
}  // namespace

void QQManager::debugLine(const rt::String& line) const {
    if (!CommonNew::debug()) return;
    const auto& ui = Common::ui();
    auto hud = ui ? ui->iGameUI() : nullptr;
    auto marquee = hud ? hud->textGo() : nullptr;
    if (marquee) marquee->addTextGo(line);
}

void QQManager::successCallBack(const rt::Value& opt) {
    debugLine(u"successCallBack_" + contextOf(opt));
    _successCallBack = true;
}

void QQManager::errorCallBack(const rt::Value& opt) {
    debugLine(u"errorCallBack" + contextOf(opt));
    _successCallBack = false;
}

void QQManager::closeCallBack() {
    debugLine(u"closeCallBack");
    if (_successCallBack && _monitor && _resultFun) {
        auto service = net::Service::getInstance(CHANNEL);
        service->isAlertError = true;
        service->resultFun(_resultFun);
        // The failed request's own parameters (the monitor record stays as posted) plus payid.
        auto params = rt::make<rt::DynObject>();
        if (auto posted = _monitor->urlVariablesData.as<rt::DynObject>())
            for (const auto& [key, value] : posted->members()) params->set(key, value);
        // Set after the copy, so it replaces a payid that the failed request may already have
        // carried.
        params->set(u"payid", _payID);
        service->send(_monitor->action, rt::Value(params), u"", 0);
        // Cleared so that a second close without a new success does not send the request twice.
        _successCallBack = false;
    }
    if (const auto& ui = Common::ui()) ui->lock(false);
}

}  // namespace game::common
