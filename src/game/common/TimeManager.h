#pragma once
// The client clock: the device's wall-clock time read once, when the clock is made, then
// advanced by the runtime's monotonic millisecond counter, so later changes of the device clock
// do not move it. The request layer appends its value to every request address.
#include "game/common/interfaces/ITimeManager.h"
#include "rt/Reflection.h"

namespace game::common {

class TimeManager : public rt::Object, public interfaces::ITimeManager {
    RT_CLASS(TimeManager, rt::Object)
    struct TimeManagerEnforcer;  // the construction token; only getInstance can make one

public:
    static rt::Ref<TimeManager> getInstance();

    // Fails with rt::Error "单例，请使用getInstance()获取实例" without a token.
    explicit TimeManager(const TimeManagerEnforcer* token);

    // Milliseconds since 1970-01-01 UTC.
    double time() const override;
    void setTime(double v) override;

private:
    double _lastTime;    // getTimer() when the base time was taken
    double _serverTime;  // the base time, epoch milliseconds
};

}  // namespace game::common
