/*
 * Sells enhancement experience for gold. startup turns the binding on and asks for the token
 * packages; when the model's cartsVO changes, cartsChanged takes over price and tokens and calls
 * setValue, which hands the purchase request to the base panel and sets the OK button. Confirming
 * leads to request, which sends the event and closes the panel; reset turns the binding off again.
 */
#include "game/module/fleet/enhance/EnhanceExpBuyPanel.h"

#include "game/common/Constants.h"
#include "game/common/Lang.h"
#include "game/common/WindowName.h"
#include "game/components/Button.h"
#include "game/display/GameTextField.h"
#include "game/events/fleet/enhance/EnhanceExpEvent.h"
#include "game/events/role/GetTokenInfoEvent.h"
#include "game/model/MainModelLocator.h"
#include "game/mvc/control/MvcEventDispatcher.h"
#include "game/ui/Layout.h"
#include "game/utils/HashMap.h"
#include "game/utils/StringUtil.h"
#include "game/vo/main/CartsSimpleVO.h"
#include "game/vo/main/CartsVO.h"
#include "game/vo/main/MainVO.h"
#include "rt/DynObject.h"
#include "rt/Function.h"

namespace game::module::fleet::enhance {

RT_DEFINE_CLASS(EnhanceExpBuyPanel, "game.module.fleet.enhance.EnhanceExpBuyPanel") {
    c.var(u"exptip", &EnhanceExpBuyPanel::exptip).var(u"cdText", &EnhanceExpBuyPanel::cdText);
}

using common::lang;

void EnhanceExpBuyPanel::showPanel(bool value, bool selected) {
    open<EnhanceExpBuyPanel>(rt::null, [value, selected](EnhanceExpBuyPanel& panel) {
        panel.isusd = value;
        panel.selected = selected;
    });
}

EnhanceExpBuyPanel::EnhanceExpBuyPanel(Token)
    : BuyBasicSinglePanel(lang(u"420124"), common::WindowName::SUPPLY_STAR_PANEL, u"010301", u"010605"),
      _obj(rt::make<rt::DynObject>()) {
    setName(u"EnhanceExpBuyPanel");
}

void EnhanceExpBuyPanel::onCreated(Token) {
    ui::Layout::of(common::Constants::UIC_GAME_UI(), u"expsbugpanel").build(*body, *this, {ui::Layout::Kind::Text});
    exptip->setHtmlText(
        utils::StringUtil::substitute(lang(u"420125"), rt::Value(rt::String(u"<font color='#fa222c'>2</font>"))));
    // Made after the layout is built, since cartsChanged writes to cdText, and unbound straight
    // away so that only startup sets it going.
    _bindings.setter(model::MainModelLocator::getInstance()->main, u"cartsVO",
                     [this](const rt::Value& v) { cartsChanged(v.as<vo::main::CartsVO>()); });
    _bindings.unbind();
    review();
}

void EnhanceExpBuyPanel::startup() {
    BuyBasicSinglePanel::startup();
    _bindings.bind();
    // Comes after bind, so even if binding brings in the previous cartsVO, OK ends up disabled
    // until a new reply arrives.
    okBtn->setEnabled(false);
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::role::GetTokenInfoEvent>(u"exp"));
}

void EnhanceExpBuyPanel::reset() {
    BuyBasicSinglePanel::reset();
    _bindings.unbind();
}

void EnhanceExpBuyPanel::cartsChanged(const rt::Ref<vo::main::CartsVO>& carts) {
    if (!carts) return;
    if (carts->cartsHashMap && carts->cartsHashMap->length() > 0)
        if (auto first = carts->cartsHashMap->getValueByIndex(0).as<vo::main::CartsSimpleVO>())
            buyCoins = static_cast<std::int32_t>(first->golds);
    // The marker for "no price" becomes 0, the value for which setValue makes no purchase request.
    if (buyCoins == NO_PRICE) buyCoins = 0;
    tokens = carts->left;
    cdText->setText(lang(u"22010041") + rt::numberToString(carts->left) + u"/" + rt::numberToString(carts->total));
    setValue();
}

void EnhanceExpBuyPanel::setValue(const rt::Value&) {
    // A price of 50 makes a new request for 50; a price of 0 passes on the _obj from before, at
    // first the empty object. keepOpen leaves the closing to request().
    if (buyCoins != 0) _obj = purchaseRequest(this, &EnhanceExpBuyPanel::request, buyCoins, {.keepOpen = true});
    BuyBasicSinglePanel::setValue(rt::Value(_obj));
    // Set after the base has taken the request, so that the token count has the last word on OK.
    okBtn->setEnabled(tokens > 0);
}

void EnhanceExpBuyPanel::request() {
    mvc::control::MvcEventDispatcher::dispatchEvent(common::Constants::MAIN,
                                                    rt::make<events::fleet::enhance::EnhanceExpEvent>(isusd, selected));
    click_closeBtn();
}

}  // namespace game::module::fleet::enhance
