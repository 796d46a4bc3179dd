#pragma once
// The Mobage bank's items (see Mobage.h).
#include <functional>

#include "app/ane/mobage/ErrorCode.h"
#include "rt/Value.h"

namespace app::ane::mobage {

class Inventory {
public:
    static void getItem(const rt::String& itemId, std::function<void(const rt::Value& itemData)> success,
                        std::function<void(const ErrorCode&)> error);
};

}  // namespace app::ane::mobage
