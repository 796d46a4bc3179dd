/*
 * Fills one report row from its record and turns a tap into a selection. The constructor lays out
 * the fixed parts once, while each new record rewrites the two figures and replaces the radio
 * button, which joins the group that PeeragesTab holds. The item event sent on a tap is what lets
 * the owner learn of the choice.
 */
#include "game/module/governor/PeeragesReportItem.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/RadioButton.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/governor/PeeragesTab.h"
#include "game/ui/Layout.h"
#include "game/utils/GameFormat.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/governor/PeeragesReportVO.h"
#include "rt/MouseEvent.h"

namespace game::module::governor {

RT_DEFINE_CLASS(PeeragesReportItem, "game.module.governor.PeeragesReportItem") {
    using I = PeeragesReportItem;
    c.constructible()
        .var(u"militaryText", &I::militaryText)
        .var(u"reputationText", &I::reputationText)
        .var(u"titleText", &I::titleText)
        .var(u"militaryIcon", &I::militaryIcon)
        .var(u"reputationIcon", &I::reputationIcon);
}

using common::lang;
using components::velmarComponents::events::ItemRendererEvent;

PeeragesReportItem::PeeragesReportItem() {
    using ui::Layout;
    Layout::of(common::Constants::UIC_GOVERNOR(), u"reportItem").build(*this, *this, {Layout::Kind::Text, Layout::Kind::DisplayObject});
    utils::ToolTipUtil::getInstance(militaryIcon)->setToolTip(lang(u"201212"));
    utils::ToolTipUtil::getInstance(reputationIcon)->setToolTip(lang(u"201213"));
    setButtonMode(true);
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &PeeragesReportItem::clickHandler);
}

// A value that is not a PeeragesReportVO leaves the row showing what it showed before.
void PeeragesReportItem::dataChanged() {
    const auto r = data().as<vo::governor::PeeragesReportVO>();
    if (!r) return;
    militaryText->setText(utils::GameFormat::getMyriadNumber2(r->require_military));
    reputationText->setText(utils::GameFormat::getMyriadNumber2(r->reputation));
    const auto config = ui::Layout::of(common::Constants::UIC_GOVERNOR(), u"reportItem");
    // Taken off the row before its successor is made; otherwise a row given a second record would
    // stack two buttons.
    if (radio && radio->parent()) radio->parent()->removeChild(radio);
    radio = rt::make<components::RadioButton>(common::style(config.entry(u"reportRaido").key(u"itemStyle")));
    radio->setName(u"radio");
    addChild(radio);
    radio->setGroup(PeeragesTab::group());
    radio->value = data();
    static const char16_t* labels[] = {u"201119", u"201120", u"201121"};
    // Guards the array: index 2 takes the last label, and a row at index 3 would keep its button
    // unlabelled.
    if (index >= 0 && index < 3) radio->setLabel(lang(labels[index]));
    if (index == 0) radio->setSelected(true);
}

// The radio is set by hand because the tap may land anywhere on the row, not just on the button.
void PeeragesReportItem::clickHandler(rt::MouseEvent&) {
    if (radio) radio->setSelected(true);  // none before the row's record
    dispatchItemEvent(ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::governor
