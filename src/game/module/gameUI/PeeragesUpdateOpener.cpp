// The peerage promotion panel's opener, registered with the UI manager's opener table.
#include "game/module/gameUI/PeeragesUpdateOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/gameUI/PeeragesUpdatePanel.h"
#include "game/common/OpenerCall.h"

namespace game::module::gameUI {

namespace {

using common::UIManager;

const UIManager::Opener peeragesUpdateOpener{UIManager::OpenerRow{
    .key = u"peeragesUpdate",
    .libraries = {{u"PeerageView", u"0020170"}, {u"PeerageLanguage", u"0020171"}},
    .className = common::Constants::PEERAGES_PUDATE_PANEL,
    .kind = UIManager::OpenerKind::Panel,
    .slot = UIManager::slot(&UIManager::Modules::peeragesUpdate),
    // The panel is taken after it was shown, so the accessor holds it from the first
    // showing on.
    .madeByShow = true,
    .show =
        [](UIManager& m, const rt::Ref<rt::Object>&, const rt::Value&) {
            module::gameUI::PeeragesUpdatePanel::showMC(rt::Value(true));
            m.modules().peeragesUpdate = module::gameUI::PeeragesUpdatePanel::instance();
        },
}};

}  // namespace

void showPeeragesUpdate(const rt::String& panelName) {
    common::opener::show("showPeeragesUpdate", u"peeragesUpdate", common::opener::field(u"panelName", panelName));
}

}  // namespace game::module::gameUI
