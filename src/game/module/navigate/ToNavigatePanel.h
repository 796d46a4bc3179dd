#pragma once
// The sailing confirmation panel for a harbour (so far it records the harbour records it is asked
// to show; the voyage's checks and request come with the panel).
#include <vector>

#include "rt/Value.h"

namespace game::module::navigate {

class ToNavigatePanel {
public:
    static void showPanel(const rt::Value& value = rt::null);
    static const std::vector<rt::Value>& shown();
};

}  // namespace game::module::navigate
