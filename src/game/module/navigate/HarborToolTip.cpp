#include "game/module/navigate/HarborToolTip.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(HarborToolTip, "game.module.navigate.HarborToolTip") {}

void HarborToolTip::setData(const rt::Value& value) { _data = value; }

void HarborToolTip::removeEvent(const rt::Value&) { _data = rt::null; }

}  // namespace game::module::navigate
