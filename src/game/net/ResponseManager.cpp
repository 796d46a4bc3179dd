/*
 * Applies a decoded reply to the game and turns an error in it into a reaction on screen.
 * onResponse wraps handle in a catch; handle updates the monitor record and the clocks, runs the
 * result function, then passes an error to onError or a result to ResultManager. onError searches
 * two tables, the first by the error's type and the second by its action, with otherAction as the
 * fallback alert. The reactions are plain functions that get what they need through a Context.
 */
#include "game/net/ResponseManager.h"

#include "game/common/AppConfig.h"
#include "game/common/Common.h"
#include "game/common/GameUpdateManager.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/QQCompassManager.h"
#include "game/common/QQManager.h"
#include "game/common/ServiceList.h"
#include "game/common/WindowName.h"
#include "game/components/Alert.h"
#include "game/events/common/UpdateEvent.h"
#include "game/module/dock/DockSupply.h"
#include "game/events/core/CloseEvent.h"
#include "game/module/gameUI/IGameUI.h"
#include "game/module/inn/InnOpener.h"
#include "game/module/monitor/MonitorManager.h"
#include "game/module/vip/Vip.h"
#include "game/mvc/control/MvcEvent.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/module/story/QuickAttack.h"
#include "game/net/ResultManager.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/JSManager.h"
#include "game/utils/Log.h"
#include "game/utils/SystemManager.h"
#include "game/utils/ServerTimeManager.h"
#include "game/vo/compass/QQCompassBasicVO.h"
#include "game/vo/item/ItemBasicVO.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "rt/DynObject.h"

namespace game::net {

using common::ServiceList;
using vo::monitor::MonitorNetVO;

namespace {

// The error's members; a value that is not an object reads as an empty one.
struct ErrorView {
    rt::Ref<rt::DynObject> obj;
    rt::Value raw;
    rt::Value get(const char16_t* key) const { return obj ? obj->get(key) : rt::Value(); }
    rt::String text(const char16_t* key) const {
        // An error given as a bare text is its own message.
        if (!obj && raw.isString() && rt::String(key) == u"message") return raw.asString();
        // A missing or null member reads as an empty text, so type and action can be compared with
        // the tables without a check first.
        rt::Value v = get(key);
        return v.isNullish() ? rt::String(u"") : rt::toString(v);
    }
};

// Holds references to onError's locals and arguments, so it is valid only while onError runs; a
// reaction that defers work must copy what it needs.
struct Context {
    const ErrorView& error;
    const rt::Ref<MonitorNetVO>& monitor;
    const ResultFun& resultFun;
    bool isAlertError;

