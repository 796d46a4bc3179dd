#include "game/module/navigate/BossHarborToolTip.h"

namespace game::module::navigate {

RT_DEFINE_CLASS(BossHarborToolTip, "game.module.navigate.BossHarborToolTip") {}

void BossHarborToolTip::setData(const rt::Value& value) { _data = value; }

void BossHarborToolTip::removeEvent(const rt::Value&) { _data = rt::null; }

}  // namespace game::module::navigate
