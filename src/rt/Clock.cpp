/*
 * Implements the system-backed clock: elapsed time comes from the steady clock, so changes to the
 * system time don't disturb it.
 */
#include "rt/Clock.h"

namespace rt {

Clock::~Clock() = default;

RealClock::RealClock() : start_(std::chrono::steady_clock::now()) {}

double RealClock::now() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

double RealClock::wallNow() const {
    using namespace std::chrono;
    // Cut to whole milliseconds, unlike now(), which keeps fractions.
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

}  // namespace rt