    void tip() const { ResultManager::getInstance()->addSingleData(rt::Value(error.text(u"message")), monitor->action); }
    void shortage() const { common::GameUpdateManager::getInstance()->enoughDo(error.text(u"action")); }
    void alert(const rt::String& text, components::Alert::CloseHandler handler = nullptr) const {
        components::Alert::show(text, std::nullopt, std::move(handler), true, 0, u"alert3");
    }
};

void closeActivity(const Context&, const char16_t* category) {
    utils::SystemManager::getInstance()->closeWorldGameByCategory(category);
}

// First by error type: the reaction, and whether the action still counts.
struct TypeRule {
    const char16_t* type;
    void (*react)(const Context&);
    bool stop;
};

// Rows with stop set end the handling before the action is read. The others do both: type
// ERROR_NOT_ENOUGH_GOLDS with action GOLD opens the VIP panel outside QQ and then still shows the
// GOLD alert.
const TypeRule kTypeRules[] = {
    {u"ERROR_ACTION_CARGO_SPACES_CHANGE",
     [](const Context&) {
         components::Alert::show(vo::item::ItemBasicVO::getColor(common::lang(u"200143"), u"ff1e00", false),
                                 components::Alert::Flags{{common::lang(u"200144")}}, nullptr, true, 0, u"alert3");
     },
     true},
    {u"ERROR_USER_NOT_EXISTS", [](const Context&) {}, true},
    {u"ERROR_ACQUIRE_EXCEED", [](const Context&) {}, true},
    {u"ERROR_QQ_LOGOUT", [](const Context&) { utils::JSManager::getInstance()->relogin(); }, true},
    {u"ERROR_POPULAR_FINISH", [](const Context& c) { closeActivity(c, u"GAME_CATEGORY_POPULAR"); }, false},
    {u"ERROR_BOSS_DISAPPEARED", [](const Context& c) { closeActivity(c, u"GAME_CATEGORY_BOSS"); }, false},
    {u"ERROR_CORPS_FINISH", [](const Context& c) { closeActivity(c, u"GAME_CATEGORY_CORPS"); }, false},
    {u"ERROR_ACTION_NEED_VIP_LEVEL_NOT_REQUIRED", [](const Context&) { module::vip::showVipPanel(); }, false},
    {u"ERROR_NOT_ENOUGH_GOLDS",
     [](const Context&) {
         if (!common::CommonNew::is_QQ()) module::vip::showVipPanel();
     },
     false},
};

// The message of a "GOLD" error shown in the app: its link made a link inside the client. Only
// a message with "href" followed by "target" is rewritten; any other message stays as it is.
rt::String inClientLink(const rt::String& message) {
    int href = message.indexOf(u"href");
    int target = message.indexOf(u"target");
    // One test covers two cases: a missing target gives -1, which is below any href found, and a
    // target ahead of the href cannot mark the link's end.
    if (href < 0 || target <= href) return message;
    // Starting one character before target keeps the space between the attributes. For href='x'
    // target='y', href is 0 and target 9, so the tail from index 8 gives href='event:#'
    // target='y'.
    return message.substring(0, href) + u"href='event:#'" + message.substring(target - 1);
}

// Quits only when the close event's detail equals the text 010301 in the current language; with
// another detail the game goes on.
void exitFun(events::core::CloseEvent& e) {
    if (rt::toString(e.detail) == common::lang(u"010301")) module::gameUI::quitGame();
}

struct ActionRule {
    const char16_t* action;
    void (*react)(const Context&);
};

// The action texts are distinct, so the order of the rows does not matter. IGNORE needs its empty
// row, since an action without a row ends in otherAction's alert.
const ActionRule kActionRules[] = {
    {u"TIP", [](const Context& c) { c.tip(); }},
    {u"EXIT", [](const Context& c) { c.alert(c.error.text(u"message"), exitFun); }},
    {u"IGNORE", [](const Context&) {}},
    {u"SUPPLY",
     [](const Context& c) {
         c.tip();
         c.shortage();
         module::story::closeQuickAttack();
         module::dock::showDockSupply();
     }},
    {u"GOLD",
     [](const Context& c) {
         if (common::CommonNew::is_QQ()) {
             // On QQ this purchase call takes the place of the alert and gets the failed request's
             // monitor record and result function.
             common::QQManager::getInstance()->qqBuyJsFun(c.error.text(u"url_param"), rt::toNumber(c.error.get(u"payid")), c.monitor,
                               c.resultFun);
             return;
         }
         rt::String message = c.error.text(u"message");
         c.alert(common::AppConfig::isApp() ? inClientLink(message) : message);
     }},
    {u"COIN",
     [](const Context& c) {
         module::gameUI::showSupplementCoinsPanel();
         c.tip();
         c.shortage();
     }},
    {u"REPUTATION",
     [](const Context& c) {
         c.tip();
         c.shortage();
     }},
    {u"MILITARY",
     [](const Context& c) {
         c.tip();
         c.shortage();
     }},
    {u"SAILOR",
     [](const Context& c) {
         c.tip();
         c.shortage();
         module::story::closeQuickAttack();
         if (common::Common::ui()) module::inn::showInn(common::WindowName::INN_SAILORS_TAB);
     }},
};

void otherAction(const Context& c) {
    // The periodic checks (the server clock's and the cool-down refresh) stay silent when their
    // requester is; every other action alerts whatever its requester says.
    const rt::String& action = c.monitor->action;
    // The action compared here is the request's, from the monitor record, not the error's own
    // action, which matched no row.
    if (!c.isAlertError &&
        (action == ServiceList::LOGIN_TIME.actionText() || action == ServiceList::GET_CD_LIST.actionText()))
        return;
    rt::String text = c.error.text(u"message");
    if (common::CommonNew::debug()) text = text + u"\n" + c.error.text(u"debug");
    c.alert(text);
}

}  // namespace

ResponseManager::ResponseManager(Token) {}

void ResponseManager::onResponse(bool isSuccess, const rt::Ref<rt::DynObject>& data, const ResultFun& resultFun,
                                 const rt::Ref<MonitorNetVO>& monitor, bool isAlertError) {
    // Steps finished before an exception keep their effect; nothing is rolled back. Only
    // exceptions derived from std::exception stop here.
    try {
        handle(isSuccess, data, resultFun, monitor, isAlertError);
    } catch (const std::exception& e) {
        utils::Log::print(u"ResponseManager", monitor ? monitor->action : rt::String(u""), utils::Log::text(e));
    }
}

void ResponseManager::handle(bool isSuccess, const rt::Ref<rt::DynObject>& data, const ResultFun& resultFun,
                             const rt::Ref<MonitorNetVO>& monitor, bool isAlertError) {
    // Written first so that the QQ reporting, the update event's listeners and the result function
    // all find the request's action in the reply.
    data->set(u"action", monitor->action);
    if (data->hasOwn(u"in")) monitor->serverGetDateTime = data->getNumber(u"in");
    if (data->hasOwn(u"out")) {
        monitor->serverResponeDateTime = data->getNumber(u"out");
        _out = monitor->serverResponeDateTime;
    }
    if (common::CommonNew::is_QQ())
        common::QQCompassManager::getInstance()->parseResponse(data, monitor->action, monitor->moduleID);
    if (data->hasOwn(u"compass") && data->get(u"compass").isObject()) {
        using vo::compass::QQCompassBasicVO;
        rt::Value compass = data->get(u"compass");
        QQCompassBasicVO::APP_ID() = rt::toUint32(rt::getProperty(compass, u"appid"));
        QQCompassBasicVO::setDomain(rt::toUint32(rt::getProperty(compass, u"domain")));
        QQCompassBasicVO::OP_OPEN_ID() = rt::toString(rt::getProperty(compass, u"opopenid"));
        QQCompassBasicVO::SOURCE() = rt::toString(rt::getProperty(compass, u"source"));
    }
    if (data->hasOwn(u"time") && !data->hasOwn(u"timezone")) {
        // Has to come before the update event and the result function, so that code they reach
        // reads the corrected time, and before serverTime() is used below.
        utils::ServerTimeManager::getInstance()->fixTime(data->getNumber(u"time"), monitor->requestClintFixTime);
    }
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::common::UpdateEvent>(rt::Value(data)));
    if (resultFun) {
        // Only a fight report's result function gets the reply text; for other actions the text is
        // empty, so they must work from data.
        bool withText = monitor->action == ServiceList::FIGHT_GET_REPORT.actionText();
        resultFun(isSuccess, data, withText ? monitor->responeString : rt::String());
    }
    const auto& clock = utils::ServerTimeManager::getInstance();
    // Time passed since the server's "out", plus the clock's gap: serverTime 5300, "out" 5000 and
    // a gap of 20 give 320. It is set before the record is passed on to the two managers below.
    monitor->clintRuningTime = clock->serverTime() - monitor->serverResponeDateTime + clock->getGap();
    module::monitor::MonitorManager::getInstance()->addMessage(monitor);
    utils::GoogleManager::getInstance()->sendTimeOut(monitor);
    module::gameUI::refreshActivityIcons();
    module::gameUI::refreshGiftButton();
    // The result function has already run by now, so the reactions come on top of what it did. If
    // a reply has both members, its result is not queued.
    if (data->hasOwn(u"error")) {
        onError(data->get(u"error"), monitor, resultFun, isAlertError);
    } else if (data->hasOwn(u"result")) {
        ResultManager::getInstance()->addResultData(data->get(u"result"), monitor->action);
    }
}

void ResponseManager::onError(const rt::Value& error, const rt::Ref<MonitorNetVO>& monitor, const ResultFun& resultFun,
                              bool isAlertError) {
    // An error given as bare text has no type and no action, so it passes both tables and reaches
    // otherAction with itself as the message.
    ErrorView view{error.as<rt::DynObject>(), error};
    Context c{view, monitor, resultFun, isAlertError};
    rt::String type = view.text(u"type");
    for (const TypeRule& rule : kTypeRules) {
        if (type == rt::String(rule.type)) {
            rule.react(c);
            if (rule.stop) return;
            // Leaves the type loop only; the action is still looked up.
            break;
        }
    }
    rt::String action = view.text(u"action");
    for (const ActionRule& rule : kActionRules) {
        if (action == rt::String(rule.action)) {
            rule.react(c);
            return;
        }
    }
    otherAction(c);
}

}  // namespace game::net
