#include "game/module/item/ItemTabs.h"

#include "game/module/gameUI/chatnew/ChatUserOptionTipPanel.h"
#include "rt/DisplayObject.h"
#include "rt/DynObject.h"
#include "rt/tween/TweenMax.h"

namespace game::module::item {

void glowCell(const rt::Ref<rt::DisplayObject>& cell, bool on) {
    auto g = rt::make<rt::DynObject>();
    g->set(u"color", 0xFFA800);
    g->set(u"alpha", on ? 1 : 0);
    g->set(u"blurX", 5);
    g->set(u"blurY", 5);
    g->set(u"strength", 10);
    g->set(u"quality", 3);
    rt::tween::TweenMax::to(cell, 0, {{u"glowFilter", rt::Value(g)}});
}

void closeOptionMenu() {
    if (gameUI::chatnew::ChatUserOptionTipPanel::exists())
        gameUI::chatnew::ChatUserOptionTipPanel::getInstance()->removeEvent(rt::null);
}

}  // namespace game::module::item
