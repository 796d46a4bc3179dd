/*
 * Fills one slot's info panel from a ship record and keeps that record for the title click. The
 * constructor builds the views from the layout, and setData then writes the ship's own figures and
 * wipes the preview fields. The preview itself is written from outside through the public fields,
 * so it has to be written after setData, not before.
 */
#include "game/module/shipyard/inherit/ShipInheritItem.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/display/GameTextField.h"
#include "game/module/gameUI/StartNumberScript.h"
#include "game/module/shipyard/ShipDetail.h"
#include "game/module/shipyard/inherit/InheritRules.h"
#include "game/ui/Layout.h"
#include "game/vo/shipyard/ShipSimpleVO.h"
#include "game/vo/shipyard/ShipSpiritInfoVO.h"
#include "rt/MouseEvent.h"
#include "rt/MovieClip.h"

namespace game::module::shipyard::inherit {

using T = ShipInheritItem;
RT_DEFINE_CLASS(ShipInheritItem, "game.module.shipyard.inherit.ShipInheritItem") {
    c.constructible()
        .var(u"enhanceProcessBar", &T::enhanceProcessBar)
        .var(u"upArrow", &T::upArrow)
        .var(u"downArrow", &T::downArrow)
        .var(u"titleBG", &T::titleBG)
        .var(u"upSpiritArrow", &T::upSpiritArrow)
        .var(u"downSpiritArrow", &T::downSpiritArrow)
        .var(u"nameText", &T::nameText)
        .var(u"levelText", &T::levelText)
        .var(u"inheritLevelText", &T::inheritLevelText)
        .var(u"enhanceValueText", &T::enhanceValueText)
        .var(u"spiritText", &T::spiritText)
        .var(u"inheritSpiritText", &T::inheritSpiritText)
        .var(u"spiritTitleText", &T::spiritTitleText)
        .var(u"arrowText", &T::arrowText);
}

using common::lang;

namespace {

void show(const rt::Ref<rt::DisplayObject>& view, bool on) { view->setVisible(on); }
void setHtml(const rt::Ref<display::GameTextField>& field, const rt::String& text) { field->setHtmlText(text); }
rt::String decimal(double v) { return rt::toString(rt::Value(v)); }

}  // namespace

ShipInheritItem::ShipInheritItem() {
    using ui::Layout;
    // The views come from this build, so it has to run before titleBG gets its listener and
    // arrowText its text.
    const auto config = Layout::of(common::Constants::UIC_SHIPYARD(), u"shipInheritTab/shipInheritItem");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::StaticText, Layout::Kind::Text});
    rareStar = config.place(rt::make<gameUI::StartNumberScript>(), u"rareStar", *this, u"rareStar");
    _listeners.on(*titleBG, rt::MouseEvent::CLICK, this, &ShipInheritItem::titleBGClickHandler);
    setHtml(arrowText, lang(u"380117"));
}

void ShipInheritItem::clear() {
    show(upArrow, false);
    show(downArrow, false);
    show(arrowText, false);
    setHtml(inheritLevelText, u"");
    setHtml(inheritSpiritText, u"");
}

// The reference is kept, not a copy: the title click opens the detail panel on the same record the
// caller holds.
void ShipInheritItem::setData(const rt::Ref<vo::shipyard::ShipSimpleVO>& value) {
    if (!value) return;
    selectShip = value;
    rareStar->setData(value->rare, true, rt::null);
    setHtml(nameText, value->title);
    setHtml(levelText, decimal(value->level));
    // The experience figures are running totals, so the level's start is subtracted from both.
    // With prev_exp 1000, experience 1500 and upgrade_exp 2000 the text is 500/1000 and the bar
    // stands at frame 50.
    const double gained = rt::toInt32(value->experience - value->prev_exp);
    const double needed = rt::toInt32(value->upgrade_exp - value->prev_exp);
    setHtml(enhanceValueText, decimal(gained) + u"/" + decimal(needed));
    enhanceProcessBar->gotoAndStop(rt::Value(InheritRules::barFrame(gained, needed, value->experience)));
    // The preview belonged to the ship and option shown before.
    clear();
    if (value->spirit_info) {
        setHtml(spiritTitleText, lang(u"1400385"));
        setHtml(spiritText, decimal(value->spirit_info->spirit_level));
    }
}

// Until a first ship has been set there is nothing to open, and the click is ignored.
void ShipInheritItem::titleBGClickHandler(rt::MouseEvent&) {
    if (selectShip) ShipDetail::show(rt::Value(selectShip));
}

}  // namespace game::module::shipyard::inherit
