/*
 * Highlights cells through a zero-length tween and closes the chat option menu for the item
 * window's tabs.
 */
#include "game/module/item/ItemTabs.h"

#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "game/utils/Glow.h"
#include "rt/DisplayObject.h"
#include "rt/DynObject.h"
#include "rt/tween/TweenMax.h"

namespace game::module::item {

void glowCell(const rt::Ref<rt::DisplayObject>& cell, bool on) {
    const auto glow = utils::glow::vars(utils::glow::PICK_COLOR, on ? 1 : 0, 5, 10);
    rt::tween::TweenMax::to(cell, 0, {{u"glowFilter", rt::Value(glow)}});
}

void closeOptionMenu() {
    // Asking exists() first keeps getInstance() from being called just to close a menu that was
    // never made.
    if (gameUI::chatnew::ChatUserOptionTipPanel::exists())
        gameUI::chatnew::ChatUserOptionTipPanel::getInstance()->removeEvent(rt::null);
}

}  // namespace game::module::item
