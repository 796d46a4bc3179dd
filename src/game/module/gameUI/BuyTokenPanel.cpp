#include "game/module/gameUI/BuyTokenPanel.h"

#include "game/events/role/PurchaseTokenEvent.h"
#include "rt/DynObject.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(BuyTokenPanel, "game.module.gameUI.BuyTokenPanel") {}

BuyTokenPanel::BuyTokenPanel(Token) {}
BuyTokenPanel::~BuyTokenPanel() = default;

void BuyTokenPanel::showPanel(const rt::Ref<events::role::PurchaseTokenEvent>& value,
                              const rt::Ref<rt::DynObject>& data) {
    const rt::Ref<BuyTokenPanel>& panel = getInstance();
    panel->value = value;
    panel->data = data;
}

}  // namespace game::module::gameUI
