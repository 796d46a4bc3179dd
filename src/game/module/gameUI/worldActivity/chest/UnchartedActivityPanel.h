#pragma once
// The uncharted world activity's panel: for now it keeps the token states it is asked to show
// (the "uncharted_game" of an "assistant/get_game_uncharted" reply's "cd"); the panel itself
// comes with the activity offers.
#include <vector>

#include "rt/Reflection.h"

namespace game::module::gameUI::worldActivity::chest {

class UnchartedActivityPanel : public rt::Object {
    RT_CLASS(UnchartedActivityPanel, rt::Object)
public:
    static void showPanel(const rt::Value& object = rt::null);
    // The states shown so far, in order.
    static const std::vector<rt::Value>& shown();
};

}  // namespace game::module::gameUI::worldActivity::chest
