/*
 * Posts each request as JSON text through one loader per channel label and turns the loader's
 * events into the end of that request. What a request needs at its end (monitor record, result
 * function, alert flag, HTTP status) travels in _pending, which post fills just before loading.
 * The complete handler, the error handler and close() all empty it through take(), so whichever
 * comes first ends the request and a later one finds nothing to do. A readable reply goes on to
 * ResponseManager; a failure is reported and ends in the label's failure function and the
 * request's onUnanswered.
 */
#include "game/net/Service.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "game/common/AppConfig.h"
#include "game/common/ClientClock.h"
#include "game/common/Common.h"
#include "game/common/CommonNew.h"
#include "game/common/Lang.h"
#include "game/common/ServiceList.h"
#include "game/common/Version.h"
#include "game/model/MainModelLocator.h"
#include "game/model/RequestPointManager.h"
#include "game/module/gameUI/setting/AutoBuySettingManager.h"
#include "game/module/monitor/MonitorManager.h"
#include "game/net/ResultManager.h"
#include "game/net/ResponseManager.h"
#include "game/ui/main/IRequestModalMovie.h"
#include "game/utils/GoogleManager.h"
#include "game/utils/Log.h"
#include "game/utils/ServerTimeManager.h"
#include "game/utils/StringUtil.h"
#include "game/utils/debug/Debug.h"
#include "game/vo/monitor/MonitorNetVO.h"
#include "rt/Date.h"
#include "rt/DynObject.h"
#include "rt/HTTPStatusEvent.h"
#include "rt/IOErrorEvent.h"
#include "rt/JSON.h"
#include "rt/SecurityErrorEvent.h"
#include "rt/Timing.h"
#include "rt/Singletons.h"
#include "rt/URLLoader.h"
#include "rt/URLRequest.h"
#include "rt/Weakly.h"

