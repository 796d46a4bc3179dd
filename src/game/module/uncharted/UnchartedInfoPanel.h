#pragma once
// The uncharted event panel, so far its step lock and the events it is asked to show: canMove is
// the one process-wide lock of the grid's steps (a step request is sent only while it is open);
// show records the event the main model's locator holds (unchartedEvent). The panel itself, its
// confirmation and the battle it plays come with its feature.
#include <vector>

#include "rt/Reflection.h"

namespace game::module::uncharted {

class UnchartedInfoPanel : public rt::Object {
    RT_CLASS(UnchartedInfoPanel, rt::Object)
public:
    static bool& canMove();
    static void show();
    // The events shown so far, in order.
    static const std::vector<rt::Value>& shown();
};

}  // namespace game::module::uncharted
