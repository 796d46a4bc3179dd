/*
 * Draws one row of the effects list. The constructor builds the row's parts from the layout once
 * and hangs the click listener on the row itself. setData then fills in the price and adds a radio
 * button that joins the group of EffectsWindow. A click goes the other way: it marks the radio and
 * leaves the row as an item event, from which EffectsWindow takes the effect.
 */
#include "game/module/fleet/enhance/EffectRaido.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/fleet/enhance/EffectsWindow.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "rt/MouseEvent.h"

namespace game::module::fleet::enhance {

using P = EffectRaido;
RT_DEFINE_CLASS(EffectRaido, "game.module.fleet.enhance.EffectRaido") {
    c.var(u"coinText", &P::coinText)
        .var(u"coinImg", &P::coinImg)
        .var(u"goldImg", &P::goldImg)
        .var(u"militaryImg", &P::militaryImg)
        .constructible();
}

using common::lang;

EffectRaido::EffectRaido() {
    setItemWidth(200);
    setItemHeight(30);
    config = ui::Layout::of(common::Constants::UIC_FLEET(), u"enhance/effectUp");
    config.build(*this, *this, {ui::Layout::Kind::Text, ui::Layout::Kind::DisplayObject});
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &EffectRaido::onClick);
    // The icons are fields that build fills from the layout, so their tips can be set only after
    // it.
    for (auto [icon, text] : {std::pair{coinImg, u"810406"}, std::pair{goldImg, u"810407"}, std::pair{militaryImg, u"201112"}})
        utils::ToolTipUtil::getInstance(icon)->setToolTip(lang(text));
}

void EffectRaido::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    auto effect = data().as<vo::fleet::EnhanceSimpleVO>();
    if (!effect) return;
    auto price = [&](const rt::Ref<rt::DisplayObject>& shown, const char16_t* tip, double amount) {
        coinText->setText(rt::numberToString(amount));
        utils::ToolTipUtil::getInstance(coinText)->setToolTip(lang(tip) + rt::numberToString(amount));
        for (const auto& icon : {coinImg, goldImg, militaryImg})
            icon->setVisible(icon == shown);
    };
    // The second call overwrites the first: with 500 coins and 20 golds the text ends as "20"
    // beside goldImg. With both at zero neither call runs.
    if (effect->coins != 0) price(coinImg, u"040111", effect->coins);
    if (effect->golds != 0) price(goldImg, u"040114", effect->golds);
    // The option cells' radio style.
    const auto radioStyle = ui::Layout::of(common::Constants::UIC_FLEET(), u"enhance/enhanceTime/enhancelist").key(u"itemStyle");
    _local3 = rt::make<components::RadioButton>(common::style(radioStyle));
    _local3->setName(u"radio");
    addChild(_local3);
    // EffectsWindow::setValue makes this group just before it fills the list, so the rows of one
    // list exclude each other.
    _local3->setGroup(EffectsWindow::group());
    _local3->value = rt::Value(effect);
    _local3->setLabel(rt::numberToString(effect->efficiency) + u"%");
}

void EffectRaido::onClick(rt::MouseEvent&) {
    // A row that has had no effect yet has no radio, hence the test.
    if (_local3) _local3->setSelected(true);  // made by setData
    dispatchItemEvent(components::velmarComponents::events::ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::fleet::enhance
