#pragma once
// The Mobage SDK's message box (see Mobage.h).
#include <functional>

#include "rt/Value.h"

namespace app::ane::mobage {

class AlertDialog {
public:
    // options: title and message; click (may be empty) runs when the player closes it.
    static void show(const rt::String& title, const rt::String& message, std::function<void()> click);
};

}  // namespace app::ane::mobage
