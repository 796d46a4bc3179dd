#include "game/module/discover/DiscoverNewHarborPanel.h"

namespace game::module::discover {

RT_DEFINE_CLASS(DiscoverNewHarborPanel, "game.module.discover.DiscoverNewHarborPanel") {}

DiscoverNewHarborPanel::DiscoverNewHarborPanel(Token) {}

void DiscoverNewHarborPanel::showPanel(const rt::Value& value) { getInstance()->_shown.push_back(value); }

}  // namespace game::module::discover
