#include "game/module/governor/PeeragesTab.h"

#include "rt/Point.h"

namespace game::module::governor {

RT_DEFINE_CLASS(PeeragesTab, "game.module.governor.PeeragesTab") {}

PeeragesTab::PeeragesTab() { setName(u"peeragesTab"); }
PeeragesTab::~PeeragesTab() = default;

}  // namespace game::module::governor
