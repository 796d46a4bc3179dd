#include "game/module/discover/DiscoverNewHarborPanel.h"

namespace game::module::discover {

RT_DEFINE_CLASS(DiscoverNewHarborPanel, "game.module.discover.DiscoverNewHarborPanel") {}

DiscoverNewHarborPanel::DiscoverNewHarborPanel(Token) {}

void DiscoverNewHarborPanel::setNewHarbor(const rt::Value& value) { getInstance()->_newHarbor = value; }

void DiscoverNewHarborPanel::showPanel(const rt::Value& value) { getInstance()->_shown.push_back(value); }

}  // namespace game::module::discover
