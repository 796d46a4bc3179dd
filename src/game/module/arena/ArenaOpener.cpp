// The arena window's opener, registered with the UI manager's opener table.
#include "game/module/arena/ArenaOpener.h"
#include "game/common/Constants.h"
#include "game/common/UIManager.h"
#include "game/module/arena/IArena.h"
#include "game/common/OpenerCall.h"

namespace game::module::arena {

namespace {

using common::UIManager;

// Nothing refers to this object by name: constructing it at start-up is what registers the window.
// The slot ties the row to the UI manager's arena module.
const UIManager::Opener arenaOpener{UIManager::windowRow(u"arena", u"arenaView", u"0020146", u"arena", u"0020145",
                                                         common::Constants::MN_ARENA,
                                                         UIManager::slot(&UIManager::Modules::arena))};

}  // namespace

// Repeats the name "arena" from the row above, so a rename has to change both. panelName travels
// as a field of the same name.
void showArena(const rt::String& panelName) {
    common::opener::show("showArena", u"arena", common::opener::field(u"panelName", panelName));
}

}  // namespace game::module::arena
