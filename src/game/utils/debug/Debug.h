#pragma once
// The on-screen debug console. The panel comes with the diagnostics; until then this is what the
// game calls of it, and the lines go nowhere.
#include "rt/String.h"

namespace game::utils::debug {

class Debug {
public:
    Debug() = delete;

    // Appends one line to the console.
    static void trace(const rt::String& line);
};

}  // namespace game::utils::debug
