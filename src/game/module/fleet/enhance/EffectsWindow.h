#pragma once
// The enhancement effects window. So far the radio group its effect cells join, for the run;
// the window comes with the enhancement tab's actions.
#include "rt/Reflection.h"

namespace game::components {
class RadioButtonGroup;
}

namespace game::module::fleet::enhance {

class EffectsWindow : public rt::Object {
    RT_CLASS(EffectsWindow, rt::Object)
public:
    // The effect cells' group (the window makes it anew before each new list).
    static rt::Ref<components::RadioButtonGroup>& group();
};

}  // namespace game::module::fleet::enhance
