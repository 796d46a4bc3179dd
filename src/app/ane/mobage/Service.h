#pragma once
// The Mobage SDK's community screen (see Mobage.h; not the game's request class).
#include <functional>

#include "rt/Value.h"

namespace app::ane::mobage {

class Service {
public:
    // dismiss runs when the screen closes.
    static void showCommunityUI(std::function<void()> dismiss);
};

}  // namespace app::ane::mobage
