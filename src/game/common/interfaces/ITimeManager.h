#pragma once
// The client clock as its users hold it (Common::time()): milliseconds since 1970-01-01 UTC.
#include "rt/Reflection.h"

namespace game::common::interfaces {

class ITimeManager {
    RT_INTERFACE(ITimeManager)
public:
    virtual ~ITimeManager() = default;

    virtual double time() const = 0;
    // The clock reads v now and advances from there.
    virtual void setTime(double v) = 0;
};

}  // namespace game::common::interfaces
