#include "game/module/church/BlessTab.h"

#include "rt/Object.h"
#include "rt/Singletons.h"

namespace game::module::church {

RT_DEFINE_CLASS(BlessTab, "game.module.church.BlessTab") {}

BlessTab::BlessTab() = default;
BlessTab::~BlessTab() = default;

void BlessTab::lockView() {}
void BlessTab::unlockView() {}

namespace {
struct BlessTabState : rt::Object {
    bool isSikpChurchMc = false;
};
}  // namespace

bool& BlessTab::isSikpChurchMc() {
    return rt::Singletons::instance<BlessTabState>([] { return rt::make<BlessTabState>(); })->isSikpChurchMc;
}

}  // namespace game::module::church
