#pragma once
// A shake effect for a display object and the emptying of a display container.
#include <cstdint>

#include "rt/Forward.h"
#include "rt/Object.h"

namespace com::norrik::utils {

class MyDisplayObject {
public:
    // Steps dis around a square of side `offset` to the right and below its start, one circuit
    // per four ticks of `speed` ms, 4 * times + 2 ticks in all, the last back at the start.
    // Ignored while another shake runs (whatever object it names).
    static void shake(const rt::Ref<rt::DisplayObject>& dis, std::uint32_t times = 2, std::uint32_t offset = 4,
                      std::uint32_t speed = 32);
    // Removes every child. A null container is the null-reference error.
    static void removeAllChildren(const rt::Ref<rt::DisplayObjectContainer>& container);

private:
    static bool& isShake();
};

}  // namespace com::norrik::utils
