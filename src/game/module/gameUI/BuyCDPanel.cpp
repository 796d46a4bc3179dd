#include "game/module/gameUI/BuyCDPanel.h"

#include <utility>

#include "game/events/role/GetCDInfoEvent.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(BuyCDPanel, "game.module.gameUI.BuyCDPanel") {}

BuyCDPanel::BuyCDPanel(Token) {}
BuyCDPanel::~BuyCDPanel() = default;

void BuyCDPanel::showPanel(const rt::Ref<events::role::GetCDInfoEvent>& value, RequestFun requestFun, bool hasCD,
                           bool requestHasCD) {
    const rt::Ref<BuyCDPanel>& panel = getInstance();
    panel->value = value;
    panel->requestFun = std::move(requestFun);
    panel->hasCD = hasCD;
    panel->requestHasCD = requestHasCD;
}

}  // namespace game::module::gameUI
