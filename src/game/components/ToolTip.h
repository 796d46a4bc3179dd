#pragma once
// The one tool-tip panel. So far the registration of its clients: addTarget records each
// client it is given (calls(), cleared at every registry reset); the panel itself comes with
// the tool tips.
#include <vector>

#include "game/components/IToolTip.h"

namespace game::components {

class ToolTip {
public:
    static void addTarget(IToolTip& target);
    static std::vector<IToolTip*>& calls();
};

}  // namespace game::components
