// The shipyard window's opener, registered with the UI manager's opener table.
#include "game/module/shipyard/ShipyardOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/shipyard/IShipyard.h"
#include "game/common/OpenerCall.h"

namespace game::module::shipyard {

namespace {

using common::UIManager;

// The row and showShipyard meet through the name shipyard: a change to it here needs the same
// change there.
const UIManager::Opener shipyardOpener{UIManager::windowRow(u"shipyard", u"shipyardView", u"0020104", u"shipyard",
                                                            u"0020103", common::Constants::MN_SHIPYARD,
                                                            UIManager::slot(&UIManager::Modules::shipyard))};

}  // namespace

// The tab's name travels as a named field, so the key panelName must stay the one the window
// reads.
void showShipyard(const rt::String& panelName) {
    common::opener::show("showShipyard", u"shipyard", common::opener::field(u"panelName", panelName));
}

}  // namespace game::module::shipyard
