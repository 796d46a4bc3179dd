/*
 * Gives exchange cells their size, title colour, pointer reports and the question asked before an
 * exchange. A subclass calls ask and carries on in its own closeHandler, so the exchange belongs
 * there and not after the call to ask.
 */
#include "game/module/ExchangeCell.h"

#include "game/components/Alert.h"
#include "game/components/Button.h"
#include "game/components/GameLoader.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/events/core/CloseEvent.h"
#include "game/vo/item/ItemBasicVO.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"
#include "rt/Weakly.h"

namespace game::module {

RT_DEFINE_CLASS(ExchangeCell, "game.module.ExchangeCell") {
    c.var(u"nameText", &ExchangeCell::nameText)
        .var(u"needFragmentText", &ExchangeCell::needFragmentText)
        .var(u"exChangeBtn", &ExchangeCell::exChangeBtn);
}

using components::velmarComponents::events::ItemRendererEvent;

rt::String ExchangeCell::titleColor(std::int32_t rare) {
    // Other rarities pass unchanged: 3 asks for colour 3, while 0 asks for 11.
    return vo::item::ItemBasicVO::rareColorString(rare == 0 || rare == 1 ? 11 : rare);
}

ExchangeCell::ExchangeCell() {
    setItemWidth(105);
    setItemHeight(130);
}

void ExchangeCell::rollOver() {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER);
}

void ExchangeCell::rollOut() {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT);
}

void ExchangeCell::ask(const rt::String& text) {
    using components::Alert;
    // The weak binding keeps an open question from holding the cell alive; closeHandler is
    // virtual, so the subclass's version runs.
    Alert::show(text, Alert::Flags{{Alert::OK(), Alert::CANCEL()}}, rt::weakly(this, &ExchangeCell::closeHandler), true, 0,
                u"alert3", u"");
}

}  // namespace game::module
