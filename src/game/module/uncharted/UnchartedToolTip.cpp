#include "game/module/uncharted/UnchartedToolTip.h"

namespace game::module::uncharted {

RT_DEFINE_CLASS(UnchartedToolTip, "game.module.uncharted.UnchartedToolTip") {}

void UnchartedToolTip::setData(const rt::String& title, const rt::String& introduction) {
    _title = title;
    _introduction = introduction;
    _visible = true;
}

void UnchartedToolTip::removeEvent(const rt::Value&) { _visible = false; }

}  // namespace game::module::uncharted
