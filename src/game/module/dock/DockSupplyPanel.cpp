#include "game/module/dock/DockSupplyPanel.h"

#include "game/utils/Log.h"
#include "rt/Singletons.h"

namespace game::module::dock {

namespace {
// The calls of this run (fresh after every registry reset).
struct DockSupplyCalls : rt::Object {
    std::vector<rt::String> calls;
};
}  // namespace

std::vector<rt::String>& DockSupplyPanel::showPanelCalls() {
    return rt::Singletons::instance<DockSupplyCalls>([] { return rt::make<DockSupplyCalls>(); })->calls;
}

void DockSupplyPanel::showPanel(const rt::Value& value) {
    utils::Log::print(u"DockSupplyPanel", u"showPanel not built");
    showPanelCalls().push_back(rt::toString(value));
}

}  // namespace game::module::dock
