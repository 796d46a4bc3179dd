#pragma once
// The server selection screen's endless background: two loadingsetting.BgMc tiles ("bg1",
// "bg2") scaled by APP_LOADING_SCALE, side by side and centred vertically on the launcher
// canvas, moving 2 to the left every frame while the background is on the stage; a tile that
// has left the screen entirely moves behind the other.
#include "rt/Connections.h"
#include "rt/Sprite.h"

namespace game::app {

class AppSelectSeviceBg : public rt::Sprite {
    RT_CLASS(AppSelectSeviceBg, rt::Sprite)
public:
    static constexpr const char16_t* TILE = u"loadingsetting.BgMc";
    static constexpr double STEP = 2;

    AppSelectSeviceBg();

    const rt::Ref<rt::DisplayObject>& bg1() const { return _bg1; }
    const rt::Ref<rt::DisplayObject>& bg2() const { return _bg2; }

private:
    void onAdded(rt::Event& e);
    void onRemoved(rt::Event& e);
    void onFrame(rt::Event& e);

    rt::Ref<rt::DisplayObject> _bg1;
    rt::Ref<rt::DisplayObject> _bg2;
    rt::Connections frameListeners_;
    rt::Connections listeners_;  // the last member: it goes first
};

}  // namespace game::app
