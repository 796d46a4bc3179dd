#pragma once
// The go-on button of the inner fort map: once the outer-defence fort's boss has fallen, a tap
// sends "corps/enter" for the first inner-defence fort of the table (no cool-down check; the
// server decides). The inner map shows and hides it; each show pulses a yellow glow, cleared
// 3 s after the last show.
//
// Layout: Corps.xml "corps/innerCorps/gotoInnerCorps" (bg, titleText).
//
// Lifetime: the tap handler, the glow and the clearing timer go with the button.
#include "game/Forward.h"
#include "rt/Connections.h"
#include "rt/Forward.h"
#include "rt/Sprite.h"
#include "rt/tween/Held.h"

namespace game::module::corps {

class GotoInnerCorps : public rt::Sprite {
    RT_CLASS(GotoInnerCorps, rt::Sprite)
public:
    GotoInnerCorps();

    void show();
    void hide();

    rt::Ref<rt::DisplayObject> bg;
    rt::Ref<display::GameTextField> titleText;
    // The pending timer that clears the glow (0: none started).
    unsigned timeOutId = 0;

private:
    void gotoInnerCorps(rt::MouseEvent& e);
    void clearGlowFilter();

    rt::tween::Held<> _glow;
    rt::Connections _listeners;  // the last member: it goes first
};

}  // namespace game::module::corps
