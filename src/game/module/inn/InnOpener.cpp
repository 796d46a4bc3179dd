// The inn window's opener, registered with the UI manager's opener table.
#include "game/module/inn/InnOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/inn/IInn.h"
#include "game/common/OpenerCall.h"

namespace game::module::inn {

namespace {

using common::UIManager;

// A namespace-scope object whose constructor runs during static initialisation, so no code here
// refers to it by name.
const UIManager::Opener innOpener{UIManager::windowRow(u"inn", u"innView", u"0020137", u"inn", u"0020138",
                                                       common::Constants::MN_INN,
                                                       UIManager::slot(&UIManager::Modules::inn))};

}  // namespace

// Passes the tab name along as the panelName field; the u"inn" given here must stay the name
// innOpener's row starts with.
void showInn(const rt::String& panelName) {
    common::opener::show("showInn", u"inn", common::opener::field(u"panelName", panelName));
}

}  // namespace game::module::inn
