/*
 * Puts the ladder and the role ranking into one tab window. Creation runs init, which installs the
 * controller, builds both tabs, adds them as panels and listens for their "close" events.
 */
#include "game/module/arena/Arena.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/controls/ArenaController.h"
#include "game/module/arena/ArenaTab.h"
#include "game/module/rank/RoleRankTab.h"
#include "game/mvc/control/FrontController.h"

namespace game::module::arena {

RT_DEFINE_CLASS(Arena, "game.module.arena.Arena") { c.implements<IArena>().staticInstance(); }

using common::lang;
using common::WindowName;

Arena::Arena(Token) : TabWindow(lang(u"200200"), npcOf(common::Constants::UIC_ARENA()), WindowName::ARENA_WINDOW) {
    setName(u"arena");
}

void Arena::onCreated(Token) { init(); }

void Arena::init() {
    // Installed ahead of the tabs, so that a request from either of them finds its handler in
    // place.
    mvc::control::FrontController::install<controls::ArenaController>();
    _arenaTab = rt::make<ArenaTab>();
    _roleRank = rt::make<rank::RoleRankTab>();
    addPanel(_arenaTab, WindowName::ARENA_ARENA_TAB, lang(u"200200"), lang(u"200201"), true);
    addPanel(_roleRank, WindowName::RANK_ROLE_TAB, lang(u"110820"), lang(u"110819"), true);
    _closeListeners.on(*_arenaTab, u"close", this, &Arena::onClose);
    _closeListeners.on(*_roleRank, u"close", this, &Arena::onClose);
}

// No mouse click lies behind a tab's "close", so null stands in for the event.
void Arena::onClose(rt::Event&) { click_closeBtn(nullptr); }

}  // namespace game::module::arena
