#include "game/module/vip/VipPanel.h"

#include "rt/Singletons.h"

namespace game::module::vip {

RT_DEFINE_CLASS(VipPanel, "game.module.vip.VipPanel") {}

namespace {

struct VipPanelCalls {
    std::vector<rt::Value> shown;
};

std::vector<rt::Value>& calls() {
    return rt::Singletons::instance<VipPanelCalls>([] { return rt::make<VipPanelCalls>(); })->shown;
}

}  // namespace

void VipPanel::showPanel(const rt::Value& value) { calls().push_back(value); }

const std::vector<rt::Value>& VipPanel::shown() { return calls(); }

}  // namespace game::module::vip
