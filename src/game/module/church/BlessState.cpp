#include "game/module/church/BlessState.h"

#include "game/module/church/BlessTab.h"
#include "game/module/church/Church.h"

namespace game::module::church {

namespace {

rt::Ref<BlessTab> blessTab() {
    if (!Church::exists()) return nullptr;
    auto church = Church::existing();
    return church ? church->getBlessTab() : nullptr;
}

}  // namespace

bool skipsChurchMovie() { return BlessTab::isSikpChurchMc(); }

void lockBlessView() {
    if (auto tab = blessTab()) tab->lockView();
}

void unlockBlessView() {
    if (auto tab = blessTab()) tab->unlockView();
}

}  // namespace game::module::church
