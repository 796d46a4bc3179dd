#pragma once
// The server clock, read by everything that shows a date or a count-down.
//
// It keeps `gap`, the device time at a request minus the server time of its reply plus the
// zone gap, so that a date built from serverTime() shows the server's wall clock in the
// server's time zone when read with the device's local-time fields (getHours, getMinutes, …).
// serverTime() is therefore a device-local reading of the server's wall clock, not an epoch
// instant, whenever the two zones differ; every count-down compares such readings only.
//
//   ServerTimeManager::getInstance()->start(next);   // the game initialisation, once
//   ServerTimeManager::getInstance()->startRotation(); // the first entry into the world
//   rt::Date shown(ServerTimeManager::getInstance()->serverTime());
//
// Background requests on the shared one-second timer (MyTimerManager), silent (no failure tip;
// the request overlay leaves both actions out), each closing its channel's pending request
// first:
//   "CheckTimeManager"     "login/time" on "login7" at start and then every 600 ticks; its
//                          reply corrects the clock (and brings the server's zone).
//   "RotationTimeManager"  "role/cd" on "role8" once an hour, at minute 3 or 4 and a second
//                          drawn with MyRandom once the hour has passed minute 5; its reply
//                          refreshes the cool-downs through the common update.
// The reply handling also corrects the clock from every other reply that carries "time" and
// no "timezone" (fixTime). Each correction reports the round trip to GoogleManager; the first
// one runs the start continuation, once.
//
// Corrections that cannot be made leave `gap` as it is: a failed check, a reply without data
// or without a numeric "time", and fixTime without a request date. Before the first
// correction `gap` is 0, so serverTime() is the device time.
//
// The listeners on the shared timer are removed when the manager goes away; a reply that
// arrives after that is dropped.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "rt/Forward.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::utils {

class MyTimerManager;

class ServerTimeManager : public rt::Object, public rt::Singleton<ServerTimeManager> {
    RT_CLASS(ServerTimeManager, rt::Object)
public:
    // The keys of the two listeners on the shared timer.
    static constexpr const char16_t* CHECK_KEY = u"CheckTimeManager";
    static constexpr const char16_t* ROTATION_KEY = u"RotationTimeManager";
    // Ticks between two time checks.
    static constexpr std::uint32_t check_seconds = 600;

    explicit ServerTimeManager(Token);
    ~ServerTimeManager() override;

    // The maintenance times as stored by the server notices; read back minus the gap (so with
    // nothing stored they read -gap).
    double closeTime() const { return _closeTime - gap; }
    void closeTime(double value) { _closeTime = value; }
    double startTime() const { return _startTime - gap; }
    void startTime(double value) { _startTime = value; }

    // The server's zone: "(+08:00)", "(-05:00)", "(+00:00)".
    rt::String timeZone() const;
    // The device time in ms minus the gap.
    double serverTime() const;
    double getGap() const { return gap; }

    // Stores the continuation (replacing one that has not run), runs one tick of the time check
    // at once and registers the check on the shared timer unless its key is registered. The
    // first start's tick sends the first check; a later start's tick counts like any other and
    // sends only on a multiple of check_seconds.
    void start(std::function<void()> firstFun);
    // Sends a time check now, out of the schedule (which stays as it is): the start-up's retry
    // after a first check that did not answer.
    void sendCheck();
    // Registers the hourly cool-down refresh unless its key is registered.
    void startRotation();
    // A correction from another reply: its "time" and the device date at which that request
    // was sent. A null date changes nothing.
    void fixTime(double serverTime, const rt::Ref<rt::Date>& requestDate);

    // Correction in ms: device time at the request - server time of the reply + zone gap.
    double gap = 0;

    // (device zone in hours - server zone) * 3 600 000; not a number before the first
    // correction.
    double zoneGap() const { return _zoneGap; }
    // The server's zone in whole hours east of UTC (0 until a reply brings "timezone").
    std::int32_t serverZone() const { return _serverZone; }

private:
    void onTimer(rt::Event& e);
    void onRotationTimer(rt::Event& e);
    // One tick of the time check (also the one each start runs).
    void check();
    // The correction from a reply's data; requestDate: when that request was sent.
    void result(bool isSuccess, const rt::Ref<rt::DynObject>& data, const rt::Ref<rt::Date>& requestDate);
    // Registers the handler under key unless the key is registered.
    template <class H>
    void listen(const char16_t* key, H handler);

    std::uint32_t _times = 0;
    // The device date at which the last time check was sent, or the date given to fixTime.
    rt::Ref<rt::Date> _requestDate;
    bool _isInit = true;
    std::function<void()> _firstFun;
    std::int32_t _serverZone = 0;
    double _closeTime = 0;
    double _startTime = 0;
    double _zoneGap = std::numeric_limits<double>::quiet_NaN();
    std::int32_t _rMinutes = -1;
    std::int32_t _rSeconds = -1;
    // The shared timer the listeners were put on.
    std::weak_ptr<MyTimerManager> _timers;
};

}  // namespace game::utils
