#pragma once
// The client clock: the device's wall-clock time read once, when the clock is made, then
// advanced by the runtime's monotonic millisecond counter, so later changes of the device clock
// do not move it. The request layer appends its value to every request address.
#include "game/common/interfaces/ITimeManager.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace game::common {

class TimeManager : public rt::Object, public interfaces::ITimeManager, public rt::Singleton<TimeManager> {
    RT_CLASS(TimeManager, rt::Object)
public:
    explicit TimeManager(Token);

    // Milliseconds since 1970-01-01 UTC.
    double time() const override;
    void setTime(double v) override;

private:
    double _lastTime;    // getTimer() when the base time was taken
    double _serverTime;  // the base time, epoch milliseconds
};

}  // namespace game::common
