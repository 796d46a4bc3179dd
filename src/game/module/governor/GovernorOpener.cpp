// The governor window's opener, registered with the UI manager's opener table.
#include "game/module/governor/GovernorOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/governor/IGovernor.h"
#include "game/common/OpenerCall.h"

namespace game::module::governor {

namespace {

using common::UIManager;

// Nothing refers to this object by name: its construction at program start is what puts the row in
// the table, so it must stay at namespace scope.
const UIManager::Opener governorOpener{UIManager::windowRow(u"governor", u"governorView", u"0020150", u"governor",
                                                            u"0020149", common::Constants::MN_GOVERNOR,
                                                            UIManager::slot(&UIManager::Modules::governor))};

}  // namespace

// The tab name is not checked here; it travels as the "panelName" field of the request.
void showGovernor(const rt::String& panelName) {
    common::opener::show("showGovernor", u"governor", common::opener::field(u"panelName", panelName));
}

}  // namespace game::module::governor
