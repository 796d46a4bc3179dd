#pragma once
// An error of the Mobage SDK (see Mobage.h): its code and description.
#include "rt/Value.h"

namespace app::ane::mobage {

struct ErrorCode {
    int code = 0;
    rt::String description;
    // From the answer's {"code", "description"}.
    static ErrorCode of(const rt::Value& v);
    // "ErrorCode <code>: <description>"
    rt::String toString() const;
};

}  // namespace app::ane::mobage
