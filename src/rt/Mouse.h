#pragma once
// flash.ui.Mouse: hiding and showing the system pointer. Headless, the state is kept for tests
// and for a window that draws the pointer (fresh, shown, after every singleton reset).
//
//   rt::Mouse::hide();
//   if (rt::Mouse::hidden()) ...
#include "rt/Object.h"
#include "rt/Reflection.h"
#include "rt/Singleton.h"

namespace rt {

class Mouse : public Object, public Singleton<Mouse> {
    RT_CLASS(Mouse, Object)
public:
    explicit Mouse(Token) {}

    static void hide() { getInstance()->hidden_ = true; }
    static void show() { getInstance()->hidden_ = false; }
    static bool hidden() { return getInstance()->hidden_; }

private:
    bool hidden_ = false;
};

}  // namespace rt
