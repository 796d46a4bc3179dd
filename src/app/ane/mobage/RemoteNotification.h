#pragma once
// The Mobage SDK's remote notifications (see Mobage.h): delivered to the platform listener.
#include "rt/Value.h"

namespace app::ane::mobage {

class RemoteNotification {
public:
    static void setListener();
};

}  // namespace app::ane::mobage
