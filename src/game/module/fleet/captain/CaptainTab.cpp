#include "game/module/fleet/captain/CaptainTab.h"

#include "rt/Point.h"

namespace game::module::fleet::captain {

RT_DEFINE_CLASS(CaptainTab, "game.module.fleet.captain.CaptainTab") {}

CaptainTab::CaptainTab() { setName(u"captainTab"); }
CaptainTab::~CaptainTab() = default;

rt::Ref<rt::Point> CaptainTab::getFirstCaptainPoint() {
    calls.push_back("getFirstCaptainPoint()");
    return rt::make<rt::Point>();
}
}  // namespace game::module::fleet::captain
