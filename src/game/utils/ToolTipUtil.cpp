#include "game/utils/ToolTipUtil.h"

#include "rt/Singletons.h"

namespace game::utils {

namespace {

struct ToolTipUtilState {
    double showEffDuration = 0.3;
    double hideEffDuration = 0.2;
};

ToolTipUtilState& state() {
    return *rt::Singletons::instance<ToolTipUtilState>([] { return rt::make<ToolTipUtilState>(); });
}

}  // namespace

double& ToolTipUtil::showEffDuration() { return state().showEffDuration; }
double& ToolTipUtil::hideEffDuration() { return state().hideEffDuration; }

}  // namespace game::utils
