#pragma once
// The common handling of every decoded reply, in this order: the request's action is written
// into the reply, the server's "in"/"out" times go to the monitor record, the QQ reporting is
// fed, the server clock is corrected from "time" (unless the reply has "timezone"), the common
// update event is dispatched on "main", the request's result function runs, the record goes to
// the monitor, the HUD refreshes two elements, and finally "error" goes to the error reactions
// or else "result" to the reward pop-ups.
//
// An exception thrown by the common update or by the result function ends the handling of that
// reply at that step; it is logged and goes no further.
//
// isAlertError is the request's own (its requester's at the send): an error of the periodic
// checks ("login/time", "role/cd") whose action has no reaction of its own shows no alert when
// it is false; every other action's alert shows either way.
#include "game/net/ResultFun.h"
#include "game/vo/Forward.h"
#include "rt/Singleton.h"
#include "rt/Value.h"

namespace game::net {

class ResponseManager : public rt::Object, public rt::Singleton<ResponseManager> {
public:
    explicit ResponseManager(Token);

    void onResponse(bool isSuccess, const rt::Ref<rt::DynObject>& data, const ResultFun& resultFun,
                    const rt::Ref<vo::monitor::MonitorNetVO>& monitor, bool isAlertError = true);
    // The "out" of the last reply that had one; 0 before.
    double out() const { return _out; }

private:
    void handle(bool isSuccess, const rt::Ref<rt::DynObject>& data, const ResultFun& resultFun,
                const rt::Ref<vo::monitor::MonitorNetVO>& monitor, bool isAlertError);
    void onError(const rt::Value& error, const rt::Ref<vo::monitor::MonitorNetVO>& monitor, const ResultFun& resultFun,
                 bool isAlertError);

    double _out = 0;
};

}  // namespace game::net