namespace game::net {

RT_DEFINE_CLASS(Service, "game.net.Service") { c.var(u"isAlertError", &Service::isAlertError); }

using common::ServiceList;
using vo::monitor::MonitorNetVO;

struct Service::Private {};

namespace {

// The request-wait overlay's end of a request (none when there is no overlay).
void hideOverlay(const rt::String& action) {
    if (rt::Ref<ui::main::IRequestModalMovie> overlay = common::Common::request()) overlay->hide(action);
}

// The requesters by label, in the order of their first use.
struct Channels {
    // Owns the requesters, so a label's result function, alert flag and last failure last between
    // its requests.
    std::vector<std::pair<rt::String, rt::Ref<Service>>> dict;
    // Maps a label to its position in dict. Entries are only appended, never removed or reordered,
    // so a stored position stays valid.
    std::unordered_map<rt::String, std::size_t> index;
};

Channels& channels() {
    return *rt::Singletons::instance<Channels>([] { return rt::make<Channels>(); });
}

struct TestFlag {
    bool isTest = false;
};

constexpr const char16_t* kPasskey = u"passkey";
constexpr const char16_t* kMasked = u"***";

// The sign-in secrets and the identity of the real-name registration ("login/idcard").
bool isSecretKey(const rt::String& key) {
    return key == kPasskey || key == u"sid" || key == u"sessionid" || key == u"truename" || key == u"idcard";
}

}  // namespace

// The index entry is written before the append, while dict.size() is still the position the new
// requester will take: the first label gets 0, the second 1.
rt::Ref<Service> Service::getInstance(const rt::String& channel) {
    Channels& c = channels();
    auto it = c.index.find(channel);
    rt::Ref<Service> s;
    if (it == c.index.end()) {
        static const Private token;
        s = rt::make<Service>(&token);
        c.index.emplace(channel, c.dict.size());
        c.dict.emplace_back(channel, s);
    } else {
        s = c.dict[it->second].second;
    }
    return s;
}

// Descends through nested dynamic objects and builds new ones, so the caller's object keeps its
// real values: {sid: "a", sub: {passkey: "b", n: 1}} gives {sid: "***", sub: {passkey: "***", n:
// 1}}.
rt::Value Service::masked(const rt::Value& params) {
    auto object = params.as<rt::DynObject>();
    if (!object) return params;
    auto copy = rt::make<rt::DynObject>();
    for (const auto& [key, value] : object->members())
        copy->set(key, isSecretKey(key) ? rt::Value(kMasked) : masked(value));
    return rt::Value(copy);
}

bool& Service::isTest() {
    return rt::Singletons::instance<TestFlag>([] { return rt::make<TestFlag>(); })->isTest;
}

void Service::closeAllChannel() {
    static const ServiceList::Record* const kept[] = {&ServiceList::LOGIN_KEEP_ALIVE, &ServiceList::LOGIN_TIME,
                                                      &ServiceList::DISCOVER_GET_HARBORS, &ServiceList::GET_CD_LIST};
    // close() may reach other channels through the overlay: walk a copy.
    auto dict = channels().dict;
    // Labels are compared, not actions, so whatever is in flight on a kept record's channel
    // survives, even a request of another record sharing that label.
    for (auto& [label, service] : dict) {
        bool keep = false;
        for (const auto* r : kept) keep = keep || label == r->channelText();
        if (!keep) service->close();
    }
}

Service::Service(const Private* token) : _loader(rt::make<rt::URLLoader>()), _monitorNetVO(rt::make<MonitorNetVO>()) {
    // Private can be named only inside the class, so outside code has no token to pass except
    // null, which is refused here. getInstance stays the one way to make a requester.
    if (!token) throw rt::Error(u"Singleton Class", 6);
    _loader->dataFormat = u"text";
    _loaderListeners.on(*_loader, rt::SecurityErrorEvent::SECURITY_ERROR, this, &Service::errorHandler);
    _loaderListeners.on(*_loader, rt::IOErrorEvent::IO_ERROR, this, &Service::errorHandler);
    _loaderListeners.on(*_loader, rt::HTTPStatusEvent::HTTP_STATUS, this, &Service::statusHandler);
    _loaderListeners.on(*_loader, rt::Event::COMPLETE, this, &Service::completeHandler);
}

Service::~Service() {
    // The listeners go first, so that closing the loader cannot call a handler of an object being
    // destroyed.
    _loaderListeners.clear();
    if (_loader->loading()) {
        try {
            _loader->close();
        } catch (const rt::Error&) {
        }
    }
}

// Calls post directly instead of send, so the label's stored result function and isAlertError are
// neither used nor changed.
void Service::request(const common::ServiceList::Record& record, const rt::Value& params, ResultFun onReply,
                      const RequestOptions& options) {
    getInstance(record.channelText())
        ->post(record.actionText(), params, options.fullUrl, options.moduleID, std::move(onReply), options.isAlertError,
               options.onUnanswered);
}

// Passes a copy of _resultFun, which leaves the label's own in place for its next send. No
// unanswered function goes along on this path.
void Service::send(const rt::String& action, const rt::Value& urlVariablesData, const rt::String& fullUrl,
                   std::uint32_t moduleID) {
    post(action, urlVariablesData, fullUrl, moduleID, _resultFun, isAlertError);
}

void Service::post(const rt::String& action, const rt::Value& urlVariablesData, const rt::String& fullUrl,
                   std::uint32_t moduleID, ResultFun resultFun, bool alert, std::function<void()> onUnanswered) {
    // Tested before anything is touched: a send refused here neither closes the label's pending
    // request nor replaces its monitor record.
    if (model::MainModelLocator::getInstance()->isLocked()) {
        dropped(action, std::move(resultFun));
        return;
    }

    // The parameters, then the common keys over them.
    auto body = rt::make<rt::DynObject>();
    // Copies the parameters into a fresh object, so the keys added below never reach the caller's.
    // Those are set afterwards and win over a parameter of the same name: a caller's "mute" is
    // replaced.
    if (auto params = urlVariablesData.as<rt::DynObject>()) {
        for (const auto& [key, value] : params->members()) body->set(key, value);
    } else if (!urlVariablesData.isNullish()) {
        throw rt::TypeError(u"Service.send: the request parameters must be an object or null.");
    }
    auto& initData = common::Version::initData();
    // Before the start parameters exist the key is still sent, with the value null.
    body->set(kPasskey, initData ? initData->get(kPasskey) : rt::Value(rt::null));
    body->set(u"s_ver", common::Common::s_ver());
    body->set(u"system", common::AppConfig::system());
    body->set(u"os", common::AppConfig::os());
    body->set(u"fbl", common::AppConfig::fbl());
    body->set(u"deviceID", common::AppConfig::DEVICE_ID());
    body->set(u"u_uid", common::Common::uid());
    body->set(u"mute", !module::gameUI::setting::AutoBuySettingManager::getInstance()->getAutoSetting(
                           u"broadcast_consumer_infor", module::gameUI::setting::AutoBuySettingManager::FUNCTION));

    // The clock is floored to a whole number for the query: at 1234.7 the URL ends in "?1234". A
    // full URL gets no such suffix.
    rt::String url = fullUrl.isEmpty()
                         ? common::CommonNew::service() + action + u"?" + rt::numberToString(std::floor(common::clientClock()))
                         : fullUrl;
    auto request = rt::make<rt::URLRequest>(url);
    request->setMethod(u"POST");
    request->data = rt::JSON::stringify(rt::Value(body));

    const bool overlay = static_cast<bool>(common::Common::request());
    if (overlay) model::RequestPointManager::getInstance()->setPointByAction(action);

    // The pending request goes first, with its own overlay entry.
    close();

    auto monitor = rt::make<MonitorNetVO>();
    monitor->action = action;
    monitor->moduleID = moduleID;
    _monitorNetVO = monitor;

    if (overlay) {
        // Read again instead of reusing the earlier check, because close() above runs overlay
        // code, after which the overlay may be gone.
        rt::Ref<ui::main::IRequestModalMovie> shown = common::Common::request();
        if (shown) shown->show(action);
    }

    // The request text was already made from the unmasked body, so masking affects only what the
    // monitor record keeps.
    rt::Value shown = masked(rt::Value(body));
    monitor->requestClintFixTime = rt::make<rt::Date>();
    monitor->requestDateTime = utils::ServerTimeManager::getInstance()->serverTime();
    monitor->requestClintDataTime = rt::Date::now();
    monitor->urlVariablesData = shown;

    // Set before load, so that an event raised as early as the load call itself already finds its
    // request. Status 0 means that no HTTP status has come yet.
    _pending = Pending{monitor, std::move(resultFun), alert, 0, std::move(onUnanswered)};
    _loader->load(request);
}

void Service::dropped(const rt::String& action, ResultFun resultFun) {
    utils::Log::print(u"Service", u"not sent while the main state is locked:", action);
    if (!resultFun) return;
    // The caller's wait ends as after a refused reply, on a later turn as a reply would come: an
    // empty reply, no common update, no alert.
    rt::callLater(rt::weakly(this, [action, fun = std::move(resultFun)] {
        auto nothing = rt::make<rt::DynObject>();
        nothing->set(u"action", action);
        fun(false, nothing, rt::String());
    }));
}

void Service::close() {
    if (_loader->loading()) {
        // An error from the loader is swallowed so that the steps below still run and the overlay
        // entry does not stay up.
        try {
            _loader->close();
        } catch (const rt::Error&) {
        }
    }
    std::optional<Pending> p = take();
    if (p) hideOverlay(p->monitor->action);
}

std::optional<Service::Pending> Service::take() {
    std::optional<Pending> p = std::move(_pending);
    // Moving from an optional leaves it engaged with a moved-from value, so without the reset
    // pending() would still report a request.
    _pending.reset();
    return p;
}

void Service::statusHandler(rt::HTTPStatusEvent& e) {
    // Only noted here; the complete or error handler that follows judges it.
    if (_pending) _pending->status = e.status();
}

void Service::completeHandler(rt::Event&) {
    std::optional<Pending> p = take();
    if (!p) return;
    // A completed load can still carry an error status: 404 goes to failed, 200 or 204 goes on,
    // and 0 (no status reported) is left to the JSON parsing to decide.
    if (p->status != 0 && (p->status < 200 || p->status > 299)) {
        _lastFailure = Failure{p->status, u"HTTP " + rt::numberToString(p->status)};
        failed(*p, rt::IOErrorEvent::IO_ERROR);
        return;
    }
    const rt::Ref<MonitorNetVO>& monitor = p->monitor;
    monitor->responeDateTime = utils::ServerTimeManager::getInstance()->serverTime();
    monitor->responeClintDateTime = rt::Date::now();
    hideOverlay(monitor->action);

    rt::String text = rt::toString(_loader->data);
    rt::Ref<rt::DynObject> data;
    rt::String cause = u"not a JSON object";
    try {
        // Valid JSON that is no object, such as a bare number, throws nothing but leaves data
        // null, so it ends in the same branch with the preset cause.
        data = rt::JSON::parse(text).as<rt::DynObject>();
    } catch (const rt::Error& e) {
        cause = e.message();
    }
    if (!data) {
        // Not a JSON object: nothing downstream can read it.
        _lastFailure = Failure{p->status, cause};
        monitor->respone = text;
        utils::debug::Debug::clear();
        utils::debug::Debug::trace(rt::String(u"转换json数据失败 | ") + utils::Log::excerpt(text));
        utils::debug::Debug::trace(utils::Log::excerpt(monitor->respone));
        utils::Log::print(u"Service", u"转换json数据失败", monitor->action);
        utils::GoogleManager::getInstance()->sendJsonError(monitor);
        if (_failureFun) _failureFun(monitor, JSON_ERROR);
        if (p->onUnanswered) p->onUnanswered();
        return;
    }
    monitor->responeString = text;
    // Only an "error" without a "result" counts as failure: {error} gives false, while {error,
    // result}, {result} and {} give true.
    bool isSuccess = !(data->hasOwn(u"error") && !data->hasOwn(u"result"));
    // The request was taken out of _pending above, so a result function that sends again on this
    // label does not cancel the one it is answering.
    ResponseManager::getInstance()->onResponse(isSuccess, data, p->resultFun, monitor, p->isAlertError);
}

void Service::errorHandler(rt::Event& e) {
    std::optional<Pending> p = take();
    if (!p) return;
    auto* err = dynamic_cast<rt::ErrorEvent*>(&e);
    // An event that is not an ErrorEvent has no text, so its type stands in as the cause.
    _lastFailure = Failure{p->status, err ? err->text : e.type()};
    failed(*p, e.type());
}

void Service::failed(Pending& p, const rt::String& errorType) {
    const rt::Ref<MonitorNetVO>& monitor = p.monitor;
    hideOverlay(monitor->action);
    if (p.isAlertError) {
        rt::String tip = utils::StringUtil::substitute(common::lang(u"010505"), monitor->action);
        // The part before "@@" is the digit that ResultManager's tip format expects; the action
        // name is filled into the text after it.
        ResultManager::getInstance()->addSingleData(rt::String(u"3@@") + tip, u"");
    }
    // The loader keeps the body of its last reply: it is this request's only when a reply came.
    if (p.status != 0 && !_loader->data.isNullish()) monitor->respone = rt::toString(_loader->data);
    monitor->responeDateTime = utils::ServerTimeManager::getInstance()->serverTime();
    monitor->responeClintDateTime = rt::Date::now();
    module::monitor::MonitorManager::getInstance()->addError(monitor);
    utils::GoogleManager::getInstance()->sendNetError(monitor->action, errorType);
    // Runs after the monitor record is complete and reported, and before the request's own
    // function, so a driver waiting on the label hears of the failure first.
    if (_failureFun) _failureFun(monitor, errorType);
    if (p.onUnanswered) p.onUnanswered();
}

}  // namespace game::net
