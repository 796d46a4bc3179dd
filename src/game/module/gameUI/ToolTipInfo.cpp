#include "game/module/gameUI/ToolTipInfo.h"

#include "rt/Object.h"
#include "rt/Singletons.h"

namespace game::module::gameUI {

namespace {
struct Durations : rt::Object {
    double show = 0.3;
};
}  // namespace

double& ToolTipInfo::showEffDuration() {
    return rt::Singletons::instance<Durations>([] { return rt::make<Durations>(); })->show;
}

}  // namespace game::module::gameUI
