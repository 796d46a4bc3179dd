// The fleet window's opener, registered with the UI manager's opener table.
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/fleet/IFleet.h"

namespace game::module::fleet {

namespace {

using common::UIManager;

const UIManager::Opener fleetOpener{UIManager::windowRow(u"fleet", u"fleetView", u"0020108", u"fleet", u"0020107",
                                                         common::Constants::MN_FLEET,
                                                         UIManager::slot(&UIManager::Modules::fleet))};

}  // namespace

}  // namespace game::module::fleet
