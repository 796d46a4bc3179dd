#pragma once
// The HTTP requester of one channel label (the `channel` of a ServiceList record). send posts
// the parameters, extended by the common request keys, as one JSON text to the game server at
// CommonNew::service() + action + "?" + the client clock; the decoded reply goes, with the
// request's monitor record, to ResponseManager, which ends by calling the request's result
// function.
//
// Two ways to send. From C++, request() sends a ServiceList record in one call, with its own
// result function and options, and leaves the label's settable state alone:
//
//   Service::request(ServiceList::LOGIN_TIME, rt::null, [](bool ok, const auto& data, const auto&) {...},
//                    {.isAlertError = false});
//
// The game's own form sets the label's result function (and alert flag) and then sends; both
// stay with the label for its later sends:
//
//   auto s = Service::getInstance(u"guild4");
//   s->resultFun(fn);
//   s->send(u"guilds/get_info", params);
//
// One request per label is in flight: a new send first closes the pending one (its reply never
// arrives and its overlay entry is hidden). The result function and the alert flag in force
// when send is called travel with that request, so a dropped or later send never redirects
// an earlier reply. Different labels load in parallel.
//
// Failures: while the main state is locked, nothing is sent (logged) and the request's result
// function is called on the next turn with false and a reply holding only "action", so every
// caller's wait ends on its failure path; the pending request of the label stays. A network failure
// or an HTTP status other than 2xx shows the tip of text "010505" (when the request's alert flag is
// on), is recorded in the monitor's failure list and reported; a reply that is not a JSON object is
// written to the debug console (its first 200 characters, escaped) and reported; in both cases no
// result function runs: the request's unanswered function (RequestOptions::onUnanswered) runs
// instead, after the failure is reported.
#include <cstdint>
#include <functional>
#include <optional>

#include "game/common/ServiceList.h"
#include "game/net/ResultFun.h"
#include "game/vo/Forward.h"
#include "rt/Connections.h"
#include "rt/EventDispatcher.h"
#include "rt/Forward.h"

namespace game::net {

// What goes with one Service::request besides its record and parameters.
struct RequestOptions {
    bool isAlertError = true;  // a network failure shows the failure tip
    rt::String fullUrl = u"";  // non-empty: used unchanged instead of the service URL
    std::uint32_t moduleID = 0;
    // Called instead of the result function when no reply can be read (a network failure, an
    // HTTP status other than 2xx, a reply that is not a JSON object); null: nothing.
    std::function<void()> onUnanswered = nullptr;
};

class Service : public rt::Object {
    RT_CLASS(Service, rt::Object)
    struct Private;

public:
    // The requester of the label, made on its first use. Nothing about it changes.
    static rt::Ref<Service> getInstance(const rt::String& channel);
    // Sends the record's action with params (a dynamic object or null) on the record's requester;
    // onReply and options go with this request only.
    static void request(const common::ServiceList::Record& record, const rt::Value& params, ResultFun onReply,
                        const RequestOptions& options = {});
    // Closes every channel but those of the heartbeat, the server-time check, the harbour list
    // and the cool-down list.
    static void closeAllChannel();
    // A copy of request parameters for logs and the monitor: the values of "passkey", "sid"
    // and "sessionid" (at any depth of nested objects) read "***". Anything else is shared.
    static rt::Value masked(const rt::Value& params);
    // The test flag of the request layer (the developer console's "@@stes@@"); false at start
    // and after every registry reset. Nothing reads it yet.
    static bool& isTest();

    explicit Service(const Private* token);
    ~Service() override;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // Whether a network failure of the next send shows the failure tip.
    bool isAlertError = true;

    // The result function that the next send takes with it.
    const ResultFun& resultFun() const { return _resultFun; }
    void resultFun(ResultFun fun) { _resultFun = std::move(fun); }

    // Posts one request. urlVariablesData is a dynamic object of parameters or null (the
    // caller's object is not changed). A non-empty fullUrl is used unchanged.
    void send(const rt::String& action, const rt::Value& urlVariablesData = rt::null,
              const rt::String& fullUrl = u"", std::uint32_t moduleID = 0);
    // Cancels the pending request, if any, and hides its overlay entry.
    void close();

    // A request is in flight.
    bool pending() const { return _pending.has_value(); }
    // The record of the last send.
    const rt::Ref<vo::monitor::MonitorNetVO>& monitorNetVO() const { return _monitorNetVO; }

    // Why the latest request of this label failed, for diagnostics: the HTTP status (0: no
    // reply came) and the cause (the loader's error text, or why the reply does not decode).
    struct Failure {
        std::int32_t status = 0;
        rt::String cause;
    };
    const Failure& lastFailure() const { return _lastFailure; }

    // Called after each failed request of this label, once it is reported: with its record and
    // the error event's type, or JSON_ERROR for a reply that is not a JSON object. For a
    // driver that waits on one request (the start-up); null: nobody.
    static constexpr const char16_t* JSON_ERROR = u"jsonError";
    using FailureFun = std::function<void(const rt::Ref<vo::monitor::MonitorNetVO>& monitor, const rt::String& errorType)>;
    void failureFun(FailureFun fun) { _failureFun = std::move(fun); }

private:
    struct Pending {
        rt::Ref<vo::monitor::MonitorNetVO> monitor;
        ResultFun resultFun;
        bool isAlertError = true;
        std::int32_t status = 0;
        std::function<void()> onUnanswered;
    };

    void completeHandler(rt::Event& e);
    void errorHandler(rt::Event& e);
    void statusHandler(rt::HTTPStatusEvent& e);
    void failed(Pending& p, const rt::String& errorType);
    std::optional<Pending> take();
    void post(const rt::String& action, const rt::Value& params, const rt::String& fullUrl, std::uint32_t moduleID,
              ResultFun resultFun, bool alert, std::function<void()> onUnanswered = nullptr);
    // A request not sent (the main state locked): its result function gets the failure.
    void dropped(const rt::String& action, ResultFun resultFun);

    rt::Ref<rt::URLLoader> _loader;
    ResultFun _resultFun;
    rt::Ref<vo::monitor::MonitorNetVO> _monitorNetVO;
    std::optional<Pending> _pending;
    Failure _lastFailure;
    FailureFun _failureFun;
    rt::Connections _loaderListeners;  // on _loader
};

}  // namespace game::net
