/*
 * Draws one selectable price option and keeps a radio button in step with it. The constructor
 * builds the fixed parts and joins the button to the group shared through GoldRefreshPartnerPanel;
 * setData then fills in the option. A click selects the button first and reports the row
 * afterwards, so listeners find the choice already made.
 */
#include "game/module/inn/MustGetRaido.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/inn/GoldRefreshPartnerPanel.h"
#include "game/ui/Layout.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::inn {

using P = MustGetRaido;
RT_DEFINE_CLASS(MustGetRaido, "game.module.inn.MustGetRaido") {
    c.var(u"goldImg", &P::goldImg).var(u"coinText", &P::coinText).var(u"tipText", &P::tipText).constructible();
}

MustGetRaido::MustGetRaido() {
    setItemWidth(240);
    setItemHeight(30);
    using ui::Layout;
    const auto config = Layout::of(common::Constants::UIC_INN(), u"goldrefreshpanel/goldrefresh");
    goldListItem = config.place(rt::make<rt::Sprite>(), u"goldlist", *this, u"goldListItem");
    config.build(*this, *this, {Layout::Kind::DisplayObject, Layout::Kind::Text});
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &MustGetRaido::clickHandler);
    _local3 = rt::make<components::RadioButton>(common::style(config.entry(u"goldlist").key(u"itemStyle")));
    _local3->setName(u"radio");
    goldListItem->addChild(_local3);
    _local3->setGroup(GoldRefreshPartnerPanel::group());
}

// The base class stores the value first, because data() is read back on the next line. A value
// that is not a GoldRefreshSimpleVO leaves the button, price and text as they were.
void MustGetRaido::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    const auto option = data().as<GoldRefreshSimpleVO>();
    if (!option) return;
    // The button carries the whole option, so whoever holds the selected button can get from it to
    // the price and idx.
    _local3->value = rt::Value(option);
    coinText->setText(rt::numberToString(option->gold));
    tipText->setText(option->tip);
    if (option->idx == GoldRefreshPartnerPanel::isCetern()) _local3->setSelected(true);
}

void MustGetRaido::clickHandler(rt::MouseEvent&) {
    _local3->setSelected(true);
    dispatchItemEvent(components::velmarComponents::events::ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::inn
