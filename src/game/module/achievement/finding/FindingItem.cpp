/*
 * Draws one finding class as a list row with its title, a count and a marker. The constructor
 * builds the parts from the layout and wires the mouse, setData fills them from a FindingClassVO,
 * and a click goes out as an item event for the list to act on.
 */
#include "game/module/achievement/finding/FindingItem.h"

#include "com/norrik/utils/MyString.h"
#include "game/common/Constants.h"
#include "game/components/Button.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/ui/Layout.h"
#include "game/vo/information/finding/FindingClassVO.h"
#include "rt/InteractiveObject.h"
#include "rt/MouseEvent.h"

namespace game::module::achievement::finding {

using P = FindingItem;
RT_DEFINE_CLASS(FindingItem, "game.module.achievement.finding.FindingItem") {
    c.var(u"bg1", &P::bg1)
        .var(u"bg2", &P::bg2)
        .var(u"nameText", &P::nameText)
        .var(u"numText", &P::numText)
        .var(u"tipIcon", &P::tipIcon)
        .constructible();
}

using components::velmarComponents::events::ItemRendererEvent;
using vo::information::finding::FindingClassVO;

FindingItem::FindingItem() {
    setItemWidth(160);
    setItemHeight(30);
    ui::Layout::of(common::Constants::UIC_ACHIEVEMENT(), u"FindingItem")
        .build(*this, *this, {ui::Layout::Kind::Button, ui::Layout::Kind::Text, ui::Layout::Kind::DisplayObject});
    // The count and the marker lie on the backgrounds and let a tap through to them; the title
    // keeps the mouse for the tip of a cut title (a tap on it is the row's).
    numText->setMouseEnabled(false);
    if (auto marker = rt::as<rt::InteractiveObject>(tipIcon)) marker->setMouseEnabled(false);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &P::clickHandler);
    // bg1 and bg2 are separate buttons, so the row passes the hover to both; otherwise they could
    // light up one without the other.
    _listeners.add(*this, rt::MouseEvent::ROLL_OVER, [this](rt::Event&) {
        for (const auto& b : {bg1, bg2}) b->takeMouseOver();
    });
    _listeners.add(*this, rt::MouseEvent::ROLL_OUT, [this](rt::Event&) {
        for (const auto& b : {bg1, bg2}) b->takeMouseOut();
    });
}

rt::Ref<FindingClassVO> FindingItem::findingClass() const { return data().as<FindingClassVO>(); }

void FindingItem::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    const auto cls = value.as<FindingClassVO>();
    // The base class has already stored the value, but the texts and marker stay as they were when
    // it is not a FindingClassVO.
    if (!cls) return;
    nameText->setHtmlText(com::norrik::utils::MyString::getEventHtmlString(cls->title, u"#"));
    // A class with 3 of 10 found reads "(3/10)".
    numText->setText(u"(" + rt::toString(rt::Value(cls->current())) + u"/" + rt::toString(rt::Value(cls->total)) + u")");
    if (!cls->allReported()) tipIcon->setVisible(true);
}

// The chosen row is shown by disabling both backgrounds; deselecting enables them again.
void FindingItem::setSelected(bool value) {
    for (const auto& b : {bg1, bg2}) b->setEnabled(!value);
}

void FindingItem::clickHandler(rt::MouseEvent&) {
    // A row without a finding class swallows the click, so listeners get no selection with empty
    // data.
    if (!findingClass()) return;
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::achievement::finding
