#pragma once
// The resizable background of the tool-tip panels: the skin bitmap of the style "tipPanel"
// (its background entry: data, the skin's class name, and x, y, w, h, the centre rectangle of
// the nine-slice grid) drawn at any size with its corners kept (rt::kit::BitmapGrid9Util).
//
// The drawing goes into the child "bgLayer", cleared first, so only the last size shows. A
// missing style or skin draws nothing; it is logged once per background.
#include "rt/Sprite.h"

namespace game::module {

class TipBg : public rt::Sprite {
    RT_CLASS(TipBg, rt::Sprite)
public:
    static constexpr const char16_t* STYLE = u"tipPanel";

    TipBg();

    // A new background named "bg" added to parent over its children so far: the back a tip
    // panel lays its lines on. The tip keeps the result to size it.
    static rt::Ref<TipBg> addTo(rt::DisplayObjectContainer& parent);

    // Redraws the background at w x h.
    virtual void setSize(double w, double h);

    const rt::Ref<rt::Sprite>& bgLayer() const { return _bgLayer; }

private:
    rt::Ref<rt::Sprite> _bgLayer;
    rt::Value _bgStyle;
    bool _logged = false;
};

}  // namespace game::module
