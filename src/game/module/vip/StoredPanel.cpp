#include "game/module/vip/StoredPanel.h"

#include "rt/Singletons.h"

namespace game::module::vip {

RT_DEFINE_CLASS(StoredPanel, "game.module.vip.StoredPanel") {}

namespace {

struct StoredPanelCalls {
    std::vector<rt::Value> shown;
};

std::vector<rt::Value>& calls() {
    return rt::Singletons::instance<StoredPanelCalls>([] { return rt::make<StoredPanelCalls>(); })->shown;
}

}  // namespace

void StoredPanel::showPanel(const rt::Value& value) { calls().push_back(value); }

const std::vector<rt::Value>& StoredPanel::shown() { return calls(); }

}  // namespace game::module::vip
