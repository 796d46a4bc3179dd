#pragma once
// The Mobage SDK's token authorisation (see Mobage.h).
#include <functional>

#include "app/ane/mobage/ErrorCode.h"
#include "rt/Value.h"

namespace app::ane::mobage {

class Auth {
public:
    static void authorizeToken(const rt::String& token, std::function<void(const rt::String& verifier)> success,
                               std::function<void(const ErrorCode&)> error);
};

}  // namespace app::ane::mobage
