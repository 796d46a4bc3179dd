/*
 * Draws one row of the enhancement options and takes part in choosing the current one. setData
 * creates the radio button, fits its title in front of the price and compares the option with the
 * choice that EnhanceTab shares by reference, replacing it where it matches. Because of this the
 * tab has to set up its radio group and its choice before it fills the list. A click marks the
 * radio and reports the row as an item event.
 */
#include "game/module/fleet/enhance/EnhanceRaido.h"

#include <algorithm>

#include "com/norrik/utils/MyStringUtils.h"
#include "game/common/CommonNew.h"
#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/components/RadioButton.h"
#include "game/components/RadioButtonGroup.h"
#include "game/components/velmarComponents/events/ItemRendererEvent.h"
#include "game/display/GameTextField.h"
#include "game/module/fleet/enhance/EnhanceTab.h"
#include "game/utils/GameFormat.h"
#include "game/utils/ToolTipUtil.h"
#include "game/vo/fleet/EnhanceSimpleVO.h"
#include "rt/MouseEvent.h"
#include "rt/Sprite.h"

namespace game::module::fleet::enhance {

using P = EnhanceRaido;
RT_DEFINE_CLASS(EnhanceRaido, "game.module.fleet.enhance.EnhanceRaido") {
    c.var(u"coinText", &P::coinText)
        .var(u"coinImg", &P::coinImg)
        .var(u"goldImg", &P::goldImg)
        .var(u"militaryImg", &P::militaryImg)
        .constructible();
}

using common::lang;

namespace {
constexpr double kLabelGap = 4;  // between an option's title and its price's icon
}  // namespace

EnhanceRaido::EnhanceRaido() {
    setItemWidth(240);
    setItemHeight(30);
    config = ui::Layout::of(common::Constants::UIC_FLEET(), u"enhance/enhanceTime");
    _enhanceList = config.place(rt::make<rt::Sprite>(), u"enhancelist", *this, u"enhanceList");
    config.build(*this, *this, {ui::Layout::Kind::DisplayObject, ui::Layout::Kind::Text});
    _listeners.on(*this, rt::MouseEvent::CLICK, this, &EnhanceRaido::onClick);
    for (auto [icon, text] : {std::pair{coinImg, u"810406"}, std::pair{goldImg, u"810407"}, std::pair{militaryImg, u"201112"}})
        utils::ToolTipUtil::getInstance(icon)->setToolTip(lang(text));
}

void EnhanceRaido::showCurrency(const rt::Ref<rt::DisplayObject>& shown) {
    for (const auto& icon : {coinImg, goldImg, militaryImg}) icon->setVisible(icon == shown);
}

void EnhanceRaido::setData(const rt::Value& value) {
    ItemRendererBase::setData(value);
    // Emptied first, so that a row without an option, or an option without a price, shows no old
    // amount.
    coinText->setText(u"");
    auto option = data().as<vo::fleet::EnhanceSimpleVO>();
    if (!option) return;
    _local3 = rt::make<components::RadioButton>(common::style(config.entry(u"enhancelist").key(u"itemStyle")));
    _local3->setName(u"radio");
    _enhanceList->addChild(_local3);
    _local3->setGroup(EnhanceTab::group());
    _local3->value = rt::Value(option);
    // However long the server's title, the label ends before the price: a longer one is cut
    // with the text field's marker (its tip shows it whole).
    const auto& label = _local3->textField();
    // The label lies in the radio and the radio in _enhanceList, so the three offsets add up to
    // the label's place in the row. With the icon at 180 and offsets of 10, 0 and 20, the width is
    // 180 - 4 - 30 = 146. An icon too far left gives 0 instead of a negative width.
    label->setWidth(std::max(0.0, coinImg->x() - kLabelGap - (_enhanceList->x() + _local3->x() + label->x())));
    _local3->setLabel(com::norrik::utils::MyStringUtils::getInstance()->escapeHtml(option->title));  // a label takes markup
    auto price = [&](const rt::Ref<rt::DisplayObject>& icon, const rt::String& shown, const char16_t* tip, double amount) {
        coinText->setText(shown);
        utils::ToolTipUtil::getInstance(coinText)->setToolTip(lang(tip) + rt::numberToString(amount));
        showCurrency(icon);
    };
    // Each call overwrites the one before: 1000 coins and 5 military show the military price.
    // Coins and military go through getMyriadNumber2 for the text, while the tip has the plain
    // number.
    if (option->coins != 0) price(coinImg, utils::GameFormat::getMyriadNumber2(option->coins), u"040111", option->coins);
    if (option->golds != 0) price(goldImg, rt::numberToString(option->golds), u"040114", option->golds);
    if (option->military != 0)
        price(militaryImg, utils::GameFormat::getMyriadNumber2(option->military), u"040112", option->military);
    // This is a reference into the shared state, so the assignment below changes the tab's choice.
    // The comparison is by id because EnhanceTab::selectChange may have put in an object with
    // nothing but an id; the full option with title and price replaces it here.
    auto& chosen = EnhanceTab::selectEhanceRadio();
    if (!chosen || chosen->enhance_id == option->enhance_id) {
        _local3->setSelected(true);
        chosen = option;
    }
}

void EnhanceRaido::onClick(rt::MouseEvent&) {
    if (_local3) _local3->setSelected(true);  // made by setData
    dispatchItemEvent(components::velmarComponents::events::ItemRendererEvent::ITEMRENDER_SELECTED);
}

}  // namespace game::module::fleet::enhance
