#pragma once
// flash.system.System basics.
#include <cstdint>

#include "rt/String.h"

namespace rt {

class System {
public:
    // Bytes of memory the process holds (its resident size; 0 when unknown).
    static double totalMemory();
    // The platform's forced collection: nothing to do here (memory is released as it goes).
    static void gc() {}
    // Puts text on the general clipboard (as text).
    static void setClipboard(const String& text);
    // Whether external text without a byte-order mark is read in the system code page (a
    // recorded switch: the runtime always reads UTF-8). False again after a singleton reset.
    static bool useCodePage();
    static void setUseCodePage(bool v);
};

}  // namespace rt
