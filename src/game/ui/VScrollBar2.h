#pragma once
// The configured track scroll bar: the style "vScrollBar2" names its track (a symbol, track)
// and its thumb (a Button style, thumb); it has no arrows. size sets the track's height (the
// thumb moves to the end when it would stand below it). A style without a track symbol is an
// rt::Error.
#include <cstdint>

#include "game/components/VScrollBar.h"

namespace game::ui {

class VScrollBar2 : public components::VScrollBar {
    RT_CLASS(VScrollBar2, components::VScrollBar)
public:
    VScrollBar2();

    void size(std::int32_t value);

private:
    rt::Value _style;
};

}  // namespace game::ui
