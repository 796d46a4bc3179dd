// The fleet window's opener, registered with the UI manager's opener table.
#include "game/module/fleet/FleetOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/fleet/IFleet.h"
#include "game/common/OpenerCall.h"

namespace game::module::fleet {

namespace {

using common::UIManager;

// Nothing refers to this object by name: constructing it during static initialisation is its whole
// use, so it has to stay although it looks unreferenced.
const UIManager::Opener fleetOpener{UIManager::windowRow(u"fleet", u"fleetView", u"0020108", u"fleet", u"0020107",
                                                         common::Constants::MN_FLEET,
                                                         UIManager::slot(&UIManager::Modules::fleet))};

}  // namespace

// Both arguments travel as named fields, so the keys have to match what the receiving window
// reads.
void showFleet(const rt::String& panelName, bool isOpenOrCloseWindow) {
    common::opener::show("showFleet", u"fleet", common::opener::field(u"panelName", panelName),
                         common::opener::field(u"isOpenOrCloseWindow", isOpenOrCloseWindow));
}

}  // namespace game::module::fleet
