#pragma once
// The switch-account dialog. So far: show() (logged; the dialog itself comes with the HUD
// widgets) and the function its confirm button calls instead of posting "AppLoginOut" when one
// is set (closeFunction, empty by default).
#include <functional>

#include "rt/Reflection.h"

namespace game::module::gameUI {

class AppChangeIdPanel : public rt::Object {
    RT_CLASS(AppChangeIdPanel, rt::Object)
public:
    static void show();
    static std::function<void()>& closeFunction();
};

}  // namespace game::module::gameUI
