// The shipyard window's opener, registered with the UI manager's opener table.
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/shipyard/IShipyard.h"

namespace game::module::shipyard {

namespace {

using common::UIManager;

const UIManager::Opener shipyardOpener{UIManager::windowRow(u"shipyard", u"shipyardView", u"0020104", u"shipyard",
                                                            u"0020103", common::Constants::MN_SHIPYARD,
                                                            UIManager::slot(&UIManager::Modules::shipyard))};

}  // namespace

}  // namespace game::module::shipyard
