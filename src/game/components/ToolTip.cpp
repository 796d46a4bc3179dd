#include "game/components/ToolTip.h"

#include "rt/Singletons.h"

namespace game::components {

namespace {

struct ToolTipState {
    std::vector<IToolTip*> calls;
};

ToolTipState& state() {
    return *rt::Singletons::instance<ToolTipState>([] { return rt::make<ToolTipState>(); });
}

}  // namespace

void ToolTip::addTarget(IToolTip& target) { state().calls.push_back(&target); }

std::vector<IToolTip*>& ToolTip::calls() { return state().calls; }

}  // namespace game::components
