/*
 * Shows one calendar entry as a list row and reports the pointer to the list. New data arrives in
 * dataChanged, which picks the title by the kind of entry. Clicks and roll events go out as
 * ItemRendererEvent, and setSelected turns the selection into the look of both background buttons.
 * ActivityTab gets the chosen entry through entry() when its list announces a selection.
 */
#include "game/module/assistent/ActivityGameItem.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/vo/assistent/AssistentGameSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::assistent {

using P = ActivityGameItem;
RT_DEFINE_CLASS(ActivityGameItem, "game.module.assistent.ActivityGameItem") {
    c.var(u"bg1", &P::bg1).var(u"bg2", &P::bg2).var(u"nameText", &P::nameText).var(u"timeText", &P::timeText).constructible();
}

using components::velmarComponents::events::ItemRendererEvent;
using vo::assistent::AssistentGameSimpleVO;

ActivityGameItem::ActivityGameItem() {
    using Kind = ui::Layout::Kind;
    ui::Layout::of(common::Constants::UIC_ASSISTENT(), u"activityTab/activityItem")
        .build(*this, *this, {Kind::DisplayObject, Kind::Button, Kind::Text});
    // The time lies on the background buttons and lets a tap through to them; the title keeps the
    // mouse for the tip of a cut title (a tap on it is the row's).
    timeText->setMouseEnabled(false);
    // The listeners sit on the row, so a click on either background button or on the title ends in
    // the same handler.
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &P::clickHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OVER, this, &P::mouseOverHandler);
    _listeners.on(*this, rt::MouseEvent::MOUSE_OUT, this, &P::mouseOutHandler);
    setButtonMode(true);
}

rt::Ref<AssistentGameSimpleVO> ActivityGameItem::entry() const { return data().as<AssistentGameSimpleVO>(); }

void ActivityGameItem::dataChanged() {
    setName(rt::String(u"row") + rt::numberToString(index));
    // The name is set even for a row without an entry, while the labels then keep their last text.
    const auto vo = entry();
    if (!vo) return;
    // ActivityTab::setList builds the two reward entries without a title, so their text comes from
    // the language keys; online rewards win if an entry carries both.
    if (vo->onlineRewards && vo->onlineRewards->length() > 0) {
        nameText->setHtmlText(common::lang(u"2700026"));
    } else if (vo->inviteRewards && vo->inviteRewards->length() > 0) {
        nameText->setHtmlText(common::lang(u"2700032"));
    } else {
        nameText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(vo->title, u"#"));
        if (vo->count() == 8) timeText->setHtmlText(u"");
    }
}

void ActivityGameItem::setSelected(bool value) {
    setSelectedState(value);
    for (const auto& b : {bg1, bg2}) b->setEnabled(!value);
}

// Only reports the click; the row does not mark itself, setSelected does that when it is called.
void ActivityGameItem::clickHandler(rt::MouseEvent&) {
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

void ActivityGameItem::mouseOverHandler(rt::MouseEvent&) {
    // Both buttons get the state together, so the row lights up as one piece whichever half lies
    // under the pointer.
    for (const auto& b : {bg1, bg2}) b->takeMouseOver();
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OVER);
}

void ActivityGameItem::mouseOutHandler(rt::MouseEvent&) {
    for (const auto& b : {bg1, bg2}) b->takeMouseOut();
    dispatchItemEvent(ItemRendererEvent::ITEMRENDERER_ROLL_OUT);
}

}  // namespace game::module::assistent
