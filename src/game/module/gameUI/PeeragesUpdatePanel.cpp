#include "game/module/gameUI/PeeragesUpdatePanel.h"

#include "game/common/Common.h"
#include "game/common/interfaces/IUIManager.h"
#include "game/components/ModalTransparency.h"
#include "game/model/MainModelLocator.h"
#include "game/vo/main/MainVO.h"
#include "game/vo/main/RoleVO.h"

namespace game::module::gameUI {

RT_DEFINE_CLASS(PeeragesUpdatePanel, "game.module.gameUI.PeeragesUpdatePanel") { c.staticInstance(); }

PeeragesUpdatePanel::PeeragesUpdatePanel(Token) { setName(u"peeragesUpdatePanel"); }

PeeragesUpdatePanel::~PeeragesUpdatePanel() = default;

rt::Ref<PeeragesUpdatePanel> PeeragesUpdatePanel::instance() { return existing(); }

void PeeragesUpdatePanel::showMC(const rt::Value&) {
    const auto& panel = getInstance();
    panel->setValue(rt::Value(rt::as<rt::Object>(model::MainModelLocator::getInstance()->main->role())));
    const auto& ui = common::Common::ui();
    if (!ui) return;
    ui->closeAllWindow();
    ui->hideGuide();
    ui->addToView3Layer(ui->panelModalTransparency());
    ui->addToView3Layer(panel);
}

}  // namespace game::module::gameUI
